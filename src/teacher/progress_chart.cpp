/*
 * Builds a Qt Charts QChart of one player's progress over a date axis: a line of the learning
 * sub-level against a left axis, and the share of wins as a dashed line with dots against a right
 * axis. The points come from skutecznoscWCzasie and przebiegPodpoziomu, and dodajPunkty turns
 * their seconds into the milliseconds that QDateTimeAxis reads. tytulWykresu supplies the title,
 * both here and in the overview table, the window and the reports.
 */
#include "teacher/progress_chart.h"

#include "players/history_series.h"
#include "teacher/figures_text.h"

#include <QChart>
#include <QDateTime>
#include <QDateTimeAxis>
#include <QLegendMarker>
#include <QLineSeries>
#include <QScatterSeries>
#include <QValueAxis>

#include <algorithm>

namespace {

const QColor kKolorPodpoziomu(0x2b, 0x5c, 0x9e);
const QColor kKolorWygranych(0xd9, 0x7a, 0x1c);

void dodajPunkty(QXYSeries *seria, const std::vector<PunktWykresu> &punkty)
{
    // czas is in seconds, but the date axis counts milliseconds since the epoch, hence the factor
    // of 1000.
    for (const PunktWykresu &p : punkty)
        seria->append(double(p.czas) * 1000.0, p.wartosc);
}

QValueAxis *osWartosci(const QString &tytul, double maks, int podzialki, const QColor &kolor)
{
    // The axis has no parent until the chart's addAxis takes it over.
    auto *os = new QValueAxis;
    os->setRange(0, maks);
    os->setTickCount(podzialki);
    os->setLabelFormat(QStringLiteral("%d"));
    os->setTitleText(tytul);
    os->setTitleFont(czcionkaRaportu(8));
    os->setLabelsFont(czcionkaRaportu(8));
    os->setLabelsColor(kolor);
    os->setTitleBrush(kolor);
    return os;
}

} // namespace

QString tytulWykresu(const CwiczenieKlasy &cwiczenie)
{
    // An empty id stands for all exercises together; the window and the reports pass a default
    // exercise for the combined chart.
    if (cwiczenie.id.isEmpty())
        return QStringLiteral("Wszystkie ćwiczenia");
    return QStringLiteral("%1. %2").arg(cwiczenie.numer).arg(cwiczenie.nazwa);
}

QChart *utworzWykresPostepu(const GraczKlasy &gracz, const CwiczenieKlasy &cwiczenie, OkresHistorii okres,
                            qint64 teraz)
{
    const qint64 od = poczatekOkresu(okres, teraz);
    auto *wykres = new QChart;
    wykres->setTitleFont(czcionkaRaportu(10, true));
    wykres->legend()->setFont(czcionkaRaportu(8));
    wykres->legend()->setAlignment(Qt::AlignBottom);
    wykres->setBackgroundRoundness(0);
    wykres->setMargins(QMargins(4, 4, 4, 4));

    // Short periods by day; the whole history, which may span a year, by week.
    const bool tygodniami = okres == OkresHistorii::Wszystko;
    const std::vector<PunktWykresu> wygrane = skutecznoscWCzasie(gracz.wpisy, cwiczenie.id, od, tygodniami);
    const std::vector<PunktWykresu> podpoziom =
        cwiczenie.id.isEmpty() ? std::vector<PunktWykresu>{} : przebiegPodpoziomu(gracz.wpisy, cwiczenie.id, od);
    // An empty grid alone would look like a fault.
    const bool bezGier = wygrane.empty() && podpoziom.empty();
    wykres->setTitle(tytulWykresu(cwiczenie) + (bezGier ? QStringLiteral(": brak gier w tym okresie") : QString()));

    auto *osCzasu = new QDateTimeAxis;
    osCzasu->setFormat(QStringLiteral("dd.MM"));
    osCzasu->setLabelsFont(czcionkaRaportu(8));
    osCzasu->setTickCount(6);
    qint64 poczatek = od;
    // Over the whole history the axis starts at the earliest point, but never later than a week
    // before teraz. For example, with a first point three days ago, the axis still spans seven
    // days.
    if (okres == OkresHistorii::Wszystko) {
        poczatek = teraz - 7 * 24 * 3600;
        for (const auto *seria : {&wygrane, &podpoziom}) {
            if (!seria->empty())
                poczatek = std::min(poczatek, seria->front().czas);
        }
    }
    osCzasu->setRange(QDateTime::fromSecsSinceEpoch(poczatek), QDateTime::fromSecsSinceEpoch(teraz));
    wykres->addAxis(osCzasu, Qt::AlignBottom);

    // Every third sub-level: ten labels would not fit the height of a printed chart.
    QValueAxis *osPodpoziomu = osWartosci(QStringLiteral("Podpoziom"), 9, 4, kKolorPodpoziomu);
    // Six ticks over 0–100 put a label every 20 %; on the left, four ticks over 0–9 fall at 0, 3,
    // 6 and 9.
    QValueAxis *osWygranych = osWartosci(QStringLiteral("Wygrane (%)"), 100, 6, kKolorWygranych);
    wykres->addAxis(osPodpoziomu, Qt::AlignLeft);
    wykres->addAxis(osWygranych, Qt::AlignRight);
    // In the combined view the left axis stays in the chart but is hidden, since no series is
    // attached to it.
    osPodpoziomu->setVisible(!cwiczenie.id.isEmpty());

    if (!podpoziom.empty()) {
        auto *seria = new QLineSeries;
        seria->setName(QStringLiteral("Podpoziom nauki"));
        seria->setPen(QPen(kKolorPodpoziomu, 2.5));
        dodajPunkty(seria, podpoziom);
        wykres->addSeries(seria);
        seria->attachAxis(osCzasu);
        seria->attachAxis(osPodpoziomu);
    }
    // The wins series are added even when they have no points, so both axes and the legend entry
    // are always present.
    auto *linia = new QLineSeries;
    linia->setName(tygodniami ? QStringLiteral("Wygrane w tygodniu (%)") : QStringLiteral("Wygrane w dniu (%)"));
    linia->setPen(QPen(kKolorWygranych, 1.5, Qt::DashLine));
    dodajPunkty(linia, wygrane);
    auto *kropki = new QScatterSeries;
    kropki->setMarkerSize(6);
    kropki->setColor(kKolorWygranych);
    kropki->setBorderColor(kKolorWygranych);
    dodajPunkty(kropki, wygrane);
    for (QXYSeries *seria : {static_cast<QXYSeries *>(linia), static_cast<QXYSeries *>(kropki)}) {
        wykres->addSeries(seria);
        seria->attachAxis(osCzasu);
        seria->attachAxis(osWygranych);
    }
    // The dots repeat the line: one entry in the legend is enough.
    wykres->legend()->markers(kropki).first()->setVisible(false);
    return wykres;
}
