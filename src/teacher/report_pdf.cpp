/*
 * Produces the two PDF reports as byte arrays. pdf() sets up a QPdfWriter on an in-memory buffer
 * with A4 pages and 18 mm margins, passes a StronyRaportu to a filling lambda, and returns the
 * bytes once the writer is gone. raportGraczaPdf writes a title, opiszGracza's table and
 * summaries, and up to kNajwiecejWykresow charts. raportKlasyPdf writes a per-exercise class table
 * and a table of player totals, then one page per player with opiszGracza and a single chart. Both
 * compute the period start once with poczatekOkresu and pass it down, so every table and chart
 * covers the same span.
 */
#include "teacher/report_pdf.h"

#include "players/class_overview.h"
#include "players/history_series.h"
#include "players/history_summary.h"
#include "teacher/figures_text.h"
#include "teacher/pdf_pages.h"
#include "teacher/progress_chart.h"

#include <QBuffer>
#include <QChart>
#include <QDateTime>
#include <QPageSize>
#include <QPdfWriter>

#include <memory>
#include <optional>

namespace {

// A parent reads a few charts; the summaries cover every exercise.
constexpr int kNajwiecejWykresow = 4;
// Chart height in points, since StronyRaportu sets the writer to 72 dpi.
constexpr double kWysokoscWykresu = 250;

const QStringList kNaglowkiGracza = {QStringLiteral("Ćwiczenie"), QStringLiteral("Gry"), QStringLiteral("Wygrane"),
                                     QStringLiteral("Podpoziom"), QStringLiteral("Ostatnio grane")};
// Five shares, one for each column of kNaglowkiGracza; together they sum to 7.4.
const std::vector<double> kSzerokosciGracza = {3.2, 0.8, 1, 1, 1.4};

QString opisOkresu(OkresHistorii okres, qint64 teraz)
{
    const qint64 od = poczatekOkresu(okres, teraz);
    QString tekst = QStringLiteral("Okres: ") + nazwaOkresu(okres);
    // When the period has no positive start, only its name and the report date are shown, with no
    // date range.
    if (od > 0)
        tekst += QStringLiteral(" (%1 – %2)").arg(tekstDaty(od), tekstDaty(teraz));
    return tekst + QStringLiteral(" · sporządzono ") + tekstDaty(teraz);
}

std::vector<WpisHistorii> wynikiCwiczenia(const GraczKlasy &gracz, const QString &id, qint64 od)
{
    std::vector<WpisHistorii> wyniki;
    // An id that does not parse matches nothing, so the result is an empty list.
    const std::optional<IdCwiczenia> szukane = IdCwiczenia::zTekstu(id);
    if (!szukane)
        return wyniki;
    for (const WpisHistorii &wpis : gracz.wpisy) {
        // Keeps only the entries from od onwards that belong to the requested exercise.
        if (wpis.czas >= od && wpis.cwiczenie == *szukane)
            wyniki.push_back(wpis);
    }
    return wyniki;
}

// The player's overview rows and summaries; the charts are the caller's.
void opiszGracza(StronyRaportu &strony, const Klasa &klasa, const GraczKlasy &gracz, qint64 od)
{
    // przegladGracza returns one cell per exercise in klasa.cwiczenia order, which the index i
    // relies on.
    const std::vector<KomorkaPrzegladu> wiersz = przegladGracza(klasa, gracz, od);
    std::vector<QStringList> wiersze;
    QStringList podsumowania;
    for (std::size_t i = 0; i < klasa.cwiczenia.size(); ++i) {
        const KomorkaPrzegladu &k = wiersz[i];
        // An exercise neither played nor trained in the period is left out of both the table and
        // the summaries.
        if (k.gry == 0 && k.podpoziom < 0)
            continue;
        const CwiczenieKlasy &cw = klasa.cwiczenia[i];
        wiersze.push_back({tytulWykresu(cw), QString::number(k.gry), tekstProcentu(procentWygranych(k)),
                           tekstPodpoziomu(k.podpoziom), tekstDaty(k.ostatnio)});
        const QString opis = podsumowanieCwiczenia(wynikiCwiczenia(gracz, cw.id, od));
        // An empty summary is skipped, so an exercise can have a table row without a summary line.
        if (!opis.isEmpty())
            podsumowania.append(tytulWykresu(cw) + QStringLiteral(" – ") + opis);
    }
    if (wiersze.empty()) {
        strony.akapit(QStringLiteral("W tym okresie nie ma wyników."));
        return;
    }
    strony.tabela(kNaglowkiGracza, kSzerokosciGracza, wiersze);
    strony.naglowek(QStringLiteral("Podsumowanie"));
    // Rows exist but every summary came out empty: the heading still gets a line beneath it.
    if (podsumowania.isEmpty())
        strony.akapit(QStringLiteral("W tym okresie nie ma wyników."));
    for (const QString &opis : std::as_const(podsumowania))
        strony.akapit(opis);
}

// The chart of one exercise, when the catalogue still offers it.
void narysujWykres(StronyRaportu &strony, const Klasa &klasa, const GraczKlasy &gracz, const QString &id,
                   OkresHistorii okres, qint64 teraz)
{
    // A linear search of the catalogue by id; an id not found there produces no chart and no
    // message.
    const auto cw = std::find_if(klasa.cwiczenia.begin(), klasa.cwiczenia.end(),
                                 [&](const CwiczenieKlasy &c) { return c.id == id; });
    if (cw == klasa.cwiczenia.end())
        return;
    // utworzWykresPostepu hands over ownership. The unique_ptr deletes the chart after
    // StronyRaportu::wykres has drawn it and taken it off its scene.
    const std::unique_ptr<QChart> wykres(utworzWykresPostepu(gracz, *cw, okres, teraz));
    strony.wykres(*wykres, kWysokoscWykresu);
}

template<typename Wypelnij>
QByteArray pdf(const QString &tytul, Wypelnij wypelnij)
{
    QBuffer bufor;
    bufor.open(QIODevice::WriteOnly);
    {
        QPdfWriter pdf(&bufor);
        pdf.setTitle(tytul);
        pdf.setCreator(QStringLiteral("Kordela - Miralo 2"));
        pdf.setPageSize(QPageSize(QPageSize::A4));
        pdf.setPageMargins(QMarginsF(18, 18, 18, 18), QPageLayout::Millimeter);
        StronyRaportu strony(pdf);
        wypelnij(strony);
    }
    return bufor.data();
}

} // namespace

