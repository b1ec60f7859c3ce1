#pragma once

#include "assistant.h"
#include "movie_commands.h"
#include "results.h"

#include <QString>

#include <functional>

class DialogPort;
class MovieHost;
class TfrmGra;
class TPortBiurka;
struct StanAplikacji;
struct TCwiczenie;

// Launching an exercise and running it from the desk's buttons: start,
// next (check, resume, play again, accept options), pause, leave and close.
// It handles the exercise window's movie commands and the results they
// report, and drives the desk only through TPortBiurka.
class TSterowanieGra : public TPortPolecen, private TSkutkiWyniku
{
public:
    // Made once the state's folders are set: the window's movies may read
    // only the installation. Takes over the window's command handler.
    TSterowanieGra(StanAplikacji &stan, TfrmGra &okno, TPortBiurka &biurko, DialogPort &dialogi);
    ~TSterowanieGra() override;

    TAsystent &asystent() { return m_asystent; }

    // Where "TEST" trace lines go: the developers' panel of the main window.
    void ustawSladTestowy(std::function<void(const QString &)> slad);

    // Launches the current exercise at its level's option values.
    void UruchomCwiczenie();
    // Sends the texts that the exercise's TypSC asks for.
    void WyslijTekstyCwiczenia();

    void bStartClick();
    void bDalejClick();
    void bPauzaClick();
    void bWybierzCwClick();
    void bZamknijClick();

    // The movie commands.
    void ZaliczWygrana() override;
    void ZaliczPrzegrana() override;
    void ZaliczNeutralny() override;
    void UstawDalej(bool wlaczony) override;
    void PokazZegar(const TWidokZegara &widok) override;
    void SladTestowy(const QString &linia) override;

private:
    // What a result does besides the progress.
    void PokazKomentarz(int rodzaj, int x, int y, bool zmiana) override;
    void PokazNajwyzszyPoziom() override;
    void OdswiezBaterie() override;
    void PrzyciskiPoWyniku() override;

    TCwiczenie &biezace();
    // The current exercise number names an exercise that is installed.
    bool jestZainstalowane() const;
    TKontekstWyniku kontekstWyniku();
    QString plikFilmuCwiczenia() const;
    void ustawEkran(int ekran);
    void ZalogujGracza();
    void WybierzAktywnegoGracza();
    void Wznow();

    StanAplikacji &m_stan;
    TfrmGra &m_okno;
    TPortBiurka &m_biurko;
    DialogPort &m_dialogi;
    TAsystent m_asystent;
    std::function<void(const QString &)> m_slad;
};
