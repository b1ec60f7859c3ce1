/*
 * Moves the progress half of the exercise records between the records and the current player's
 * enciphered progress file. Keys are the two-digit exercise prefix plus a name, with a level
 * suffix for the per-level counters. WczytajPostep loads each record the catalogue finds through
 * wczytajCwiczenie, which clamps the level and sub-level. ZapiszPostep checks the kind and index,
 * then rewrites one kind's keys through zmienZaszyfrowany and zapiszKlucze, or passes kinds 5 and
 * 8 to the profile functions. UstawPoziom then picks each option's value from the player's own
 * values or from the level's column of valuesTN.
 */
#include "players/progress.h"

#include "content/catalogue.h"
#include "platform/encrypted_ini.h"
#include "platform/text_helpers.h"

#include <algorithm>

QString prefiksCwiczenia(const TCwiczenie &cwiczenie)
{
    // Pads the id to two digits, e.g. "7" becomes "07".
    return DopelnijZLewej(cwiczenie.id, u'0', 2);
}

namespace {

const QString kSekcja = QStringLiteral("Cwiczenia");
const QString kKluczOczko = QStringLiteral("oczko");

QString sufiksPoziomu(int poziom)
{
    // The level indexes the suffix table directly, so it must lie in 0 … kLiczbaPoziomow - 1; the
    // loader's loop stays in that range, and ZapiszPostep checks poprawnyPoziom before the two
    // kinds that use it.
    return QString::fromUtf16(kSufiksyPoziomow[std::size_t(poziom)]);
}

QString kluczWartosci(const QString &nn, int opcja)
{
    // For prefix "07" and option 3 this gives "07opcja03value".
    return nn + QStringLiteral("opcja") + DopelnijZLewej(QString::number(opcja), u'0', 2) + QStringLiteral("value");
}

// Column 0 of the learning values holds every option's default.
QString wartoscDomyslna(const TCwiczenie &cwiczenie, int opcja)
{
    return cwiczenie.valuesTN[0].value(opcja);
}

QString wartoscGracza(const TCwiczenie &cwiczenie, int opcja)
{
    const QString wlasna = cwiczenie.wartosciGracza.value(opcja);
    // An empty player value falls back to column 0.
    return wlasna.isEmpty() ? wartoscDomyslna(cwiczenie, opcja) : wlasna;
}

void wczytajCwiczenie(const TZaszyfrowaneIni &ini, const QString &nn, TCwiczenie &cw)
{
    const int liczbaOpcji = int(cw.opcje.size());
    cw.wartosciGracza.clear();
    // A missing key reads as the option's default, so wartosciGracza ends with one entry per
    // option.
    for (int j = 0; j < liczbaOpcji; ++j)
        cw.wartosciGracza.append(ini.ReadString(kSekcja, kluczWartosci(nn, j), wartoscDomyslna(cw, j)));
    // The program stores no other values; a damaged file must not index
    // past the level tables or the learning columns.
    const int poziom = ini.ReadInteger(kSekcja, nn + QStringLiteral("poziom"), cw.poziom_def);
    const int postepTN = ini.ReadInteger(kSekcja, nn + QStringLiteral("postepTN"), cw.postepTN_def);
    cw.poziom = std::clamp(poziom, 0, kLiczbaPoziomow - 1);
    cw.postepTN = std::clamp(postepTN, 0, kPodpoziomyNauki - 1);
    for (int p = 0; p < kLiczbaPoziomow; ++p) {
        const QString sufiks = sufiksPoziomu(p);
        // Each level's tries and wins sit under their own suffix, e.g. "07postepProbyTR", and read
        // as 0 when absent.
        cw.postepProby[std::size_t(p)] = ini.ReadInteger(kSekcja, nn + QStringLiteral("postepProby") + sufiks, 0);
        cw.postepWygrane[std::size_t(p)] = ini.ReadInteger(kSekcja, nn + QStringLiteral("postepWygrane") + sufiks, 0);
    }
    cw.liczbaWinTN = ini.ReadInteger(kSekcja, nn + QStringLiteral("liczbaWinTN"), 0);
    cw.liczbaLostTN = ini.ReadInteger(kSekcja, nn + QStringLiteral("liczbaLostTN"), 0);
    // Losses are not counted at the lowest sub-level.
    if (cw.postepTN == 0)
        cw.liczbaLostTN = 0;
}

// The kinds that store a value of one exercise.
bool rodzajCwiczenia(int rodzaj)
{
    // Kinds 5, 7 and 8 are not of one exercise, so ZapiszPostep gives no record for them.
    return rodzaj == kPostepPoziom || rodzaj == kPostepPodpoziom || rodzaj == kPostepProby || rodzaj == kPostepWygrane
           || rodzaj == kPostepWartosci || rodzaj == kPostepWinLostTN;
}

// Writes the kind's keys; `cw` is set for every kind of one exercise.
void zapiszKlucze(TZaszyfrowaneIni &ini, int rodzaj, const TCwiczenie *cw, int oczko)
{
    // `cw` is null only for kinds that are not of one exercise, and no case for such a kind
    // dereferences it.
    const QString nn = cw ? prefiksCwiczenia(*cw) : QString();
    switch (rodzaj) {
    case kPostepPoziom:
        ini.WriteInteger(kSekcja, nn + QStringLiteral("poziom"), cw->poziom);
        break;
    case kPostepPodpoziom:
        ini.WriteInteger(kSekcja, nn + QStringLiteral("postepTN"), cw->postepTN);
        break;
    case kPostepProby:
        // Only the counter of the exercise's current level is written.
        ini.WriteInteger(kSekcja, nn + QStringLiteral("postepProby") + sufiksPoziomu(cw->poziom),
                         cw->postepProby[std::size_t(cw->poziom)]);
        break;
    case kPostepWygrane:
        ini.WriteInteger(kSekcja, nn + QStringLiteral("postepWygrane") + sufiksPoziomu(cw->poziom),
                         cw->postepWygrane[std::size_t(cw->poziom)]);
        break;
    case kPostepWartosci:
        for (int j = 0; j < int(cw->opcje.size()); ++j)
            ini.WriteString(kSekcja, kluczWartosci(nn, j), cw->wartosciGracza.value(j));
        break;
    case kPostepWinLostTN:
        ini.WriteInteger(kSekcja, nn + QStringLiteral("liczbaWinTN"), cw->liczbaWinTN);
        ini.WriteInteger(kSekcja, nn + QStringLiteral("liczbaLostTN"), cw->liczbaLostTN);
        break;
    case kPostepOczko:
        ini.WriteInteger(kSekcja, kKluczOczko, oczko);
        break;
    // An unknown kind writes no key, but the file is still rewritten.
    default:
        break;
    }
}

} // namespace

