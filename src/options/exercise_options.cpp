/*
 * Moves exercise option values between the exercise record and the options movie, and checks what
 * comes back. Option index n links `opcje`, the sub-level columns in valuesTN and wartosciGracza.
 * ListaWartosciOpcji builds a ";"-terminated list from current values or from one column, and
 * zgodnePresety compares that list with every column. The argument builders feed the movie, and
 * its reply goes through wartosciZOdpowiedzi. ZapiszWartosciZPanelu then splits the reply and
 * stores each item that poprawnaWartoscOpcji accepts.
 */
#include "options/exercise_options.h"

#include "content/option_scaling.h"

#include <QRegularExpression>

namespace {

constexpr int kTypLiczba = 1;
constexpr int kTypWyborPierwszy = 2;
constexpr int kTypWyborOstatni = 4;
constexpr int kTypSiatka = 13;
constexpr int kTypLimitCzasu = 16;
// Values of kinds without a rule of their own: long enough for any time or
// text an exercise uses, short enough to keep a progress file small.
constexpr int kNajdluzszaWartosc = 100;

QString zNawiasamiJakoKody(QString tekst)
{
    // The replacements contain no brackets, so the order of the two steps does not matter: "a<b>"
    // becomes "a&#60;b&#62;".
    return tekst.replace(u'<', QStringLiteral("&#60;")).replace(u'>', QStringLiteral("&#62;"));
}

bool drukowalna(const QString &wartosc)
{
    // ";" ends each item of the value list, so such a value would read back as two items.
    if (wartosc.contains(u';'))
        return false;
    for (const QChar znak : wartosc) {
        // Other_Control covers tabs and newlines. U+2028 and U+2029 belong to other categories and
        // are tested by name.
        if (znak.category() == QChar::Other_Control || znak == QChar::LineSeparator
            || znak == QChar::ParagraphSeparator)
            return false;
    }
    return true;
}

bool liczbaNaKroku(const TOpcja &opcja, const QString &wartosc)
{
    // At most nine digits with an optional minus, and no plus sign or spaces, so the value stays
    // under kGranica.
    static const QRegularExpression calkowita(QStringLiteral("^-?[0-9]{1,9}$"));
    bool okMin = false;
    bool okMax = false;
    const qint64 min = opcja.min.trimmed().toLongLong(&okMin);
    const qint64 max = opcja.max.trimmed().toLongLong(&okMax);
    // Ranges of the definitions stay far below a billion; beyond that the
    // step arithmetic could overflow.
    constexpr qint64 kGranica = 1000000000;
    // The bounds must parse after trimming. When min > max, no value can pass the range test
    // below.
    if (!calkowita.match(wartosc).hasMatch() || !okMin || !okMax || min < -kGranica || max > kGranica)
        return false;
    const qint64 v = wartosc.toLongLong();
    if (v < min || v > max)
        return false;
    // An unparsable skok gives 0 and falls into the any-whole-number case.
    const qint64 kroki = opcja.skok.trimmed().toLongLong();
    // The step is (max - min) / skok; a definition without a usable step
    // count takes any whole number of the range.
    if (kroki < 1 || kroki > kNajwiecejPunktowSiatki || max == min)
        return true;
    // Example: min 0, max 10 and skok 5 give steps of 2. For v = 4, 4*5 = 20 and 20 % 10 = 0, so
    // it is accepted. For v = 3, 15 % 10 = 5, so it is rejected. Because v >= min, the left side
    // is never negative.
    return ((v - min) * kroki) % (max - min) == 0;
}

bool punktSiatki(const TOpcja &opcja, const QString &wartosc)
{
    // The suffix is checked before rescaling, so a kind 16 value without its flag is refused
    // outright.
    if (opcja.typ == kTypLimitCzasu && !wartosc.endsWith(QStringLiteral("|0")) && !wartosc.endsWith(QStringLiteral("|1")))
        return false;
    // A value is a grid point only when rescaling returns the identical text. A value that cannot
    // be rescaled, or that moves, fails.
    const std::optional<QString> punkt = PrzeskalujWartosc(opcja.typ, opcja.max, opcja.min, opcja.skok, wartosc);
    return punkt && *punkt == wartosc;
}

bool wsrodWartosci(const TOpcja &opcja, const QString &wartosc)
{
    // The match is exact and case-sensitive. An empty value is refused even when `values` holds an
    // empty piece such as "a||b".
    return !wartosc.isEmpty() && opcja.values.split(u'|').contains(wartosc);
}

} // namespace

bool zmieniaSieWNieskonczonosci(int typ)
{
    // Kind 12 has no named constant of its own.
    return typ == 12 || typ == kTypLimitCzasu;
}

QString wartoscDlaFilmu(int typ, const QString &wartosc, bool czyNieskonczonosc)
{
    QString wynik = wartosc;
    // Only the last character changes, so "30|0" becomes "30|1".
    if (czyNieskonczonosc && zmieniaSieWNieskonczonosci(typ) && !wynik.isEmpty())
        wynik.back() = u'1';
    return wynik;
}

QString ListaWartosciOpcji(const TCwiczenie &cwiczenie, int zrodlo, bool czyNieskonczonosc)
{
    // Any source outside 0..kPodpoziomyNauki-1, not only -1, reads the current values.
    const bool zKolumny = zrodlo >= 0 && zrodlo < kPodpoziomyNauki;
    QString lista;
    for (int i = 0; i < int(cwiczenie.opcje.size()); ++i) {
        const TOpcja &opcja = cwiczenie.opcje[std::size_t(i)];
        if (opcja.typ == kTypUkryty)
            continue;
        // value(i) gives an empty string when the column is shorter, which adds an empty item ";".
        const QString wartosc = zKolumny ? cwiczenie.valuesTN[std::size_t(zrodlo)].value(i) : opcja.wartosc;
        lista += wartoscDlaFilmu(opcja.typ, wartosc, czyNieskonczonosc) + u';';
    }
    return lista;
}

