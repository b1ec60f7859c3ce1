#pragma once

#include "ui/modal_dialog.h"

#include <QString>

class QLabel;
class QLineEdit;

// The dialog in which a new player is named and given a mode, simplified (1)
// or standard (0). It answers OK (2) with `podanaNazwa` and `wybranyTryb`,
// or cancel (3); OK can be pressed only once both are given.
class TfrmOknoModalneDodajGracza : public T_frmModalne
{
    Q_OBJECT

public:
    static constexpr int kWysokoscDodawania = 252;
    // Names stay short and inside the character set of the enciphered files.
    static constexpr int kNajdluzszaNazwa = 15;

    TfrmOknoModalneDodajGracza(const TfrmPictures &obrazki, StanAplikacji &stan, QWidget *wlasciciel);

    // Run before showing: hides the message text and its edit, empties the name.
    void Przygotuj();

    QString podanaNazwa;
    int wybranyTryb = -1;

    QLabel *Image1;
    QLineEdit *edNazwa;
    QLabel *cbTrybUproszczonyN;
    QLabel *cbTrybUproszczonyT;
    QLabel *cbTrybStandardN;
    QLabel *cbTrybStandardT;
    QLabel *lblUproszczony;
    QLabel *lblStandardowy;
    QLabel *Label1;
    // Invisible click areas over the two mode choices.
    QWidget *Image9;
    QWidget *Image2;

protected:
    bool eventFilter(QObject *obiekt, QEvent *zdarzenie) override;

private:
    void wybierzTryb(int tryb);
    void ustawPrzyciskOk();
    void bOkClick();
};
