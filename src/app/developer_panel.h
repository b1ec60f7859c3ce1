#pragma once

#include <QWidget>

class QLineEdit;
class QPlainTextEdit;
class QPushButton;

// The developers' panel of the main window, hidden when the program starts
// and never shown by it: "Zakoduj" enciphers the input box's text, and
// "Szyfruj opcje" makes the enciphered exercise definitions of an
// installation from their plain sources.
class PanelTesty : public QWidget
{
    Q_OBJECT

public:
    PanelTesty(const QString &folderCwiczen, QWidget *rodzic);

    QLineEdit *Edit1;
    QPlainTextEdit *Memo1;
    QPushButton *bZakoduj;
    QPushButton *bSzyfrujOpcje;

private:
    void ZakodujClick();
    void SzyfrujOpcjeClick();

    QString m_folderCwiczen;
};