void WczytajPostep(const QString &folderProfili, const QString &idGracza, std::vector<TCwiczenie> &cwiczenia,
                   int &oczko)
{
    TZaszyfrowaneIni ini(plikPostepu(folderProfili, idGracza));
    // The result is ignored: an unreadable file leaves the store empty, so every read below
    // returns its default.
    ini.Odszyfruj();
    bool wczytano = false;
    for (const TCwiczenie &cwiczenie : cwiczenia) {
        const QString nn = prefiksCwiczenia(cwiczenie);
        // Each record is loaded into the record the catalogue returns for its prefix; one the
        // catalogue does not find is skipped.
        const int znalezione = ZnajdzCwiczenie(cwiczenia, nn);
        if (znalezione < 0)
            continue;
        wczytajCwiczenie(ini, nn, cwiczenia[std::size_t(znalezione)]);
        wczytano = true;
    }
    // Without any exercise loaded, `oczko` keeps the caller's value.
    if (wczytano)
        oczko = ini.ReadInteger(kSekcja, kKluczOczko, 0);
}

bool ZapiszPostep(int rodzaj, int indeks, const TDanePostepu &dane, BladZapisu *blad)
{
    // These two kinds store into profiles.ini and need no exercise index.
    if (rodzaj == kPostepAktywny)
        return ZapiszAktywnego(dane.folderProfili, dane.gracze, blad);
    if (rodzaj == kPostepStatyPoziom)
        return ZapiszStatyPoziom(dane.folderProfili, dane.gracze, blad);

    const TCwiczenie *cw = nullptr;
    if (rodzajCwiczenia(rodzaj)) {
        if (indeks < 0 || indeks >= int(dane.cwiczenia.size()))
            return false;
        cw = &dane.cwiczenia[std::size_t(indeks)];
        // Nothing of it is kept, and nothing is refused either.
        if (cw->niedostepne)
            return true;
        const bool licznikPoziomu = rodzaj == kPostepProby || rodzaj == kPostepWygrane;
        if (licznikPoziomu && !poprawnyPoziom(cw->poziom))
            return false;
    }
    // The path is empty when there is no current player or the id holds a folder separator; the
    // call then fails without filling `blad`.
    const QString plik = plikPostepu(dane.folderProfili, dane.gracze.aktywnyGracz);
    if (plik.isEmpty())
        return false;
    return zmienZaszyfrowany(
        plik, [&](TZaszyfrowaneIni &ini) { zapiszKlucze(ini, rodzaj, cw, dane.oczko); }, blad);
}

void UstawPoziom(TCwiczenie &cwiczenie, int poziom)
{
    // The user-defined level leaves the column at 0, which is never read because every option then
    // takes the player's value.
    int kolumna = 0;
    switch (poziom) {
    case 0: kolumna = cwiczenie.poziomLatwy; break;
    case 1: kolumna = cwiczenie.poziomSredni; break;
    case 2: kolumna = cwiczenie.poziomTrudny; break;
    case kPoziomUzytkownika: break;
    case kPoziomNauki: kolumna = cwiczenie.postepTN; break;
    // Any other level returns before a single option is touched.
    default: return;
    }
    // A damaged definition or progress value must not index past the columns.
    kolumna = std::clamp(kolumna, 0, kPodpoziomyNauki - 1);
    for (int i = 0; i < int(cwiczenie.opcje.size()); ++i) {
        TOpcja &opcja = cwiczenie.opcje[std::size_t(i)];
        // An option with nonzero access keeps the player's value at every level; at the learning
        // level with postepTN 3 the others take column 3.
        const bool wlasna = poziom == kPoziomUzytkownika || opcja.access != 0;
        opcja.wartosc = wlasna ? wartoscGracza(cwiczenie, i) : cwiczenie.valuesTN[std::size_t(kolumna)].value(i);
    }
}
