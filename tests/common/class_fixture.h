#pragma once

#include "players/class_history.h"

#include <QString>
#include <QtGlobal>

#include <vector>

#include <ctime>

// A small class with a known history, for the overview, the summaries and
// the exports.

// Tuesday 2025-03-11 12:00 UTC.
inline constexpr qint64 kNow = 1741694400;
inline constexpr qint64 kDay = 86400;

inline WpisHistorii row(qint64 ago, const char *exercise, int level, int before, int after, int result,
                       int seconds = 30)
{
    return {kNow - ago, *IdCwiczenia::zBajtow(exercise), qint32(seconds), qint8(level), qint8(before), qint8(after),
            qint8(result)};
}

// Three offered exercises and one the catalogue does not offer.
inline std::vector<TCwiczenie> catalogue()
{
    std::vector<TCwiczenie> records(4);
    const char *ids[] = {"01", "05", "07", "12"};
    const int numbers[] = {1, 0, 7, 12};
    const char16_t *names[] = {u"Pary", u"", u"Światła", u"Słowa"};
    for (std::size_t i = 0; i < records.size(); ++i) {
        records[i].id = QString::fromLatin1(ids[i]);
        records[i].numer = numbers[i];
        records[i].nazwa = QString::fromUtf16(names[i]);
    }
    return records;
}

// Ola trained Światła at the learning level for weeks, played Pary at the
// easy level and once an exercise no longer offered; Jan trained Światła
// today and Słowa long ago, before the history was kept.
inline Klasa fixtureClass()
{
    Klasa klasa;
    klasa.cwiczenia = cwiczeniaKlasy(catalogue());
    GraczKlasy ola{QStringLiteral("000"), QStringLiteral("Ola"),
                   {row(40 * kDay, "07", 4, 2, 3, 0), row(10 * kDay, "01", 0, 0, 0, 2), row(3 * kDay, "07", 4, 3, 3, 2),
                    row(2 * kDay, "07", 4, 3, 4, 0), row(kDay, "01", 0, 0, 0, 0), row(kDay, "05", 0, 0, 0, 0)},
                   {{QStringLiteral("07"), 4}}};
    GraczKlasy jan{QStringLiteral("001"), QStringLiteral("Jan"),
                   {row(kDay, "07", 4, 5, 5, 1), row(3600, "07", 4, 5, 5, 0)},
                   {{QStringLiteral("07"), 5}, {QStringLiteral("12"), 2}}};
    klasa.gracze = {ola, jan};
    return klasa;
}


// Central European time while it lives, written out so that no time-zone
// files are needed: local days and dates come out the same on any machine.
class CentralEuropeanTime
{
public:
    CentralEuropeanTime()
        : m_old(qgetenv("TZ"))
        , m_had(qEnvironmentVariableIsSet("TZ"))
    {
        qputenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3");
        ::tzset();
    }
    ~CentralEuropeanTime()
    {
        if (m_had)
            qputenv("TZ", m_old);
        else
            qunsetenv("TZ");
        ::tzset();
    }
    CentralEuropeanTime(const CentralEuropeanTime &) = delete;
    CentralEuropeanTime &operator=(const CentralEuropeanTime &) = delete;

private:
    QByteArray m_old;
    bool m_had;
};
