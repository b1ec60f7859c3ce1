/*
 * Formats dates, percentages and sublevels for display, writing a dash where a value is absent,
 * and builds the Verdana report font.
 */
#include "teacher/figures_text.h"

#include <QDateTime>

QString tekstDaty(qint64 czas)
{
    // A time of zero or less counts as no date. Any other time is shown in local time as
    // day.month.year.
    return czas <= 0 ? QStringLiteral("–") : QDateTime::fromSecsSinceEpoch(czas).toString(QStringLiteral("dd.MM.yyyy"));
}

QString tekstProcentu(int procent)
{
    // Any negative value is treated as absent, not only -1.
    return procent < 0 ? QStringLiteral("–") : QStringLiteral("%1 %").arg(procent);
}

QString tekstPodpoziomu(int podpoziom)
{
    return podpoziom < 0 ? QStringLiteral("–") : QString::number(podpoziom);
}

QFont czcionkaRaportu(double punkty, bool gruba)
{
    QFont czcionka(QStringLiteral("Verdana"));
    czcionka.setPointSizeF(punkty);
    czcionka.setBold(gruba);
    return czcionka;
}
