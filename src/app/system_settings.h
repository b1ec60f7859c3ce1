#pragma once

#include "desk/system_options_dialog.h"
#include "session/settings_port.h"

#include <functional>

class DialogPort;
class OdtwarzaczeDzwiekow;
class SerwisPostepu;
class TfrmBiurko;
class TfrmPictures;
struct StanAplikacji;

// The desk's settings button: the system options dialog over the desk, with
// its live effects played through the program's own sound players,
// pointers, assistant and main window.
class UstawieniaProgramu : public PortUstawien
{
public:
    // What the main window lends: its sound players (none before they
    // start), the pointer, the assistant's voice and the backdrop.
    struct Okna
    {
        std::function<OdtwarzaczeDzwiekow *()> dzwieki;
        std::function<void(int)> kursor;
        std::function<void(int)> probkaGlosu;
        std::function<void()> draperia;
    };

    UstawieniaProgramu(StanAplikacji &stan, const TfrmPictures &obrazki, DialogPort &dialogi, TfrmBiurko &biurko,
                       SerwisPostepu &postep, Okna okna);

    // The update buttons. The manual update page opens in the user's
    // browser; the check now does nothing until the update work sets it here.
    void ustawAktualizacje(PrzyciskiAktualizacji aktualizacje);

    // Opens the dialog and, when it closes, reshapes the desk and sets the
    // pointer of the state again.
    void UstawieniaSystemowe();

    // PortUstawien
    bool wczytajMuzyke(const QString &plik) override;
    bool wywolajMuzyke(const QString &funkcja, const QStringList &argumenty) override;
    void ustawGlosnoscEfektow(const QString &glosnosc) override;
    void ustawKursor(int nrKursora) override;
    void zagrajProbkeGlosu(int postac) override;
    void pokazDraperie() override;

private:
    StanAplikacji &m_stan;
    const TfrmPictures &m_obrazki;
    DialogPort &m_dialogi;
    TfrmBiurko &m_biurko;
    SerwisPostepu &m_postep;
    Okna m_okna;
    PrzyciskiAktualizacji m_aktualizacje;
};
