#include "players/results.h"

#include "players/progress.h"

namespace {

constexpr int kNajwyzszyPodpoziom = kPodpoziomyNauki - 1;

TCwiczenie &biezace(const TKontekstWyniku &k)
{
    return k.cwiczenia[std::size_t(k.nrCwiczenia)];
}

void zapisz(const TKontekstWyniku &k, TRodzajPostepu rodzaj)
{
    // A failed write ends nothing: the game goes on and the next store retries.
    k.zapisz(rodzaj);
}

void komentarz(const TKontekstWyniku &k, int rodzaj, bool zmiana)
{
    const TCwiczenie &cw = biezace(k);
    k.skutki.PokazKomentarz(rodzaj, cw.XProf, cw.YProf, zmiana);
}

// A win (or a neutral end that counts as one) at the learning level.
void wygranaWNauce(const TKontekstWyniku &k, int rodzajKomentarza)
{
    TCwiczenie &cw = biezace(k);
    ++cw.liczbaWinTN;
    zapisz(k, kPostepWinLostTN);
    const int s = cw.postepTN;
    if (s >= kNajwyzszyPodpoziom) {
        // The file keeps the counted win; only the record starts again.
        cw.liczbaWinTN = 0;
        komentarz(k, rodzajKomentarza, false);
    } else if (cw.liczbaWinTN == cw.probyUpTN[std::size_t(s)]) {
        // Equality, not "at least": a threshold of 0 never moves the player.
        cw.postepTN = s + 1;
        zapisz(k, kPostepPodpoziom);
        cw.liczbaWinTN = 0;
        cw.liczbaLostTN = 0;
        UstawPoziom(cw, cw.poziom);
        zapisz(k, kPostepWinLostTN);
        komentarz(k, rodzajKomentarza, true);
        if (cw.postepTN == kNajwyzszyPodpoziom)
            k.skutki.PokazNajwyzszyPoziom();
    } else {
        komentarz(k, rodzajKomentarza, false);
    }
    k.skutki.OdswiezBaterie();
}

void policzWygrana(const TKontekstWyniku &k)
{
    TCwiczenie &cw = biezace(k);
    ++cw.postepWygrane[std::size_t(cw.poziom)];
    zapisz(k, kPostepWygrane);
}

} // namespace

void ZaliczWygrana(const TKontekstWyniku &k)
{
    k.czyGraTrwa = false;
    if (biezace(k).poziom == kPoziomNauki)
        wygranaWNauce(k, kWynikWygrana);
    else
        komentarz(k, kWynikWygrana, false);
    policzWygrana(k);
    k.skutki.PrzyciskiPoWyniku();
}

void ZaliczPrzegrana(const TKontekstWyniku &k)
{
    k.czyGraTrwa = false;
    TCwiczenie &cw = biezace(k);
    if (cw.poziom == kPoziomNauki) {
        ++cw.liczbaLostTN;
        zapisz(k, kPostepWinLostTN);
        const int s = cw.postepTN;
        if (s <= 0) {
            cw.liczbaLostTN = 0;
            komentarz(k, kWynikPrzegrana, false);
        } else if (cw.liczbaLostTN == cw.probyDownTN[std::size_t(s)]) {
            cw.postepTN = s - 1;
            zapisz(k, kPostepPodpoziom);
            cw.liczbaWinTN = 0;
            cw.liczbaLostTN = 0;
            UstawPoziom(cw, cw.poziom);
            zapisz(k, kPostepWinLostTN);
            komentarz(k, kWynikPrzegrana, true);
        } else {
            komentarz(k, kWynikPrzegrana, false);
        }
        k.skutki.OdswiezBaterie();
    } else {
        komentarz(k, kWynikPrzegrana, false);
    }
    k.skutki.PrzyciskiPoWyniku();
}

void ZaliczNeutralny(const TKontekstWyniku &k)
{
    k.czyGraTrwa = false;
    const bool liczySieJakWygrana = biezace(k).awansBezWygranej == 1;
    if (biezace(k).poziom == kPoziomNauki && liczySieJakWygrana)
        wygranaWNauce(k, kWynikNeutralny);
    else
        komentarz(k, kWynikNeutralny, false);
    if (liczySieJakWygrana)
        policzWygrana(k);
    k.skutki.PrzyciskiPoWyniku();
}
