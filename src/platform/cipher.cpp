#include "platform/cipher.h"

#include <array>
#include <cstdint>

namespace {

// The alphabet: the printable ASCII characters in code order, positions 0..93.
constexpr char16_t kPoczatekAlfabetu = 0x21;
constexpr std::size_t kDlugoscAlfabetu = 94;

// Entry p: the alphabet position of the character that replaces the
// character at position p.
constexpr std::array<std::uint8_t, kDlugoscAlfabetu> kPermutacja = {
    2,  14, 87, 48, 15, 52, 43, 46, 26, 79, 17, 77, 40, 55, 64, 75, 21, 92, 62, 22,
    10, 49, 44, 19, 39, 59, 29, 42, 30, 66, 18, 67, 31, 89, 23, 54, 45, 32, 63, 69,
    11, 34, 51, 65, 61, 0,  90, 33, 28, 13, 9,  8,  73, 50, 58, 60, 57, 78, 72, 85,
    88, 16, 5,  84, 53, 7,  1,  70, 3,  81, 20, 47, 93, 6,  37, 74, 68, 25, 41, 86,
    12, 82, 76, 27, 38, 80, 56, 71, 83, 91, 24, 35, 36, 4,
};

// The inverse of kPermutacja, written out so that a change of one is caught
// by the checks below.
constexpr std::array<std::uint8_t, kDlugoscAlfabetu> kPermutacjaOdwrotna = {
    45, 66, 0,  68, 93, 62, 73, 65, 51, 50, 20, 40, 80, 49, 1,  4,  61, 10, 30, 23,
    70, 16, 19, 34, 90, 77, 8,  83, 48, 26, 28, 32, 37, 47, 41, 91, 92, 74, 84, 24,
    12, 78, 27, 6,  22, 36, 7,  71, 3,  21, 53, 42, 5,  64, 35, 13, 86, 56, 54, 25,
    55, 44, 18, 38, 14, 43, 29, 31, 76, 39, 67, 87, 58, 52, 75, 15, 82, 11, 57, 9,
    85, 69, 81, 88, 63, 59, 79, 2,  60, 33, 46, 89, 17, 72,
};

constexpr char kKodCR = 0x15;
constexpr char kKodLF = 0x1C;

constexpr std::array<char16_t, 18> kPolskieLitery = {
    u'Ą', u'Ć', u'Ę', u'Ł', u'Ń', u'Ó', u'Ś', u'Ź', u'Ż',
    u'ą', u'ć', u'ę', u'ł', u'ń', u'ó', u'ś', u'ź', u'ż',
};
constexpr std::array<char, 18> kKodyLiter = {
    0x17, 0x06, 0x0E, 0x12, 0x1E, 0x1D, 0x03, 0x08, 0x13,
    0x18, 0x1F, 0x01, 0x02, 0x14, 0x11, 0x16, 0x04, 0x07,
};

consteval bool jestPermutacja(const std::array<std::uint8_t, kDlugoscAlfabetu> &tablica)
{
    std::array<bool, kDlugoscAlfabetu> wystapil{};
    for (const std::uint8_t pozycja : tablica) {
        if (pozycja >= kDlugoscAlfabetu || wystapil[pozycja])
            return false;
        wystapil[pozycja] = true;
    }
    return true;
}

consteval bool odwrotnaJestOdwrotna()
{
    for (std::size_t p = 0; p < kDlugoscAlfabetu; ++p) {
        if (kPermutacjaOdwrotna[kPermutacja[p]] != p)
            return false;
    }
    return true;
}

// Twenty distinct control characters; never NUL, CR, LF or 0x1A, which a
// text-file reader would take as the end of the text.
consteval bool kodySterujaceSaDozwolone()
{
    std::array<char, 20> kody{};
    for (std::size_t i = 0; i < kKodyLiter.size(); ++i)
        kody[i] = kKodyLiter[i];
    kody[18] = kKodCR;
    kody[19] = kKodLF;
    for (std::size_t i = 0; i < kody.size(); ++i) {
        const char kod = kody[i];
        if (kod <= 0x00 || kod >= 0x20 || kod == '\r' || kod == '\n' || kod == 0x1A)
            return false;
        for (std::size_t j = 0; j < i; ++j) {
            if (kody[j] == kod)
                return false;
        }
    }
    return true;
}

static_assert(jestPermutacja(kPermutacja), "the enciphering table must be a permutation of 0..93");
static_assert(odwrotnaJestOdwrotna(), "the deciphering table must be the inverse of the enciphering table");
static_assert(kodySterujaceSaDozwolone(), "line-break and letter codes must be 20 distinct allowed control characters");

// Fast lookup tables derived from the ones above. Every character the
// cipher knows is below this bound.
constexpr std::size_t kZakresJawny = 0x180;
// Marks CR and LF bytes, which deciphering skips, and the bytes no table
// maps, which it drops.
constexpr char16_t kPomin = 0xFFFF;
constexpr char16_t kUszkodzony = 0xFFFE;

// Plain character -> enciphered byte; 0 for a character outside the domain.
consteval std::array<char, kZakresJawny> tablicaSzyfrowania()
{
    std::array<char, kZakresJawny> tablica{};
    tablica[u'\r'] = kKodCR;
    tablica[u'\n'] = kKodLF;
    tablica[u' '] = ' ';
    for (std::size_t i = 0; i < kPolskieLitery.size(); ++i)
        tablica[kPolskieLitery[i]] = kKodyLiter[i];
    for (std::size_t p = 0; p < kDlugoscAlfabetu; ++p)
        tablica[kPoczatekAlfabetu + p] = char(kPoczatekAlfabetu + kPermutacja[p]);
    return tablica;
}

// Enciphered byte -> plain character; kUszkodzony for a byte no table maps.
consteval std::array<char16_t, 256> tablicaOdszyfrowania()
{
    std::array<char16_t, 256> tablica{};
    tablica.fill(kUszkodzony);
    tablica[u' '] = u' ';
    tablica['\r'] = kPomin;
    tablica['\n'] = kPomin;
    tablica[std::uint8_t(kKodCR)] = u'\r';
    tablica[std::uint8_t(kKodLF)] = u'\n';
    for (std::size_t i = 0; i < kPolskieLitery.size(); ++i)
        tablica[std::uint8_t(kKodyLiter[i])] = kPolskieLitery[i];
    for (std::size_t q = 0; q < kDlugoscAlfabetu; ++q)
        tablica[kPoczatekAlfabetu + q] = char16_t(kPoczatekAlfabetu + kPermutacjaOdwrotna[q]);
    return tablica;
}

constexpr std::array<char, kZakresJawny> kSzyfrowanie = tablicaSzyfrowania();
constexpr std::array<char16_t, 256> kOdszyfrowanie = tablicaOdszyfrowania();

// Every domain character comes back from its enciphered byte, and that byte
// is in 0x01..0x7E and is neither CR nor LF.
consteval bool tabliceSaWzajemnieOdwrotne()
{
    for (std::size_t znak = 0; znak < kZakresJawny; ++znak) {
        const char kod = kSzyfrowanie[znak];
        if (kod == 0)
            continue;
        if (kod < 0x01 || kod > 0x7E || kod == '\r' || kod == '\n'
            || kOdszyfrowanie[std::uint8_t(kod)] != znak)
            return false;
    }
    return true;
}
static_assert(tabliceSaWzajemnieOdwrotne(), "deciphering must undo enciphering for every domain character");

// Every byte deciphers to a character that enciphers back to that very byte,
// or is skipped or dropped: so a deciphered text, damaged or not, always
// enciphers again.
consteval bool odszyfrowanyTekstSieSzyfruje()
{
    for (std::size_t bajt = 0; bajt < kOdszyfrowanie.size(); ++bajt) {
        const char16_t znak = kOdszyfrowanie[bajt];
        if (znak == kPomin || znak == kUszkodzony)
            continue;
        if (znak >= kZakresJawny || std::uint8_t(kSzyfrowanie[znak]) != bajt)
            return false;
    }
    return true;
}
static_assert(odszyfrowanyTekstSieSzyfruje(), "every deciphered character must encipher back to its byte");

ZnakSpozaSzyfru znakSpozaSzyfru(QStringView tekst, qsizetype indeks)
{
    ZnakSpozaSzyfru znak;
    const QChar pierwszy = tekst[indeks];
    znak.kod = pierwszy.unicode();
    if (pierwszy.isHighSurrogate() && indeks + 1 < tekst.size() && tekst[indeks + 1].isLowSurrogate())
        znak.kod = QChar::surrogateToUcs4(pierwszy, tekst[indeks + 1]);
    const QStringView przed = tekst.first(indeks);
    znak.wiersz = przed.count(u'\n') + 1;
    znak.kolumna = indeks - przed.lastIndexOf(u'\n');
    return znak;
}

} // namespace

