#pragma once

#include "players/results.h"
#include "session/clock.h"
#include "session/movie_commands.h"
#include "session/play_time.h"

#include <QString>

#include <functional>

class DialogPort;
class PortBiurka;
class PortOknaGry;
class SerwisPostepu;
struct StanAplikacji;
struct TCwiczenie;

// Launching an exercise and running it from the desk's buttons: start,
// next (check, resume, play again, accept options), pause, leave and close.
// It handles the exercise window's movie commands and the results they
// report, drives the exercise window only through PortOknaGry and the desk
// only through PortBiurka, and stores progress through SerwisPostepu.
class SterowanieGra : public PortPolecen, private TSkutkiWyniku
{
public:
    // Made once the state's folders are set: the window's movies may read
    // only the installation. Takes over the window's command handler.
    SterowanieGra(StanAplikacji &stan, PortOknaGry &okno, PortBiurka &biurko, DialogPort &dialogi,
                  SerwisPostepu &postep);
    ~SterowanieGra() override;

    // Where "TEST" trace lines go: the developers' panel of the main window.
    void ustawSladTestowy(std::function<void(const QString &)> slad);
    // The clock that times the games for the history (tests give their own).
    void ustawZegarGry(CzasGry::Zegar zegar);

    // Launches the current exercise at its level's option values.
    void UruchomCwiczenie();
    // Sends the texts that the exercise's TypSC asks for.
    void WyslijTekstyCwiczenia();

    void bStartClick();
    void bDalejClick();
    void bPauzaClick();
    void bWybierzCwClick();
    void bZamknijClick();

    // Asks a Tak/Nie question over the desk. A running game's movie and
    // clock stand still while it is open and go on unless the answer is Tak,
    // so staying costs the player nothing.
    int zapytajNadGra(const QString &tekst);

    // The movie commands.
    void ZaliczWygrana() override;
    void ZaliczPrzegrana() override;
    void ZaliczNeutralny() override;
    void ustawDalej(bool wlaczony) override;
    void pokazZegar(const WidokZegara &widok) override;
    void sladTestowy(const QString &linia) override;
    void czytajPolecenie(const QString &tekst) override;

private:
    // What a result does besides the progress.
    void PokazKomentarz(int rodzaj, int x, int y, bool zmiana) override;
    void PokazNajwyzszyPoziom() override;
    void OdswiezBaterie() override;
    void PrzyciskiPoWyniku() override;
    void ZglosBladZapisu(const BladZapisu &blad) override;

    TCwiczenie &biezace();
    // The current exercise number names an installed exercise whose
    // definition was read.
    bool moznaUruchomic() const;
    TKontekstWyniku kontekstWyniku();
    QString plikFilmuCwiczenia() const;
    // Whether the movie reads each instruction aloud as it appears.
    bool poleceniaNaGlos() const;
    void ustawEkran(int ekran);
    void zalogujGracza();
    void wybierzAktywnegoGracza();
    // Pauses the game and shows the pause screen; the click sound when the
    // player asked for it.
    void wstrzymaj(bool klikniecie);
    void wznow();
    // The watchdog stopped the exercise movie.
    void filmZatrzymany();
    void zakonczZatrzymanyFilm();

    StanAplikacji &m_stan;
    PortOknaGry &m_okno;
    PortBiurka &m_biurko;
    DialogPort &m_dialogi;
    SerwisPostepu &m_postep;
    // The clock of the current run, and how long it has been played.
    ZegarCwiczenia m_zegar;
    // What the movie last asked of the next button; while paused the button
    // resumes instead, and gets this back on resuming.
    bool m_dalejFilmu = true;
    CzasGry m_czasGry;
    std::function<void(const QString &)> m_slad;
};
