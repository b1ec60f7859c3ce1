/*
 * Builds and fills the exercise catalogue: one entry per exercise number, then names and option
 * texts from per-language files, and ids and option definitions from encrypted per-edition files.
 * Definitions are read per player mode, with a simplified file set for modes other than "0" and
 * "-1". A missing or refused definition marks the exercise unavailable and strips its options.
 * Names decide what is listed: an exercise without one gets number 0 and is left off
 * PozycjeListyCwiczen.
 */
#include "content/catalogue.h"

#include "content/option_scaling.h"
#include "platform/dialog_port.h"
#include "platform/encrypted_ini.h"
#include "platform/file_read.h"
#include "platform/ini_file.h"
#include "platform/text_helpers.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSet>

#include <cmath>

namespace {

const QString kOgolne = QStringLiteral("Ogolne");

// Options are numbered with two digits in the definition files (Opcja00 …
// Opcja99); a larger count is damage, and allocating it would exhaust memory.
constexpr int kNajwiecejOpcji = 100;

QString dwieCyfry(int liczba)
{
    // Pads to two digits with zeros: 7 becomes "07".
    return DopelnijZLewej(QString::number(liczba), u'0', 2);
}

// The option texts of a language file: option k is numbered k + 1 there.
void wczytajTekstyOpcji(const IniFile &jezyk, TCwiczenie &cwiczenie)
{
    // Runs over the options the definition has already sized, so with no options it reads nothing.
    for (std::size_t k = 0; k < cwiczenie.opcje.size(); ++k) {
        TOpcja &opcja = cwiczenie.opcje[k];
        // Language keys count from 01 while definition sections count from 00: option 0 reads
        // nazwa01, opis01 and kont01.
        const QString nr = dwieCyfry(int(k) + 1);
        opcja.nazwa = jezyk.readString(QStringLiteral("Nazwy"), QStringLiteral("nazwa") + nr, QString());
        opcja.opis = jezyk.readString(QStringLiteral("Opisy"), QStringLiteral("opis") + nr, QString());
        opcja.kontrola = jezyk.readString(QStringLiteral("Kontrola"), QStringLiteral("kont") + nr, QString());
    }
}

// A definition file that breaks the scaling rules is an installation error:
// said once per file and key, and the raw text is kept.
void zglosBladSkalowania(const QString &plik, const QString &klucz)
{
    // The set of reported file-and-key pairs lasts for the whole run, so reading a file again for
    // another player does not warn twice.
    static QSet<QString> zgloszone;
    const QString miejsce = plik + u' ' + klucz;
    if (zgloszone.contains(miejsce))
        return;
    zgloszone.insert(miejsce);
    qWarning("%s: the value of %s cannot be scaled: it is kept as written", qPrintable(plik), qPrintable(klucz));
}

void wczytajOpcje(const TZaszyfrowaneIni &ini, const QString &plik, int k, TCwiczenie &cwiczenie)
{
    const QString sekcja = QStringLiteral("Opcja") + dwieCyfry(k);
    const QString przedrostek = QStringLiteral("opcja") + dwieCyfry(k);
    // Keys are the prefix plus a suffix: for k = 3 the id is read from section Opcja03, key
    // opcja03id.
    const auto tekst = [&](const char16_t *klucz, const QString &domyslny) {
        return ini.ReadString(sekcja, przedrostek + QString::fromUtf16(klucz), domyslny);
    };
    const auto calkowita = [&](const char16_t *klucz, int domyslna) {
        return ini.ReadInteger(sekcja, przedrostek + QString::fromUtf16(klucz), domyslna);
    };
    TOpcja &opcja = cwiczenie.opcje[std::size_t(k)];
    opcja.id = tekst(u"id", QString());
    opcja.key = tekst(u"key", QString());
    opcja.typ = calkowita(u"typ", 0);
    opcja.min = tekst(u"min", QStringLiteral("0"));
    opcja.max = tekst(u"max", QStringLiteral("0"));
    opcja.skok = tekst(u"skok", QStringLiteral("0"));
    opcja.values = tekst(u"values", QString());
    opcja.access = calkowita(u"access", 1);
    opcja.xpos = calkowita(u"xpos", 10);
    opcja.ypos = calkowita(u"ypos", 10);
    // One value per learning sublevel, stored at column l, row k; for k = 2, l = 5 the raw text
    // comes from opcja02valuesTN05.
    for (int l = 0; l < kPodpoziomyNauki; ++l) {
        const QString klucz = przedrostek + QStringLiteral("valuesTN") + dwieCyfry(l);
        const QString surowa = ini.ReadString(sekcja, klucz, QString());
        const auto wartosc = PrzeskalujWartosc(opcja.typ, opcja.max, opcja.min, opcja.skok, surowa);
        if (!wartosc)
            zglosBladSkalowania(plik, klucz);
        cwiczenie.valuesTN[std::size_t(l)][k] = wartosc.value_or(surowa);
    }
}

// A missing or refused definition leaves the exercise unavailable and with
// no options: nothing stale or damaged is used. The name and description
// stay: they come from the language file, read once at start-up, and the
// next player's definition may well be there.
void odrzucDefinicje(TCwiczenie &cwiczenie)
{
    cwiczenie.niedostepne = true;
    cwiczenie.opcje.clear();
    for (QStringList &kolumna : cwiczenie.valuesTN)
        kolumna.clear();
    cwiczenie.wartosciGracza.clear();
}

// False, reading nothing, when the option count is out of range.
bool wczytajDefinicje(const TZaszyfrowaneIni &ini, const QString &plik, TCwiczenie &cwiczenie)
{
    // A missing count reads as 0, which loads an exercise with no options.
    const int ileOpcji = ini.ReadInteger(kOgolne, QStringLiteral("ileOpcji"), 0);
    if (ileOpcji < 0 || ileOpcji > kNajwiecejOpcji) {
        reportFileProblemOnce(plik, QStringLiteral("ileOpcji = %1 is outside 0..%2: the exercise is not loaded")
                                        .arg(ileOpcji)
                                        .arg(kNajwiecejOpcji));
        return false;
    }
    // Every per-option container is sized to the count before any option is read, so wczytajOpcje
    // can index them by k.
    cwiczenie.opcje.assign(std::size_t(ileOpcji), TOpcja{});
    for (QStringList &kolumna : cwiczenie.valuesTN)
        kolumna = QStringList(ileOpcji);
    cwiczenie.wartosciGracza.resize(ileOpcji);

    const auto calkowita = [&](const char16_t *klucz, int domyslna) {
        return ini.ReadInteger(kOgolne, QString::fromUtf16(klucz), domyslna);
    };
    cwiczenie.poziom_def = calkowita(u"poziom_def", 0);
    cwiczenie.postepTN_def = calkowita(u"postepTN_def", 0);
    cwiczenie.TypSC = calkowita(u"TypSC", -1);
    cwiczenie.typPauzy = calkowita(u"typPauzy", 0);
    cwiczenie.awansBezWygranej = calkowita(u"awansBezWygranej", 0);
    cwiczenie.XProf = calkowita(u"XProf", 0);
    cwiczenie.YProf = calkowita(u"YProf", 0);
    cwiczenie.poziomLatwy = calkowita(u"poziomLatwy", 0);
    cwiczenie.poziomSredni = calkowita(u"poziomSredni", 3);
    cwiczenie.poziomTrudny = calkowita(u"poziomTrudny", 7);
    for (int l = 0; l < kPodpoziomyNauki; ++l) {
        cwiczenie.probyUpTN[std::size_t(l)] = ini.ReadInteger(kOgolne, QStringLiteral("probyUpTN") + dwieCyfry(l), 0);
        cwiczenie.probyDownTN[std::size_t(l)] =
            ini.ReadInteger(kOgolne, QStringLiteral("probyDownTN") + dwieCyfry(l), 0);
    }
    for (int k = 0; k < ileOpcji; ++k)
        wczytajOpcje(ini, plik, k, cwiczenie);
    return true;
}

} // namespace

