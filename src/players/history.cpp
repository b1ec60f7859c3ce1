/*
 * Writes and reads a player's history file. dopiszDoHistorii formats the header and one result's
 * line and hands them to appendLineDurably. wczytajHistorie loads the whole file up to a size cap
 * and passes it to czytajHistorie, which splits the lines and takes the column layout from the
 * first non-empty line when it is a header. czytajWiersz checks each line's fields by hand,
 * rejected lines are counted, and the results are sorted by time when they are out of order. All
 * parsing works on byte views into the loaded text.
 */
#include "players/history.h"

#include "platform/file_read.h"
#include "platform/line_append.h"

#include <QDateTime>

#include <algorithm>
#include <array>
#include <optional>
#include <utility>

namespace {

// plikHistorii appends this ending, and jestPlikiemHistorii recognises files by it.
const QString kKoncowkaHistorii = QStringLiteral("_historia.csv");

// A year of heavy daily play is about 3 MB; a file far larger is not ours.
constexpr qint64 kNajwiekszaHistoria = 64 * 1024 * 1024;
// Two computers' clocks may differ a little; a later date is a wrong one.
constexpr qint64 kZapasZegara = 10 * 60;
// Lines dated earlier than this are rejected as out of range.
constexpr qint64 kRok2000 = 946684800;
// The upper bound for the sekundy column: 604,800.
constexpr int kNajdluzszaGra = 7 * 24 * 3600;
// Columns beyond this many are never read (a line of garbage has no end of them).
constexpr int kNajwiecejPol = 32;

enum Kolumna : int { kCzas, kCwiczenie, kPoziom, kPrzed, kPo, kWynik, kSekundy, kLiczbaKolumn };

constexpr std::array<const char *, kLiczbaKolumn> kNazwyKolumn = {
    "czas", "cwiczenie", "poziom", "podpoziom_przed", "podpoziom_po", "wynik", "sekundy"};

// Where each known column stands in the lines; -1 for one the file lacks.
using Uklad = std::array<int, kLiczbaKolumn>;
// A file without a header is read in this order, which is the order naglowekHistorii writes.
constexpr Uklad kUkladPierwszejWersji = {0, 1, 2, 3, 4, 5, 6};

using Pola = std::array<QByteArrayView, kNajwiecejPol>;

// Fields are a few bytes long: a plain walk beats a library search per comma.
int podziel(QByteArrayView linia, Pola &pola)
{
    // The last field always runs to the line's end, so "a,b" gives 2 fields and an empty line
    // gives one empty field.
    int ile = 0;
    const char *poczatek = linia.data();
    const char *const koniec = poczatek + linia.size();
    for (const char *c = poczatek; c != koniec; ++c) {
        if (*c == ',') {
            pola[std::size_t(ile++)] = QByteArrayView(poczatek, c);
            poczatek = c + 1;
            // Once 32 fields are stored, the rest of the line is dropped; a line with 40 commas
            // still yields 32 fields.
            if (ile == kNajwiecejPol)
                return ile;
        }
    }
    pola[std::size_t(ile++)] = QByteArrayView(poczatek, koniec);
    return ile;
}

bool cyfry(QByteArrayView pole, int &wartosc)
{
    // At most 9 digits, so 999,999,999 fits an int without overflow. An empty field, a sign or a
    // space fails.
    if (pole.isEmpty() || pole.size() > 9)
        return false;
    wartosc = 0;
    for (const char c : pole) {
        if (c < '0' || c > '9')
            return false;
        wartosc = wartosc * 10 + (c - '0');
    }
    return true;
}

bool liczba(QByteArrayView pole, int najmniej, int najwiecej, int &wartosc)
{
    return cyfry(pole, wartosc) && wartosc >= najmniej && wartosc <= najwiecej;
}

// Days from 1970-01-01 to a date of the proleptic Gregorian calendar.
qint64 dniOdEpoki(int rok, int miesiac, int dzien)
{
    // January and February count as months 11 and 12 of the previous year, so a leap day falls at
    // the year's end. For 1970-01-01: rok 1969, era 4, rokEry 369, dzienRoku 306, dzienEry
    // 135,080, and 4 × 146,097 + 135,080 − 719,468 = 0.
    rok -= miesiac <= 2 ? 1 : 0;
    const qint64 era = rok / 400;
    const qint64 rokEry = rok - era * 400;
    const qint64 dzienRoku = (153 * (miesiac + (miesiac > 2 ? -3 : 9)) + 2) / 5 + dzien - 1;
    const qint64 dzienEry = rokEry * 365 + rokEry / 4 - rokEry / 100 + dzienRoku;
    return era * 146097 + dzienEry - 719468;
}

int dniMiesiaca(int rok, int miesiac)
{
    static constexpr std::array<int, 12> dni = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // The Gregorian rule: 2000 is a leap year, 2100 is not.
    const bool przestepny = (rok % 4 == 0 && rok % 100 != 0) || rok % 400 == 0;
    return miesiac == 2 && przestepny ? 29 : dni[std::size_t(miesiac - 1)];
}

// "2025-03-04T16:20:05Z", exactly: read by hand, as date parsing is the
// slowest part of a long history.
bool czasUtc(QByteArrayView pole, qint64 &sekundy)
{
    // Fixed positions, so offsets, fractions or a lowercase 'z' are rejected.
    if (pole.size() != 20 || pole[4] != '-' || pole[7] != '-' || pole[10] != 'T' || pole[13] != ':'
        || pole[16] != ':' || pole[19] != 'Z')
        return false;
    int rok = 0, miesiac = 0, dzien = 0, godzina = 0, minuta = 0, sekunda = 0;
    // The year must lie in 2000–9999, and the day is checked against the month's length, so
    // 2025-02-29 fails.
    if (!liczba(pole.sliced(0, 4), 2000, 9999, rok) || !liczba(pole.sliced(5, 2), 1, 12, miesiac)
        || !cyfry(pole.sliced(8, 2), dzien) || dzien < 1 || dzien > dniMiesiaca(rok, miesiac)
        || !liczba(pole.sliced(11, 2), 0, 23, godzina) || !liczba(pole.sliced(14, 2), 0, 59, minuta)
        || !liczba(pole.sliced(17, 2), 0, 59, sekunda))
        return false;
    sekundy = dniOdEpoki(rok, miesiac, dzien) * 86400 + godzina * 3600 + minuta * 60 + sekunda;
    return true;
}

bool poprawneId(QByteArrayView pole)
{
    // Only 1–8 ASCII letters or digits pass, so the zBajtow call after the checks always has a
    // value to dereference.
    if (pole.isEmpty() || pole.size() > IdCwiczenia::kNajdluzsze)
        return false;
    return std::all_of(pole.begin(), pole.end(), [](char c) {
        return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
    });
}

// The column names of a first line, when it is a header; a header lacking a
// column this version needs makes every line unreadable. A header cut short
// when the file was made is none: the lines after it are of this version.
std::optional<Uklad> ukladNaglowka(QByteArrayView linia)
{
    // A first line ending in kCutLineMark keeps the default layout.
    if (linia.endsWith(kCutLineMark))
        return std::nullopt;
    Pola pola;
    const int ile = podziel(linia, pola);
    // A first line without a "czas" field is not a header, and the caller reads it as data.
    if (std::find(pola.begin(), pola.begin() + ile, QByteArrayView(kNazwyKolumn[kCzas])) == pola.begin() + ile)
        return std::nullopt;
    Uklad uklad;
    uklad.fill(-1);
    for (int k = 0; k < kLiczbaKolumn; ++k) {
        // Unknown names are ignored, and when a name repeats, its first position wins.
        const auto it = std::find(pola.begin(), pola.begin() + ile, QByteArrayView(kNazwyKolumn[std::size_t(k)]));
        if (it != pola.begin() + ile)
            uklad[std::size_t(k)] = int(it - pola.begin());
    }
    return uklad;
}

bool czytajWiersz(QByteArrayView linia, const Uklad &uklad, qint64 najpozniej, WpisHistorii &wpis)
{
    if (linia.endsWith(kCutLineMark))
        return false;
    Pola pola;
    const int ile = podziel(linia, pola);
    const auto pole = [&](Kolumna k) {
        const int i = uklad[std::size_t(k)];
        // A column past this line's field count yields an empty view, which every check rejects.
        return i >= 0 && i < ile ? pola[std::size_t(i)] : QByteArrayView();
    };
    int poziom = 0, przed = 0, po = 0, wynik = 0, sekundy = 0;
    // The time must lie between 2000 and `najpozniej`; the first failing check ends the
    // evaluation.
    if (!czasUtc(pole(kCzas), wpis.czas) || wpis.czas > najpozniej || wpis.czas < kRok2000
        || !poprawneId(pole(kCwiczenie)) || !liczba(pole(kPoziom), 0, 4, poziom)
        || !liczba(pole(kPrzed), 0, 9, przed) || !liczba(pole(kPo), 0, 9, po) || !liczba(pole(kWynik), 0, 2, wynik)
        || !liczba(pole(kSekundy), 0, kNajdluzszaGra, sekundy))
        return false;
    wpis.cwiczenie = *IdCwiczenia::zBajtow(pole(kCwiczenie));
    wpis.poziom = qint8(poziom);
    wpis.podpoziomPrzed = qint8(przed);
    wpis.podpoziomPo = qint8(po);
    wpis.wynik = qint8(wynik);
    wpis.sekundy = sekundy;
    return true;
}

} // namespace

