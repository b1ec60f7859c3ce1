/*
 * Turns a player's time-ordered history entries into chart data: a step line of one exercise's
 * learning sub-level, a win percentage per local day or week, and the exercise ids ordered by how
 * many results they have. Each function first drops the entries before `od` through odChwili,
 * which uses a binary search and so needs the entries sorted by `czas`. skutecznoscWCzasie gathers
 * entries into Przedzial buckets from przedzialChwili and closes a bucket when an entry falls at
 * or past its end.
 */
#include "players/history_series.h"

#include "content/exercise_record.h"
#include "players/history_summary.h"

#include <QDate>
#include <QDateTime>
#include <QHash>

#include <algorithm>
#include <optional>

namespace {

// The first result at or after `od` (the history is in time order).
std::span<const WpisHistorii> odChwili(std::span<const WpisHistorii> wpisy, qint64 od)
{
    // The comparison is strict, so an entry exactly at `od` is kept: for times 10, 20, 30 and od
    // 20 the result starts at 20.
    const auto poczatek = std::lower_bound(wpisy.begin(), wpisy.end(), od,
                                           [](const WpisHistorii &w, qint64 chwila) { return w.czas < chwila; });
    return wpisy.subspan(std::size_t(poczatek - wpisy.begin()));
}

// The local day or week holding the moment, as UTC seconds [poczatek, koniec).
struct Przedzial
{
    qint64 poczatek = 0;
    qint64 koniec = 0;
};

Przedzial przedzialChwili(qint64 czas, bool tygodniami)
{
    QDate dzien = QDateTime::fromSecsSinceEpoch(czas).date();
    // dayOfWeek runs from 1 for Monday to 7 for Sunday, so adding 1 - dayOfWeek goes back to
    // Monday; a Thursday (4) moves back 3 days.
    if (tygodniami)
        dzien = dzien.addDays(1 - dzien.dayOfWeek());
    // The end is the start of the following day rather than start + 86400 s, so a day or week
    // crossing a clock change keeps its real length.
    return {dzien.startOfDay().toSecsSinceEpoch(), dzien.addDays(tygodniami ? 7 : 1).startOfDay().toSecsSinceEpoch()};
}

} // namespace

std::vector<PunktWykresu> przebiegPodpoziomu(std::span<const WpisHistorii> wpisy, const QString &cwiczenie, qint64 od)
{
    std::vector<PunktWykresu> punkty;
    // A step: the level held up to the moment, then the new one.
    const auto przejdz = [&](qint64 czas, double wartosc) {
        // An unchanged value adds nothing; a change at a later time first adds the old value at
        // that time, so the line runs flat and then steps up. From (100, 2), a result at 200
        // moving 2 to 3 skips przejdz(200, 2) and adds (200, 2) and (200, 3).
        if (!punkty.empty() && punkty.back().wartosc == wartosc)
            return;
        if (!punkty.empty() && punkty.back().czas != czas)
            punkty.push_back({czas, punkty.back().wartosc});
        punkty.push_back({czas, wartosc});
    };
    const std::optional<IdCwiczenia> szukane = IdCwiczenia::zTekstu(cwiczenie);
    if (!szukane)
        return punkty;
    qint64 ostatni = 0;
    for (const WpisHistorii &wpis : odChwili(wpisy, od)) {
        if (wpis.poziom != kPoziomNauki || wpis.cwiczenie != *szukane)
            continue;
        // Only the first entry's before-value normally adds a point, since later ones equal the
        // level already drawn.
        przejdz(wpis.czas, wpis.podpoziomPrzed);
        przejdz(wpis.czas, wpis.podpoziomPo);
        ostatni = wpis.czas;
    }
    // Extends the held level up to the last learning result, which may come after the last change.
    if (!punkty.empty() && punkty.back().czas < ostatni)
        punkty.push_back({ostatni, punkty.back().wartosc});
    return punkty;
}

std::vector<PunktWykresu> skutecznoscWCzasie(std::span<const WpisHistorii> wpisy, const QString &cwiczenie, qint64 od,
                                             bool tygodniami)
{
    std::vector<PunktWykresu> punkty;
    const std::optional<IdCwiczenia> szukane = IdCwiczenia::zTekstu(cwiczenie);
    if (!szukane)
        return punkty;
    // The default Przedzial ends at 0, so the first entry opens a bucket, and the zamknij call it
    // triggers adds nothing because gry is still 0.
    Przedzial przedzial;
    int gry = 0;
    int wygrane = 0;
    const auto zamknij = [&] {
        if (gry > 0)
            punkty.push_back({przedzial.poczatek, double(procentWygranych(wygrane, gry))});
        gry = 0;
        wygrane = 0;
    };
    for (const WpisHistorii &wpis : odChwili(wpisy, od)) {
        // With `cwiczenie` empty the exercise filter is skipped.
        if (!cwiczenie.isEmpty() && wpis.cwiczenie != *szukane)
            continue;
        if (wpis.czas >= przedzial.koniec) {
            zamknij();
            przedzial = przedzialChwili(wpis.czas, tygodniami);
        }
        ++gry;
        // A result of 0 counts as a win, as in podsumowanieCwiczenia.
        wygrane += wpis.wynik == 0 ? 1 : 0;
    }
    // The last open bucket is only closed here.
    zamknij();
    return punkty;
}

QStringList cwiczeniaZWynikami(std::span<const WpisHistorii> wpisy, qint64 od)
{
    QHash<IdCwiczenia, int> ileWedlugId;
    for (const WpisHistorii &wpis : odChwili(wpisy, od))
        ++ileWedlugId[wpis.cwiczenie];
    QHash<QString, int> ile;
    for (auto it = ileWedlugId.constBegin(); it != ileWedlugId.constEnd(); ++it)
        ile.insert(it.key().tekst(), it.value());
    QStringList ids = ile.keys();
    std::sort(ids.begin(), ids.end(), [&](const QString &a, const QString &b) {
        // More results come first, and equal counts go by id text: counts {"03": 5, "01": 5, "02":
        // 7} give 02, 01, 03.
        return ile.value(a) != ile.value(b) ? ile.value(a) > ile.value(b) : a < b;
    });
    return ids;
}
