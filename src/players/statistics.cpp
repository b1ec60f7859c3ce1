/*
 * Builds the statistics notebook page as one HTML string: a fixed style block, then either a
 * per-level table of tries, wins and percentage or the learning table with trophy pictures. Each
 * table writes only the sixteen rows in the scroll window but totals all rows. The file also
 * derives the learning gauges' widths and trophy names from the current exercise's counters and
 * thresholds. It reads or sets the active player's stored statistics level in a list kept parallel
 * to idGraczy.
 */
#include "players/statistics.h"

#include "platform/text_helpers.h"

#include <QFileInfo>
#include <QLocale>

#include <algorithm>
#include <cmath>

namespace {

// The style block every page starts with, in its three parts.
const QString kStyl1 = QStringLiteral(
    "<style> table { border-collapse: collapse; font-family: verdana; width: 328px; } tr th { border: 1px solid "
    "#bfd2f2; padding: 2px; background: #8da4cb; color: #fff; } ");
const QString kStyl2 = QStringLiteral(
    "tr td { border-bottom: 1px solid #bfd2f2; padding: 3px 2px 3px 2px; border-right: 1px solid #bfd2f2; "
    "border-left: 1px solid #bfd2f2; } td .even { position: absolute; top: -11px; left: 13px; } ");
const QString kStyl3 = QStringLiteral(
    "td .odd { position: absolute; top: -11px; left: -17px; } td.wynik { color: #b51b21; font-size: 1.2em; "
    "font-weight: bold; }</style>");

const QString kWiersz = QStringLiteral("<tr style=\"font-size: 11px\">");
const QString kKomorka = QStringLiteral("<td style=\"text-align: center;\">");
const QString kKomorkaWyniku = QStringLiteral("<td class=\"wynik\" style=\"text-align: center;\">");
const QString kKomorkaOgolem =
    QStringLiteral("<td style=\"text-align: right; font-weight: bold; background: #8da4cb; color: #fff;\">");

// Callers pass proby != 0 as pokaz, so an exercise never tried shows blank cells rather than 0,
// even for its wins.
QString liczbaLubNic(int wartosc, bool pokaz)
{
    return pokaz ? QString::number(wartosc) : QString();
}

// The <img> of the trophy of sub-level podpoziom, or nothing when its
// picture is not installed.
QString obrazekPucharu(int podpoziom, const QString &folderWzgledny, const QString &folder)
{
    // Sub-levels are 0-based but the files are numbered from 1 with two digits: sub-level 0 gives
    // p01.png, sub-level 9 gives p10.png.
    const QString plik = u'p' + DopelnijZLewej(QString::number(podpoziom + 1), u'0', 2) + QStringLiteral(".png");
    // The existence test uses the absolute folder, while the src written into the page uses the
    // relative one.
    if (!QFileInfo::exists(folder + plik))
        return {};
    return QStringLiteral("<img src=\"") + folderWzgledny + plik + QStringLiteral("\" />");
}

struct Sumy
{
    int proby = 0;
    int wygrane = 0;
};

// Sums one level's tries and wins over every record, ignoring the scroll window, so the totals row
// stays the same while scrolling.
Sumy sumy(const std::vector<TCwiczenie> &cwiczenia, int poziom)
{
    Sumy wynik;
    for (const TCwiczenie &cw : cwiczenia) {
        wynik.proby += cw.postepProby[std::size_t(poziom)];
        wynik.wygrane += cw.postepWygrane[std::size_t(poziom)];
    }
    return wynik;
}

// Rows are 1-based: with pozycja 0 rows 1 to 16 are written, with pozycja 3 rows 4 to 19.
bool widoczny(int wiersz, int pozycja)
{
    return wiersz >= pozycja + 1 && wiersz <= pozycja + kWierszeNotatnika;
}

// A header row with exercise, tries, successes and percent columns, the visible rows, then a
// totals row; percent cells stay empty for no tries because tekstProcentu returns empty then.
QString tabelaPoziomu(const std::vector<TCwiczenie> &cwiczenia, int poziom, int pozycja, const TTekstyPanelu &teksty)
{
    const std::size_t l = std::size_t(poziom);
    QString html = QStringLiteral("<tr style=\"font-size: 11px;\"><th style=\"text-align: left;\">")
                   + teksty.STATY_CWICZENIE + QStringLiteral("</th><th style=\"width: 50px;\">") + teksty.STATY_PROBY
                   + QStringLiteral("</th><th style=\"width: 55px;\">") + teksty.STATY_SUKCESY
                   + QStringLiteral("</th><th style=\"width: 70px;\">") + teksty.STATY_PROCENT
                   + QStringLiteral("</th></tr>");
    for (std::size_t i = 0; i < cwiczenia.size(); ++i) {
        if (!widoczny(int(i) + 1, pozycja))
            continue;
        const TCwiczenie &cw = cwiczenia[i];
        const int proby = cw.postepProby[l];
        const int wygrane = cw.postepWygrane[l];
        html += kWiersz + QStringLiteral("<td>") + cw.nazwa + QStringLiteral("</td>") + kKomorka
                + liczbaLubNic(proby, proby != 0) + QStringLiteral("</td>") + kKomorka
                + liczbaLubNic(wygrane, proby != 0) + QStringLiteral("</td>") + kKomorka + tekstProcentu(wygrane, proby)
                + QStringLiteral("</td></tr>");
    }
    const Sumy razem = sumy(cwiczenia, poziom);
    html += kWiersz + kKomorkaOgolem + teksty.STATY_OGOLEM + QStringLiteral(":</td>") + kKomorkaWyniku
            + liczbaLubNic(razem.proby, razem.proby != 0) + QStringLiteral("</td>") + kKomorkaWyniku
            + liczbaLubNic(razem.wygrane, razem.proby != 0) + QStringLiteral("</td>") + kKomorkaWyniku
            + tekstProcentu(razem.wygrane, razem.proby) + QStringLiteral("</td></tr>");
    return html;
}

// Same layout as tabelaPoziomu, but the second column holds the sub-level trophy and there is no
// percent column.
QString tabelaNauki(const std::vector<TCwiczenie> &cwiczenia, int pozycja, const TTekstyPanelu &teksty,
                    const QString &folderWzgledny, const QString &folder)
{
    const std::size_t l = std::size_t(kPoziomNauki);
    QString html = QStringLiteral("<tr style=\"font-size: 11px;\"><th style=\"text-align: left\">")
                   + teksty.STATY_CWICZENIE + QStringLiteral("</th><th style=\"width: 65px;\">") + teksty.STATY_POZIOM
                   + QStringLiteral("</th><th style=\"width: 50px;\">") + teksty.STATY_PROBY
                   + QStringLiteral("</th><th style=\"width: 55px;\">") + teksty.STATY_SUKCESY
                   + QStringLiteral("</th></tr>");
    int sumaPodpoziomow = 0;
    int cwiczeniaZProbami = 0;
    // The loop visits every record before the visibility test, so the average trophy does not
    // depend on scrolling.
    for (std::size_t i = 0; i < cwiczenia.size(); ++i) {
        const TCwiczenie &cw = cwiczenia[i];
        const int proby = cw.postepProby[l];
        // The average adds every row's sub-level but divides by the rows with runs.
        sumaPodpoziomow += cw.postepTN;
        if (proby != 0)
            ++cwiczeniaZProbami;
        const int wiersz = int(i) + 1;
        if (!widoczny(wiersz, pozycja))
            continue;
        // Odd and even rows set their trophies at two offsets.
        const QString klasa = wiersz % 2 == 1 ? QStringLiteral("odd") : QStringLiteral("even");
        // Only exercises tried at the learning level get a trophy; an untried one gets an empty
        // cell.
        const QString puchar = proby != 0 ? obrazekPucharu(cw.postepTN, folderWzgledny, folder) : QString();
        html += kWiersz + QStringLiteral("<td>") + cw.nazwa + QStringLiteral("</td>") + kKomorka
                + QStringLiteral("<div style=\"position: relative;\"><div class=\"") + klasa + QStringLiteral("\">")
                + puchar + QStringLiteral("</div></div></td>") + kKomorka + liczbaLubNic(proby, proby != 0)
                + QStringLiteral("</td>") + kKomorka + liczbaLubNic(cw.postepWygrane[l], proby != 0)
                + QStringLiteral("</td></tr>");
    }
    // Integer division truncates: sub-levels 3, 4 and 0 with two of those exercises tried give 7 /
    // 2 = 3, the p04.png trophy. With none tried the cell stays empty and no division happens.
    const QString sredniPuchar = cwiczeniaZProbami != 0
                                     ? obrazekPucharu(sumaPodpoziomow / cwiczeniaZProbami, folderWzgledny, folder)
                                     : QString();
    const Sumy razem = sumy(cwiczenia, kPoziomNauki);
    html += kWiersz + kKomorkaOgolem + teksty.STATY_OGOLEM + QStringLiteral(":</td>") + kKomorka
            + QStringLiteral("<div style=\"position: relative;\"><div style=\"position: absolute; top: -11px; "
                             "left: -2px;\">")
            + sredniPuchar + QStringLiteral("</div></div></td>") + kKomorkaWyniku
            + liczbaLubNic(razem.proby, razem.proby != 0) + QStringLiteral("</td>") + kKomorkaWyniku
            + liczbaLubNic(razem.wygrane, razem.proby != 0) + QStringLiteral("</td></tr>");
    return html;
}

// floor(licznik / prog × 172), kept within the battery. A threshold of 0
// would divide by zero: the gauge then does not move (0 is returned).
int wypelnienie(int licznik, int prog)
{
    if (prog <= 0)
        return 0;
    // The product is taken in 64 bits so a large counter cannot overflow int. For example, 3 wins
    // against a threshold of 5 give 3 × 172 / 5 = 103 pixels, and 7 of 5 give 240, clamped to 172.
    const qint64 piksele = qint64(licznik) * kSzerokoscBaterii / prog;
    return int(std::clamp<qint64>(piksele, 0, kSzerokoscBaterii));
}

} // namespace

