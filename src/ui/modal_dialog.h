#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class TSkrimButton;
class TfrmPictures;
struct StanAplikacji;

// The program's own skinned dialog: a text and up to four picture buttons
// (yes, no, OK, cancel). It can be left only by one of its buttons; `wynik`
// tells which (-1 none yet, 0 yes, 1 no, 2 OK, 3 cancel). Also the base of
// the program's other dialogs, which inherit its look and its answers.
class T_frmModalne : public QDialog
{
    Q_OBJECT

public:
    static constexpr int kSzerokosc = 456;
    static constexpr int kWysokosc = 121;

    T_frmModalne(const TfrmPictures &obrazki, StanAplikacji &stan, QWidget *wlasciciel);
    ~T_frmModalne() override;

    // Shows exactly the buttons of the set (flags of Przyciski) and lays
    // them out centred, in the order yes, no, OK, cancel.
    void UlozPrzyciski(quint16 przyciski);
    // Presses the button of the answer, as a click would.
    void odpowiedz(int odpowiedz);

    int wynik = -1;

    TSkrimButton *bAnuluj;
    TSkrimButton *bNie;
    TSkrimButton *bOk;
    TSkrimButton *bTak;
    QLineEdit *edEnter;
    QLabel *lTresc;
    QLabel *pTlo;

protected:
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void done(int result) override;

private:
    StanAplikacji &m_stan;
};

// Registers the program's pointers again and sets the chosen one, once the
// main window is registered; before that the pointer is left alone.
void przywrocKursorProgramu();

// Where a dialog stands when shown: over its owner, else over the main
// window once there is one, else in the middle of the screen.
QPoint srodekOkna(const QWidget *okno, const QWidget *wlasciciel, const QWidget *glowne);