QStringList UtworzNumeryCwiczen()
{
    QStringList numery;
    for (int numer = 1; numer <= kLiczbaCwiczen; ++numer)
        numery.append(QString::number(numer));
    return numery;
}

std::vector<TCwiczenie> UtworzCwiczenia(const QStringList &numeryCwiczen)
{
    // Default-constructed entries, one per number; nothing is read here.
    return std::vector<TCwiczenie>(std::size_t(numeryCwiczen.size()));
}

QString plikDefinicji(const QString &folderEdycji, int numer, bool uproszczony)
{
    // For exercise 4 the name ends in _04.ini, or _d04.ini in the simplified set; the text is
    // appended directly to folderEdycji.
    return folderEdycji + (uproszczony ? QStringLiteral("_d") : QStringLiteral("_")) + dwieCyfry(numer)
           + QStringLiteral(".ini");
}

QString plikJezykowy(const QString &folderJezykaEdycji, int numer)
{
    // Unpadded here: exercise 4 reads opcje-4.ini.
    return folderJezykaEdycji + QStringLiteral("opcje-") + QString::number(numer) + QStringLiteral(".ini");
}

void WczytajIdCwiczen(const QString &folderEdycji, std::vector<TCwiczenie> &cwiczenia)
{
    for (std::size_t i = 0; i < cwiczenia.size(); ++i) {
        // Ids always come from the full definition set, whatever the player mode; a missing key
        // gives an empty id.
        TZaszyfrowaneIni ini(plikDefinicji(folderEdycji, int(i) + 1, false));
        ini.Odszyfruj();
        cwiczenia[i].id = ini.ReadString(kOgolne, QStringLiteral("id"), QString());
    }
}

