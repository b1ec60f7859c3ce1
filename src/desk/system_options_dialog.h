#pragma once

#include "options/dialog_rules.h"
#include "ui/modal_dialog.h"
#include "ui/window_keys.h"

#include <array>
#include <functional>
#include <vector>

class EdycjaUstawien;
class ListaRozwijana;
class QLabel;
class SuwakSkory;
class TSkrimButton;
class WierszWyboru;

// The two update buttons: the check now (`btPobierzAktu`), which the update
// work wires to its check and which until then does nothing, and the manual
// update page (`bAktualiyujRecznie`) in the user's browser.
struct PrzyciskiAktualizacji
{
    std::function<void()> sprawdzTeraz;
    std::function<void()> otworzStroneReczna;
};

// The system options dialog (`TfrmOpcjeOgolnosystemowe`), 610 × 715: the
// program's dialog with OK and cancel at y 675 and every system option as a
// row of marks, a slider, a list or a picture button. It shows the copy
// that EdycjaUstawien keeps and hands every click to it; OK stays open when
// the copy could not be stored.
//
// Files: system_options_dialog.cpp (the controls and their places),
// system_options_rows.cpp (the rows and what their clicks do),
// system_options_lists.cpp (the colour and picture lists).
class TfrmOpcjeOgolnosystemowe : public T_frmModalne, public OknoKlawiszy
{
    Q_OBJECT

public:
    static constexpr int kSzerokoscOpcji = 610;
    static constexpr int kWysokoscOpcji = 715;

    TfrmOpcjeOgolnosystemowe(const TfrmPictures &obrazki, StanAplikacji &stan, EdycjaUstawien &edycja,
                             PrzyciskiAktualizacji aktualizacje, QWidget *wlasciciel);
    ~TfrmOpcjeOgolnosystemowe() override;

    RolaOkna rolaOkna() const override { return RolaOkna::OpcjeSystemowe; }
    void odpowiedz(int odpowiedz) override;

    // Every row, button, slider and list shows the copy as it is now.
    void pokazKopie();

    // The rows, each a mark with its label (the label's object name is the
    // form's, e.g. "lblBezZegara").
    std::vector<WierszWyboru *> wiersze;
    // bProf1 … bProf6 (nrProfesora 0 … 5) and bKursor1 … bKursor4 (nrKursora 0 … 3).
    std::array<TSkrimButton *, 6> bProf{};
    std::array<TSkrimButton *, 4> bKursor{};
    std::array<QLabel *, 4> lblKursor{};
    TSkrimButton *bAktualiyujRecznie;
    TSkrimButton *btPobierzAktu;
    SuwakSkory *GlosnoscMuza;
    SuwakSkory *GlosnoscEfekt;
    TSkrimButton *cbDraperiaMonoKolor;
    QLabel *panelKolor;
    ListaRozwijana *edColor;
    TSkrimButton *cbDraperiaProducenta;
    QLabel *lblCbDraperiaProducenta;
    ListaRozwijana *cbListaPlikow;
    QLabel *lPosiadaszWersje;
    QLabel *lWersja;
    QLabel *lWybierzAsystenta;
    QLabel *lblCzasyNieskonczone;
    QLabel *lZmienKursorNa;
    QLabel *lGlosnosc1;
    QLabel *lGlosnosc2;

private:
    struct Wiersz
    {
        WierszWyboru *widok;
        std::function<bool()> wybrany;
        std::function<void()> akcja;
        std::function<bool()> dostepny;
    };

    // system_options_dialog.cpp
    void utworzPrzyciski();
    void utworzNapisy();
    void utworzSuwakiIListy();
    // system_options_rows.cpp
    void utworzWiersze();
    void zmiescWiersze();
    void dodajWiersz(const QString &znacznik, QPoint miejsce, const QString &tekst, const QString &nazwa,
                     std::function<bool()> wybrany, std::function<void()> akcja,
                     std::function<bool()> dostepny = {});
    // system_options_lists.cpp
    void rozwinKolory();
    void wybranoKolor(int indeks);
    void rozwinDraperie();
    void pokazListy();

    const TfrmPictures &m_obrazki;
    StanAplikacji &m_stan;
    EdycjaUstawien &m_edycja;
    PrzyciskiAktualizacji m_aktualizacje;
    std::vector<Wiersz> m_wiersze;
    QList<KolorListy> m_kolory;
};