QString plikHistorii(const QString &folderProfili, const QString &idGracza)
{
    // An empty name means no file; dopiszDoHistorii reports it as having no current player.
    if (idGracza.isEmpty() || idGracza.contains(u'/') || idGracza.contains(u'\\'))
        return {};
    // folderProfili is joined as it is, so it is expected to end with a separator.
    return folderProfili + idGracza + kKoncowkaHistorii;
}

bool jestPlikiemHistorii(const QString &plik)
{
    return plik.endsWith(kKoncowkaHistorii);
}

QByteArray naglowekHistorii()
{
    QByteArray naglowek;
    for (const char *nazwa : kNazwyKolumn)
        naglowek.append(nazwa).append(',');
    // Turns the trailing comma into the line end.
    naglowek.back() = '\n';
    return naglowek;
}

QByteArray wierszHistorii(const WpisHistorii &wpis)
{
    // Formatting as UTC gives the "…Z" form that czasUtc reads back.
    QByteArray wiersz = QDateTime::fromSecsSinceEpoch(wpis.czas, Qt::UTC).toString(Qt::ISODate).toLatin1();
    wiersz.append(',').append(wpis.cwiczenie.bajty());
    for (const int liczba : {int(wpis.poziom), int(wpis.podpoziomPrzed), int(wpis.podpoziomPo), int(wpis.wynik),
                             int(wpis.sekundy)})
        wiersz.append(',').append(QByteArray::number(liczba));
    return wiersz.append('\n');
}