QByteArray raportGraczaPdf(const Klasa &klasa, int gracz, OkresHistorii okres, qint64 teraz)
{
    // gracz must be a valid index into klasa.gracze; it is not checked here.
    const GraczKlasy &g = klasa.gracze[std::size_t(gracz)];
    const QString tytul = QStringLiteral("Postępy: ") + g.nazwa;
    return pdf(tytul, [&](StronyRaportu &strony) {
        const qint64 od = poczatekOkresu(okres, teraz);
        strony.tytul(tytul, opisOkresu(okres, teraz));
        opiszGracza(strony, klasa, g, od);
        // mid(0, kNajwiecejWykresow) keeps at most the first four ids, or fewer when fewer
        // exercises have results.
        const QStringList najczestsze = cwiczeniaZWynikami(g.wpisy, od).mid(0, kNajwiecejWykresow);
        if (najczestsze.isEmpty())
            return;
        strony.naglowek(QStringLiteral("Wykresy najczęściej ćwiczonych"));
        for (const QString &id : najczestsze)
            narysujWykres(strony, klasa, g, id, okres, teraz);
    });
}

QByteArray raportKlasyPdf(const Klasa &klasa, OkresHistorii okres, qint64 teraz)
{
    const QString tytul = QStringLiteral("Postępy klasy");
    return pdf(tytul, [&](StronyRaportu &strony) {
        const qint64 od = poczatekOkresu(okres, teraz);
        strony.tytul(tytul, opisOkresu(okres, teraz) + QStringLiteral(" · graczy: %1").arg(klasa.gracze.size()));
        const PrzegladKlasy przeglad = zbudujPrzeglad(klasa, od);
        std::vector<QStringList> cwiczenia;
        for (std::size_t i = 0; i < klasa.cwiczenia.size(); ++i) {
            // przeglad.klasa holds one class-wide cell per exercise, read in catalogue order.
            // Unlike a player's table, every exercise is listed, including those with no games.
            const KomorkaPrzegladu &k = przeglad.klasa[i];
            cwiczenia.push_back({tytulWykresu(klasa.cwiczenia[i]), QString::number(k.gry),
                                 tekstProcentu(procentWygranych(k)), tekstPodpoziomu(k.podpoziom), tekstDaty(k.ostatnio)});
        }
        strony.naglowek(QStringLiteral("Ćwiczenia – cała klasa"));
        QStringList naglowki = kNaglowkiGracza;
        // A copy of the player headers, with the sub-level column renamed because the class row
        // shows an average.
        naglowki[3] = QStringLiteral("Śr. podpoziom");
        strony.tabela(naglowki, kSzerokosciGracza, cwiczenia);

        std::vector<QStringList> gracze;
        for (std::size_t g = 0; g < klasa.gracze.size(); ++g) {
            KomorkaPrzegladu suma;
            // Totals are built as in the on-screen table: summed games and wins, and the latest
            // date.
            for (const KomorkaPrzegladu &k : przeglad.komorki[g]) {
                suma.gry += k.gry;
                suma.wygrane += k.wygrane;
                suma.ostatnio = std::max(suma.ostatnio, k.ostatnio);
            }
            gracze.push_back({klasa.gracze[g].nazwa, QString::number(suma.gry), tekstProcentu(procentWygranych(suma)),
                              tekstDaty(suma.ostatnio)});
        }
        strony.naglowek(QStringLiteral("Gracze"));
        strony.tabela({QStringLiteral("Gracz"), QStringLiteral("Gry"), QStringLiteral("Wygrane"),
                       QStringLiteral("Ostatnio grane")},
                      {3.2, 0.8, 1, 1.4}, gracze);

        for (const GraczKlasy &g : klasa.gracze) {
            // Every player starts on a new page, the first one included, after the class tables.
            strony.nowaStrona();
            strony.tytul(g.nazwa, opisOkresu(okres, teraz));
            opiszGracza(strony, klasa, g, od);
            // One chart a child: the exercise they played most.
            const QStringList najczestsze = cwiczeniaZWynikami(g.wpisy, od);
            if (!najczestsze.isEmpty())
                narysujWykres(strony, klasa, g, najczestsze.first(), okres, teraz);
        }
    });
}
