#include "players/results.h"

#include "players/progress.h"

#include <limits>

namespace {

constexpr int kNajwyzszyPodpoziom = kPodpoziomyNauki - 1;

TCwiczenie &biezace(const TKontekstWyniku &k)
{
    return k.cwiczenia[std::size_t(k.nrCwiczenia)];
}

// Counters of a very long life stop at the top instead of wrapping negative.
void zwieksz(int &licznik)
{
    if (licznik < std::numeric_limits<int>::max())
        ++licznik;
}

// At least, not equal: a counter stored above a threshold that a definition
// update lowered must still move the player. A threshold of 0 never does.
bool progOsiagniety(int licznik, int prog)
{
    return prog > 0 && licznik >= prog;
}

// False when the part did not reach the disk; the user is told.
bool zapisz(const TKontekstWyniku &k, TRodzajPostepu rodzaj)
{
    BladZapisu blad;
    if (k.zapisz(rodzaj, &blad))
        return true;
    k.skutki.ZglosBladZapisu(blad);
    return false;
}

void komentarz(const TKontekstWyniku &k, int rodzaj, bool zmiana)
{
    const TCwiczenie &cw = biezace(k);
    k.skutki.PokazKomentarz(rodzaj, cw.XProf, cw.YProf, zmiana);
}

// Moves the learning sub-level; true when the move is stored. A move that
// could not be stored is taken back, so the desk never shows a sub-level the
// file does not hold.
bool przenies(const TKontekstWyniku &k, int podpoziom)
{
    TCwiczenie &cw = biezace(k);
    const TCwiczenie przed = cw;
    cw.postepTN = podpoziom;
    if (!zapisz(k, kPostepPodpoziom)) {
        cw = przed;
        return false;
    }
    cw.liczbaWinTN = 0;
    cw.liczbaLostTN = 0;
    UstawPoziom(cw, cw.poziom);
    zapisz(k, kPostepWinLostTN);
    return true;
}

// Counts one more win or loss at the learning level; false, with the counter
// as it was, when it could not be stored.
bool policzWNauce(const TKontekstWyniku &k, int TCwiczenie::*licznik)
{
    TCwiczenie &cw = biezace(k);
    const int przed = cw.*licznik;
    zwieksz(cw.*licznik);
    if (zapisz(k, kPostepWinLostTN))
        return true;
    cw.*licznik = przed;
    return false;
}

// A win (or a neutral end that counts as one) at the learning level.
void wygranaWNauce(const TKontekstWyniku &k, int rodzajKomentarza)
{
    TCwiczenie &cw = biezace(k);
    const int s = cw.postepTN;
    bool zmiana = false;
    if (policzWNauce(k, &TCwiczenie::liczbaWinTN)) {
        if (s >= kNajwyzszyPodpoziom)
            cw.liczbaWinTN = 0; // the file keeps the counted win; only the record starts again
        else if (progOsiagniety(cw.liczbaWinTN, cw.probyUpTN[std::size_t(s)]))
            zmiana = przenies(k, s + 1);
    }
    komentarz(k, rodzajKomentarza, zmiana);
    if (zmiana && cw.postepTN == kNajwyzszyPodpoziom)
        k.skutki.PokazNajwyzszyPoziom();
    k.skutki.OdswiezBaterie();
}

void przegranaWNauce(const TKontekstWyniku &k)
{
    TCwiczenie &cw = biezace(k);
    const int s = cw.postepTN;
    bool zmiana = false;
    if (policzWNauce(k, &TCwiczenie::liczbaLostTN)) {
        if (s <= 0)
            cw.liczbaLostTN = 0;
        else if (progOsiagniety(cw.liczbaLostTN, cw.probyDownTN[std::size_t(s)]))
            zmiana = przenies(k, s - 1);
    }
    komentarz(k, kWynikPrzegrana, zmiana);
    k.skutki.OdswiezBaterie();
}

void policzWygrana(const TKontekstWyniku &k)
{
    TCwiczenie &cw = biezace(k);
    int &wygrane = cw.postepWygrane[std::size_t(cw.poziom)];
    const int przed = wygrane;
    zwieksz(wygrane);
    if (!zapisz(k, kPostepWygrane))
        wygrane = przed;
}

// The result into the history, with the sub-level the record holds now: a
// move that could not be stored was taken back and is not shown as made.
void zapamietajWynik(const TKontekstWyniku &k, int rodzaj, int podpoziomPrzed)
{
    if (!k.dopiszDoHistorii)
        return;
    const TCwiczenie &cw = biezace(k);
    WpisHistorii wpis;
    // An id too long for the history could not be read back either way.
    wpis.cwiczenie = IdCwiczenia::zTekstu(prefiksCwiczenia(cw)).value_or(IdCwiczenia());
    wpis.poziom = qint8(cw.poziom);
    wpis.podpoziomPrzed = qint8(podpoziomPrzed);
    wpis.podpoziomPo = qint8(cw.postepTN);
    wpis.wynik = qint8(rodzaj);
    k.dopiszDoHistorii(wpis);
}

} // namespace

void ZaliczWygrana(const TKontekstWyniku &k)
{
    k.czyGraTrwa = false;
    const int przed = biezace(k).postepTN;
    if (biezace(k).poziom == kPoziomNauki)
        wygranaWNauce(k, kWynikWygrana);
    else
        komentarz(k, kWynikWygrana, false);
    policzWygrana(k);
    zapamietajWynik(k, kWynikWygrana, przed);
    k.skutki.PrzyciskiPoWyniku();
}

void ZaliczPrzegrana(const TKontekstWyniku &k)
{
    k.czyGraTrwa = false;
    const int przed = biezace(k).postepTN;
    if (biezace(k).poziom == kPoziomNauki)
        przegranaWNauce(k);
    else
        komentarz(k, kWynikPrzegrana, false);
    zapamietajWynik(k, kWynikPrzegrana, przed);
    k.skutki.PrzyciskiPoWyniku();
}

void ZaliczNeutralny(const TKontekstWyniku &k)
{
    k.czyGraTrwa = false;
    const int przed = biezace(k).postepTN;
    const bool liczySieJakWygrana = biezace(k).awansBezWygranej == 1;
    if (biezace(k).poziom == kPoziomNauki && liczySieJakWygrana)
        wygranaWNauce(k, kWynikNeutralny);
    else
        komentarz(k, kWynikNeutralny, false);
    if (liczySieJakWygrana)
        policzWygrana(k);
    zapamietajWynik(k, kWynikNeutralny, przed);
    k.skutki.PrzyciskiPoWyniku();
}