QString ZnakSpozaSzyfru::opis() const
{
    const QString kodTekstem = QString::number(uint(kod), 16).toUpper().rightJustified(4, u'0');
    const QString ktory = QChar::isPrint(kod) && !QChar::isSpace(kod)
        ? QStringLiteral("„%1” (U+%2)").arg(QString::fromUcs4(&kod, 1), kodTekstem)
        : QStringLiteral("U+%1").arg(kodTekstem);
    return QStringLiteral("Znak spoza szyfru %1 w wierszu %2, kolumnie %3.").arg(ktory).arg(wiersz).arg(kolumna);
}

WynikSzyfrowania SzyfrujTekst(QStringView jawny)
{
    QByteArray szyfr(jawny.size(), Qt::Uninitialized);
    char *wyjscie = szyfr.data();
    const char16_t *znaki = jawny.utf16();
    for (qsizetype i = 0; i < jawny.size(); ++i) {
        const char16_t znak = znaki[i];
        const char kod = znak < kZakresJawny ? kSzyfrowanie[znak] : 0;
        if (kod == 0)
            return {{}, znakSpozaSzyfru(jawny, i)};
        wyjscie[i] = kod;
    }
    return {szyfr, std::nullopt};
}

QString OdszyfrujTekst(QByteArrayView szyfr, qsizetype *pominiete)
{
    QString jawny(szyfr.size(), Qt::Uninitialized);
    QChar *wyjscie = jawny.data();
    qsizetype dlugosc = 0;
    qsizetype uszkodzone = 0;
    for (const char bajt : szyfr) {
        const char16_t znak = kOdszyfrowanie[std::uint8_t(bajt)];
        wyjscie[dlugosc] = QChar(znak);
        const bool znakTekstu = znak != kPomin && znak != kUszkodzony;
        dlugosc += znakTekstu;
        uszkodzone += znak == kUszkodzony;
    }
    jawny.truncate(dlugosc);
    if (pominiete)
        *pominiete = uszkodzone;
    return jawny;
}

QString Zakoduj(const QString &tekst)
{
    const WynikSzyfrowania wynik = SzyfrujTekst(tekst);
    return wynik ? QString::fromLatin1(wynik.szyfr) : wynik.blad->opis();
}
