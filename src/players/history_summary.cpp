/*
 * Builds the Polish one-line summary of one exercise's results, with helpers for noun forms after
 * numbers, rounded win percentages and durations of learning and play. podsumowanieCwiczenia walks
 * the entries once, adding up wins and seconds and noting the first and last learning-level
 * entries. It then joins the sub-level change, the game count, the win share and the total time.
 */
#include "players/history_summary.h"

#include "content/exercise_record.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr qint64 kDzien = 24 * 3600;

// How long the learning took, in days under two weeks, else in weeks.
QString okresNauki(qint64 sekundy)
{
    // Rounds up to whole days, with at least one: 90000 s gives (90000 + 86399) / 86400 = 2 days,
    // and 0 s gives 1 day.
    const int dni = std::max(1, int((sekundy + kDzien - 1) / kDzien));
    if (dni < 14)
        return liczebnik(dni, QStringLiteral("dzień"), QStringLiteral("dni"), QStringLiteral("dni"));
    // Rounds to the nearest week: 20 days is 2.86, so 3 weeks.
    const int tygodnie = int(std::lround(dni / 7.0));
    return liczebnik(tygodnie, QStringLiteral("tydzień"), QStringLiteral("tygodnie"), QStringLiteral("tygodni"));
}

QString czasGry(qint64 sekundy)
{
    // Rounds to the nearest minute: 89 s gives 1 min, and 20 s gives 0, which the max below raises
    // to 1 because some time was played.
    const qint64 minuty = (sekundy + 30) / 60;
    if (minuty < 60)
        return QStringLiteral("%1 min").arg(std::max<qint64>(minuty, sekundy > 0 ? 1 : 0));
    return QStringLiteral("%1 godz. %2 min").arg(minuty / 60).arg(minuty % 60);
}

} // namespace

QString liczebnik(int liczba, const QString &jeden, const QString &kilka, const QString &wiele)
{
    const int jednosci = liczba % 10;
    const int dziesiatki = liczba % 100 / 10;
    // Only exactly 1 takes the singular; endings 2 to 4 outside 12 to 14 take `kilka`, so 22 gives
    // kilka, while 12, 21 and 0 give wiele.
    const QString &forma = liczba == 1                                          ? jeden
                           : jednosci >= 2 && jednosci <= 4 && dziesiatki != 1 ? kilka
                                                                                : wiele;
    return QString::number(liczba) + u' ' + forma;
}

int procentWygranych(int wygrane, int gry)
{
    if (gry <= 0)
        return -1;
    // Equals round(100 * wygrane / gry) half up: 1 of 8 gives (200 + 8) / 16 = 13, and 2 of 3
    // gives 403 / 6 = 67. qint64 keeps wygrane * 200 from overflowing int.
    return int((qint64(wygrane) * 200 + gry) / (qint64(gry) * 2));
}

QString podsumowanieCwiczenia(std::span<const WpisHistorii> wpisy)
{
    if (wpisy.empty())
        return {};
    int wygrane = 0;
    qint64 sekundy = 0;
    const WpisHistorii *pierwszaNauka = nullptr;
    const WpisHistorii *ostatniaNauka = nullptr;
    for (const WpisHistorii &wpis : wpisy) {
        wygrane += wpis.wynik == 0 ? 1 : 0;
        sekundy += wpis.sekundy;
        if (wpis.poziom == kPoziomNauki) {
            if (!pierwszaNauka)
                pierwszaNauka = &wpis;
            ostatniaNauka = &wpis;
        }
    }
    const int gry = int(wpisy.size());
    QString tekst;
    if (pierwszaNauka) {
        const int przed = pierwszaNauka->podpoziomPrzed;
        // The change spans from the first learning entry's before-value to the last one's
        // after-value, so the moves in between are not listed.
        const int po = ostatniaNauka->podpoziomPo;
        tekst = przed == po ? QStringLiteral("Podpoziom %1 bez zmian; ").arg(po)
                            : QStringLiteral("Podpoziom %1 → %2 w %3; ")
                                  .arg(przed)
                                  .arg(po)
                                  .arg(okresNauki(ostatniaNauka->czas - pierwszaNauka->czas));
    }
    const int procent = procentWygranych(wygrane, gry);
    const QString gier = liczebnik(gry, QStringLiteral("gra"), QStringLiteral("gry"), QStringLiteral("gier"));
    tekst += QStringLiteral("%1, %2 % wygranych, łącznie %3.").arg(gier).arg(procent).arg(czasGry(sekundy));
    // Without learning entries the text begins with the lowercase noun form, so its first letter
    // is raised here.
    tekst[0] = tekst[0].toUpper();
    return tekst;
}