bool dopiszDoHistorii(const QString &plik, const WpisHistorii &wpis, BladZapisu *blad)
{
    QString powod;
    // An empty path skips writing and reports that there is no current player.
    if (!plik.isEmpty() && appendLineDurably(plik, naglowekHistorii(), wierszHistorii(wpis), powod))
        return true;
    if (blad)
        *blad = {plik, plik.isEmpty() ? QStringLiteral("Nie ma bieżącego gracza, do którego należy ten wynik.") : powod};
    return false;
}

HistoriaGracza czytajHistorie(QByteArrayView tresc, qint64 teraz)
{
    HistoriaGracza historia;
    // A guess of about 40 bytes per line.
    historia.wpisy.reserve(std::size_t(tresc.size() / 40));
    // Allows for a clock difference of up to 10 minutes.
    const qint64 najpozniej = teraz + kZapasZegara;
    Uklad uklad = kUkladPierwszejWersji;
    bool pierwsza = true;
    qsizetype poczatek = 0;
    while (poczatek < tresc.size()) {
        const qsizetype koniec = tresc.indexOf('\n', poczatek);
        // A last line without its end was cut short by a killed write.
        if (koniec < 0) {
            ++historia.pominiete;
            break;
        }
        QByteArrayView linia = tresc.sliced(poczatek, koniec - poczatek);
        poczatek = koniec + 1;
        // CRLF line ends are accepted.
        if (linia.endsWith('\r'))
            linia.chop(1);
        // Blank lines are not counted and do not use up the header check.
        if (linia.isEmpty())
            continue;
        // Only the first non-empty line may be a header; if it is not one, it falls through and is
        // read as a result.
        if (std::exchange(pierwsza, false)) {
            if (const std::optional<Uklad> naglowek = ukladNaglowka(linia)) {
                uklad = *naglowek;
                continue;
            }
        }
        WpisHistorii wpis;
        if (czytajWiersz(linia, uklad, najpozniej, wpis))
            historia.wpisy.push_back(wpis);
        else
            ++historia.pominiete;
    }
    const auto wczesniej = [](const WpisHistorii &a, const WpisHistorii &b) { return a.czas < b.czas; };
    // The check skips sorting for a file already in order. The stable sort keeps file order for
    // results with equal times.
    if (!std::is_sorted(historia.wpisy.begin(), historia.wpisy.end(), wczesniej))
        std::stable_sort(historia.wpisy.begin(), historia.wpisy.end(), wczesniej);
    return historia;
}

HistoriaGracza wczytajHistorie(const QString &plik, qint64 teraz)
{
    QByteArray tresc;
    const FileRead odczyt = readWholeFile(plik, kNajwiekszaHistoria, tresc);
    // Any outcome other than Read is reported and gives an empty history.
    if (odczyt != FileRead::Read) {
        reportUnreadFile(plik, odczyt, kNajwiekszaHistoria);
        return {};
    }
    HistoriaGracza historia = czytajHistorie(tresc, teraz);
    if (historia.pominiete > 0)
        reportFileProblemOnce(plik, QStringLiteral("pominięte uszkodzone wiersze historii: %1").arg(historia.pominiete));
    return historia;
}