std::array<bool, kPodpoziomyNauki> zgodnePresety(const TCwiczenie &cwiczenie, const QString &lista,
                                                 bool czyNieskonczonosc)
{
    std::array<bool, kPodpoziomyNauki> zgodne{};
    for (int p = 0; p < kPodpoziomyNauki; ++p)
        zgodne[std::size_t(p)] = ListaWartosciOpcji(cwiczenie, p, czyNieskonczonosc) == lista;
    return zgodne;
}

void ustawWartosciPresetu(TCwiczenie &cwiczenie, int podpoziom)
{
    // A sub-level out of range leaves every value as it is.
    if (podpoziom < 0 || podpoziom >= kPodpoziomyNauki)
        return;
    const QStringList &kolumna = cwiczenie.valuesTN[std::size_t(podpoziom)];
    // Hidden options are set too, and entries missing from the column make the value empty.
    for (int i = 0; i < int(cwiczenie.opcje.size()); ++i)
        cwiczenie.opcje[std::size_t(i)].wartosc = kolumna.value(i);
}

QString opisDlaPanelu(const QString &opis)
{
    const qsizetype krzyzyk = opis.indexOf(u'#');
    // Only the first "#" cuts: "a#b#c" gives "b#c".
    return zNawiasamiJakoKody(krzyzyk < 0 ? opis : opis.mid(krzyzyk + 1));
}

QStringList argumentyStartuPanelu(const TCwiczenie &cwiczenie, bool czyNieskonczonosc, const QString &kodEdycji)
{
    return {cwiczenie.nazwa, opisDlaPanelu(cwiczenie.opis), cwiczenie.id,
            czyNieskonczonosc ? QStringLiteral("1") : QStringLiteral("0"), kodEdycji};
}

QStringList argumentyOpcjiPanelu(const TOpcja &opcja, int poziom, bool czyNieskonczonosc)
{
    const QString zmienna = poziom == kPoziomUzytkownika ? QStringLiteral("1") : QString::number(opcja.access);
    return {wartoscDlaFilmu(opcja.typ, opcja.wartosc, czyNieskonczonosc),
            opcja.max,
            opcja.min,
            opcja.skok,
            zmienna,
            opcja.nazwa,
            zNawiasamiJakoKody(opcja.opis),
            opcja.values,
            QString::number(opcja.typ),
            QString::number(opcja.xpos),
            QString::number(opcja.ypos),
            opcja.key,
            opcja.kontrola};
}

QString wartosciZOdpowiedzi(const QString &odpowiedz)
{
    return QString(odpowiedz)
        .remove(QStringLiteral("<string>"), Qt::CaseInsensitive)
        .remove(QStringLiteral("</string>"), Qt::CaseInsensitive);
}

bool poprawnaWartoscOpcji(const TOpcja &opcja, const QString &wartosc)
{
    if (!drukowalna(wartosc))
        return false;
    if (opcja.typ == kTypLiczba)
        return liczbaNaKroku(opcja, wartosc);
    if (opcja.typ == kTypSiatka || opcja.typ == kTypLimitCzasu)
        return punktSiatki(opcja, wartosc);
    if (opcja.typ >= kTypWyborPierwszy && opcja.typ <= kTypWyborOstatni)
        return wsrodWartosci(opcja, wartosc);
    // For any other kind the value must be non-empty, at most 100 characters long, and have no
    // surrounding whitespace.
    return !wartosc.isEmpty() && wartosc.size() <= kNajdluzszaWartosc && wartosc == wartosc.trimmed();
}

void ZapiszWartosciZPanelu(TCwiczenie &cwiczenie, const QString &wartosci, bool czyNieskonczonosc)
{
    const QString tekst = wartosci.trimmed();
    // split always returns at least one element, so removeLast is safe. "5;a;" keeps "5" and "a",
    // "5;a" keeps only "5", and an empty text keeps nothing.
    QStringList elementy = tekst.split(u';');
    // Only items that a ";" ends count: what follows the last one is no item.
    elementy.removeLast();
    const int liczbaOpcji = int(cwiczenie.opcje.size());
    // The list grows so that index n is valid; it never shrinks.
    while (cwiczenie.wartosciGracza.size() < liczbaOpcji)
        cwiczenie.wartosciGracza.append(QString());
    const bool uzytkownika = cwiczenie.poziom == kPoziomUzytkownika;
    const bool znanyPoziom = poprawnyPoziom(cwiczenie.poziom);
    qsizetype i = 0;
    for (int n = 0; n < liczbaOpcji && i < elementy.size(); ++n) {
        const TOpcja &opcja = cwiczenie.opcje[std::size_t(n)];
        // Hidden options take no item, matching ListaWartosciOpcji, which leaves them out.
        if (opcja.typ == kTypUkryty)
            continue;
        const QString element = elementy[i++];
        if (opcja.typ > kTypUkryty)
            continue;
        const bool limitWylaczony = czyNieskonczonosc && zmieniaSieWNieskonczonosci(opcja.typ);
        // Below the user's level, the option needs a level that poprawnyPoziom accepts and an
        // `access` of exactly 1.
        const bool wolno = uzytkownika || (znanyPoziom && opcja.access == 1);
        if (!limitWylaczony && wolno && poprawnaWartoscOpcji(opcja, element))
            cwiczenie.wartosciGracza[n] = element;
    }
}