QString StronaStatystyk(const std::vector<TCwiczenie> &cwiczenia, int poziom, int pozycjaPrzewijania,
                        const TTekstyPanelu &teksty, const QString &folderJezykowWzgledny,
                        const QString &folderJezykow)
{
    // A level poprawnyPoziom rejects is shown as level 0; only kPoziomNauki selects the learning
    // table.
    const int l = poprawnyPoziom(poziom) ? poziom : 0;
    QString html = kStyl1 + kStyl2 + kStyl3 + QStringLiteral("<table>");
    if (l == kPoziomNauki)
        html += tabelaNauki(cwiczenia, pozycjaPrzewijania, teksty, folderJezykowWzgledny, folderJezykow);
    else
        html += tabelaPoziomu(cwiczenia, l, pozycjaPrzewijania, teksty);
    return html + QStringLiteral("</table>");
}

QString tekstProcentu(int wygrane, int proby)
{
    if (proby == 0)
        return {};
    // Rounds to tenths by adding 0.5 and truncating: 1 of 16 is 6.25 %, 62.5 + 0.5 = 63, shown as
    // 6.3; 2 of 3 gives 666.67 + 0.5, truncated to 667, shown as 66.7.
    const double dziesiate = std::trunc(double(wygrane) / proby * 100.0 * 10.0 + 0.5);
    // Shortest plain form: 50 stays "50", 66.7 never becomes 66.70.
    QString liczba = QString::number(dziesiate / 10.0, 'f', QLocale::FloatingPointShortest);
    // QString::number always writes a dot, so it is swapped for the current locale's separator.
    liczba.replace(u'.', QLocale().decimalPoint());
    return liczba + QStringLiteral(" %");
}