bool WczytajNazwyCwiczen(const QString &folderJezykaEdycji, int nrEdycji, std::vector<TCwiczenie> &cwiczenia)
{
    bool wszystkie = true;
    for (std::size_t i = 0; i < cwiczenia.size(); ++i) {
        TCwiczenie &cwiczenie = cwiczenia[i];
        const QString plik = plikJezykowy(folderJezykaEdycji, int(i) + 1);
        if (QFileInfo::exists(plik)) {
            const IniFile jezyk(plik);
            cwiczenie.nazwa = jezyk.readString(QStringLiteral("Nazwy"), QStringLiteral("nazwa00"), QString());
            cwiczenie.opis = jezyk.readString(QStringLiteral("Opisy"), QStringLiteral("opis00"), QString());
            wczytajTekstyOpcji(jezyk, cwiczenie);
            // Each text of the Teksty section is appended with a trailing '#', in the order
            // sectionKeys returns them: texts a and b give a#b#.
            cwiczenie.teksty.clear();
            for (const QString &klucz : jezyk.sectionKeys(QStringLiteral("Teksty")))
                cwiczenie.teksty += jezyk.readString(QStringLiteral("Teksty"), klucz, QString()) + u'#';
        } else {
            cwiczenie.nazwa.clear();
            cwiczenie.opis.clear();
            cwiczenie.teksty.clear();
            // A missing language file clears name, description and texts but leaves option texts
            // as they were, and makes the result false.
            wszystkie = false;
        }
    }
    // A second pass: an exercise without a name gets edition -1 and number 0, which keeps it off
    // the list.
    for (std::size_t i = 0; i < cwiczenia.size(); ++i) {
        const bool maNazwe = !cwiczenia[i].nazwa.isEmpty();
        cwiczenia[i].wydanie = maNazwe ? nrEdycji : -1;
        cwiczenia[i].numer = maNazwe ? int(i) + 1 : 0;
    }
    return wszystkie;
}

QStringList PozycjeListyCwiczen(const std::vector<TCwiczenie> &cwiczenia)
{
    QStringList pozycje;
    for (std::size_t i = 0; i < cwiczenia.size(); ++i) {
        if (cwiczenia[i].numer > 0)
            pozycje.append(DopelnijZLewej(QString::number(i + 1), u' ', 2) + QStringLiteral(". ") + cwiczenia[i].nazwa);
    }
    return pozycje;
}

void WczytajDefinicjeCwiczen(const QString &folderEdycji, const QString &trybGracza,
                             std::vector<TCwiczenie> &cwiczenia, DialogPort &dialogi, const QString &tekstPostepu)
{
    dialogi.pokazPostep(false, tekstPostepu, false);
    dialogi.ustawPostep(0);
    // Modes "0" and "-1" use the full definitions; any other mode text uses the simplified set.
    const bool uproszczony = trybGracza != QStringLiteral("0") && trybGracza != QStringLiteral("-1");
    const double liczba = double(cwiczenia.size());
    for (std::size_t i = 0; i < cwiczenia.size(); ++i) {
        // Progress is the share done before this exercise, rounded down: with 40 exercises, index
        // 10 shows 25; 100 is never set here.
        dialogi.ustawPostep(int(std::floor(100.0 / liczba * double(i))));
        TCwiczenie &cwiczenie = cwiczenia[i];
        const QString plik = plikDefinicji(folderEdycji, int(i) + 1, uproszczony);
        if (!QFileInfo::exists(plik)) {
            odrzucDefinicje(cwiczenie);
            continue;
        }
        TZaszyfrowaneIni ini(plik);
        ini.Odszyfruj();
        // The id is not read here but by WczytajIdCwiczen, which must run first, or an exercise
        // whose id is still empty stays unavailable.
        if (wczytajDefinicje(ini, plik, cwiczenie))
            cwiczenie.niedostepne = cwiczenie.id.isEmpty();
        else
            odrzucDefinicje(cwiczenie);
    }
    dialogi.zamknijPostep();
    // Lets pending events, such as the closing of the progress window, be processed before
    // returning.
    QCoreApplication::processEvents();
}

bool WczytajNazwyOpcji(const QString &folderJezykaEdycji, std::vector<TCwiczenie> &cwiczenia)
{
    for (std::size_t i = 0; i < cwiczenia.size(); ++i) {
        const QString plik = plikJezykowy(folderJezykaEdycji, int(i) + 1);
        if (QFileInfo::exists(plik))
            wczytajTekstyOpcji(IniFile(plik), cwiczenia[i]);
    }
    // Always true; exercises without a language file keep their option texts.
    return true;
}

int ZnajdzCwiczenie(const std::vector<TCwiczenie> &cwiczenia, const QString &id)
{
    for (std::size_t i = 0; i < cwiczenia.size(); ++i) {
        if (cwiczenia[i].id == id)
            return int(i);
    }
    // -1 when no exercise has the id; among duplicates the first match wins.
    return -1;
}
