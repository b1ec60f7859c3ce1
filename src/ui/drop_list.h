#pragma once

#include <QList>
#include <QPixmap>
#include <QString>
#include <QWidget>

// The drop-down list of the skinned dialogs: lines of a picture and a text
// on paper, opened under a control. A click or Enter takes a line, Escape or
// a click outside closes it untouched; the arrows, Home, End and the wheel
// move through it. At most ten lines show at once.
class ListaRozwijana : public QWidget
{
    Q_OBJECT

public:
    struct Pozycja
    {
        QPixmap obraz;
        QString tekst;
    };

    static constexpr int kWysokoscPozycji = 22;
    static constexpr int kWidocznePozycje = 10;

    explicit ListaRozwijana(QWidget *rodzic);

    // Opens the list under `pod` (at least as wide as it), line `wybrana` marked.
    void rozwin(QWidget *pod, const QList<Pozycja> &pozycje, int wybrana);
    int zaznaczona() const { return m_zaznaczona; }
    const QList<Pozycja> &pozycje() const { return m_pozycje; }

Q_SIGNALS:
    void wybrano(int indeks);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

private:
    int pozycjaPod(QPoint punkt) const;
    void zaznacz(int indeks);
    void wybierz(int indeks);

    QList<Pozycja> m_pozycje;
    int m_zaznaczona = -1;
    int m_pierwsza = 0;
};