// For example, 20 rows give a maximum of 4, so pozycja 4 shows rows 5 to 20; 10 rows give 0.
int maksimumPrzewijania(int wierszy)
{
    return std::max(0, wierszy - kWierszeNotatnika);
}

StanBaterii ustawieniaBaterii(const TCwiczenie &cwiczenie)
{
    StanBaterii stan;
    // Outside the learning level the defaults stand: empty picture names, good battery 0, bad
    // cover full.
    if (cwiczenie.poziom != kPoziomNauki)
        return stan;
    // Clamping keeps an out-of-range stored sub-level inside the threshold arrays.
    const int s = std::clamp(cwiczenie.postepTN, 0, kPodpoziomyNauki - 1);
    const std::size_t i = std::size_t(s);
    // At s = 2 the names are pPucharBad2, pPucharGood4 and pPuchar3: the good picture's number is
    // one above the main trophy's, the bad one's one below it.
    stan.pucharMalyZly = QStringLiteral("pPucharBad") + QString::number(s);
    // At the top sub-level there is nothing above: the good side shows the 0 picture.
    stan.pucharMalyDobry =
        QStringLiteral("pPucharGood") + QString::number(s == kPodpoziomyNauki - 1 ? 0 : s + 2);
    stan.puchar = QStringLiteral("pPuchar") + QString::number(s + 1);
    // A sub-level whose threshold is 0 leaves that gauge still (good empty,
    // bad cover full) rather than dividing by zero.
    stan.szerokoscDobrej = wypelnienie(cwiczenie.liczbaWinTN, cwiczenie.probyUpTN[i]);
    // The bad battery is shown by narrowing a cover over it: 2 losses against a threshold of 4
    // fill 86 pixels, leaving a cover 86 wide.
    stan.szerokoscOkladkiZlej = kSzerokoscBaterii - wypelnienie(cwiczenie.liczbaLostTN, cwiczenie.probyDownTN[i]);
    return stan;
}

int poziomStatystyk(const TGracze &gracze)
{
    // The statistics level list runs parallel to idGraczy, so the active player's index in one is
    // used in the other.
    const qsizetype indeks = gracze.idGraczy.indexOf(gracze.aktywnyGracz);
    if (indeks < 0)
        return 0;
    bool liczba = false;
    // value() gives an empty string past the list's end, which fails toInt and so yields 0.
    const int poziom = gracze.statyPoziomyGraczy.value(indeks).toInt(&liczba);
    // A hand-edited level outside the five pages shows the first one.
    return liczba && poprawnyPoziom(poziom) ? poziom : 0;
}

void ZmienPoziomStatystyk(TGracze &gracze, int poziom)
{
    const qsizetype indeks = gracze.idGraczy.indexOf(gracze.aktywnyGracz);
    // An index past the list leaves it unchanged; poziomStatystyk maps any invalid stored value to
    // 0 when it is read back.
    if (indeks >= 0 && indeks < gracze.statyPoziomyGraczy.size())
        gracze.statyPoziomyGraczy[indeks] = QString::number(poziom);
}
