#pragma once

#include <QPixmap>
#include <QWidget>

class QLabel;
class TfrmPictures;

// One choice of a dialog: a mark and its label, the whole row taking the
// click. The mark shows the unselected or the selected picture of the pair,
// and their greyed forms while the row cannot be chosen.
class WierszWyboru : public QWidget
{
    Q_OBJECT

public:
    // `znacznik`: the skin name of the unselected mark; the selected one is
    // the same name + "Zaznaczony", the greyed ones + "Disabled".
    WierszWyboru(const TfrmPictures &obrazki, const QString &znacznik, QWidget *rodzic);

    // The caption beside the mark; the row's width follows it.
    void ustawTekst(const QString &tekst);
    // A row that would reach the next one takes a narrower face, then a
    // smaller size (down to 9 pixels), until it fits the width.
    void ograniczSzerokosc(int szerokosc);
    void ustawZaznaczenie(bool zaznaczony);
    bool zaznaczony() const { return m_zaznaczony; }

    QLabel *etykieta;

Q_SIGNALS:
    void klikniety();

protected:
    void changeEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void dopasuj();

    QPixmap m_nie;
    QPixmap m_tak;
    QPixmap m_nieSzary;
    QPixmap m_takSzary;
    bool m_zaznaczony = false;
};
