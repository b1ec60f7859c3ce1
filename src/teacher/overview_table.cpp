/*
 * Fills a QTableWidget with the class overview: four player columns (name, games, share of wins,
 * last played), then one column per exercise, each built from the matching cell in
 * przeglad.komorki[player][exercise]. Every cell is a Komorka, which sorts by a number kept in its
 * own data role, so a header click orders by value rather than by text. pokaz rebuilds the whole
 * table on each call and sums a player's exercise cells into that player's totals as it goes.
 * graczWiersza maps a row back to the player's index through a second role stored on the name
 * cell, wherever sorting has moved that row.
 */
#include "teacher/overview_table.h"

#include "players/history_summary.h"
#include "teacher/figures_text.h"
#include "teacher/progress_chart.h"

#include <QHeaderView>

namespace {

constexpr int kKolumnyGracza = 4; // name, games, wins, last played
// Both roles sit past Qt::UserRole so neither clashes with the display text; the sort key is a
// double, and the player index, an int, is stored only on name cells.
constexpr int kRolaSortowania = Qt::UserRole + 1;
constexpr int kRolaGracza = Qt::UserRole + 2;

// Sorts by the number kept under kRolaSortowania, not by the shown text.
class Komorka : public QTableWidgetItem
{
public:
    Komorka(const QString &tekst, double klucz)
        : QTableWidgetItem(tekst)
    {
        setData(kRolaSortowania, klucz);
        setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    }
    // Qt's sorting calls this. Exercise cells with no games carry -1, so they sort below a real 0
    // % share.
    bool operator<(const QTableWidgetItem &inna) const override
    {
        return data(kRolaSortowania).toDouble() < inna.data(kRolaSortowania).toDouble();
    }
};

// Pale red at no wins through yellow to pale green at all: readable under
// black text, graded at a glance.
QColor kolorWygranych(int procent)
{
    // -1 marks a cell with no games: it gets a neutral grey rather than the red of a real 0 %.
    if (procent < 0)
        return QColor(0xf2, 0xf2, 0xf2);
    // For example, procent 75 gives t = 0.75, which is in the upper half: u = (0.75 - 0.5) * 2 =
    // 0.5, halfway from yellow to green.
    const double t = procent / 100.0;
    const QColor zly(0xf4, 0xb4, 0xa8);
    const QColor sredni(0xf7, 0xe3, 0x9c);
    const QColor dobry(0xb5, 0xdf, 0xa9);
    // Interpolates each channel linearly in floating point; u runs from 0 (colour a) to 1 (colour
    // b).
    const auto miesza = [](const QColor &a, const QColor &b, double u) {
        return QColor::fromRgbF(float(a.redF() + (b.redF() - a.redF()) * u), float(a.greenF() + (b.greenF() - a.greenF()) * u),
                                float(a.blueF() + (b.blueF() - a.blueF()) * u));
    };
    return t < 0.5 ? miesza(zly, sredni, t * 2) : miesza(sredni, dobry, (t - 0.5) * 2);
}

// Narrow, so that nineteen exercises fit beside the names: the share of
// wins, the games, and the sub-level when there is one; nothing when the
// exercise was neither played nor trained.
QString tekstKomorki(const KomorkaPrzegladu &k)
{
    QStringList wiersze;
    // The share and the games appear only when games were played, and the sub-level only when it
    // is not negative, so a cell with neither holds empty text.
    if (k.gry > 0)
        wiersze << tekstProcentu(procentWygranych(k)) << liczebnik(k.gry, QStringLiteral("gra"), QStringLiteral("gry"), QStringLiteral("gier"));
    if (k.podpoziom >= 0)
        wiersze << QStringLiteral("podp. %1").arg(k.podpoziom);
    return wiersze.join(u'\n');
}

} // namespace

TabelaPrzegladu::TabelaPrzegladu(QWidget *rodzic)
    : QTableWidget(rodzic)
{
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    verticalHeader()->hide();
    // This setting only holds between calls; pokaz switches to Fixed while it fills the table.
    horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    horizontalHeader()->setStretchLastSection(false);
    setWordWrap(true);
}

void TabelaPrzegladu::pokaz(const Klasa &klasa, const PrzegladKlasy &przeglad)
{
    // Sorting stays off while filling, because with it on a setItem can re-sort and move rows out
    // from under the wiersz index being written.
    setSortingEnabled(false);
    // Fitted once at the end: fitting after every label and cell set would
    // measure the whole table some six hundred times.
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // clear deletes the items and header labels; the row and column counts are set again right
    // after.
    clear();
    setRowCount(int(klasa.gracze.size()));
    setColumnCount(kKolumnyGracza + int(klasa.cwiczenia.size()));
    QStringList naglowki = {QStringLiteral("Gracz"), QStringLiteral("Gry"), QStringLiteral("Wygrane"),
                            QStringLiteral("Ostatnio")};
    for (const CwiczenieKlasy &cw : klasa.cwiczenia)
        naglowki.append(QString::number(cw.numer));
    setHorizontalHeaderLabels(naglowki);
    for (std::size_t i = 0; i < klasa.cwiczenia.size(); ++i)
        horizontalHeaderItem(kKolumnyGracza + int(i))->setToolTip(tytulWykresu(klasa.cwiczenia[i]));

    for (std::size_t g = 0; g < klasa.gracze.size(); ++g) {
        const int wiersz = int(g);
        KomorkaPrzegladu suma;
        for (std::size_t c = 0; c < klasa.cwiczenia.size(); ++c) {
            // przeglad.komorki must hold one row per player and, in each row, one cell per
            // exercise in klasa.cwiczenia order; the indexing is not checked.
            const KomorkaPrzegladu &k = przeglad.komorki[g][c];
            suma.gry += k.gry;
            suma.wygrane += k.wygrane;
            // The player's last play is the latest ostatnio across all exercises.
            suma.ostatnio = std::max(suma.ostatnio, k.ostatnio);
            auto *komorka = new Komorka(tekstKomorki(k), k.gry > 0 ? procentWygranych(k) : -1);
            komorka->setTextAlignment(Qt::AlignCenter);
            komorka->setBackground(kolorWygranych(k.gry > 0 ? procentWygranych(k) : -1));
            komorka->setToolTip(QStringLiteral("%1\nostatnio: %2").arg(tytulWykresu(klasa.cwiczenia[c]), tekstDaty(k.ostatnio)));
            setItem(wiersz, kKolumnyGracza + int(c), komorka);
        }
        // The name cell's sort key is the player's position, so sorting by the first column
        // restores class order rather than alphabetical order; kRolaGracza keeps that same
        // position for graczWiersza.
        auto *nazwa = new Komorka(klasa.gracze[g].nazwa, double(g));
        nazwa->setData(kRolaGracza, int(g));
        setItem(wiersz, 0, nazwa);
        setItem(wiersz, 1, new Komorka(QString::number(suma.gry), suma.gry));
        // The total share is computed from the summed games and wins rather than from the exercise
        // shares.
        const int procent = procentWygranych(suma);
        auto *wygrane = new Komorka(tekstProcentu(procent), procent);
        wygrane->setBackground(kolorWygranych(procent));
        setItem(wiersz, 2, wygrane);
        setItem(wiersz, 3, new Komorka(tekstDaty(suma.ostatnio), double(suma.ostatnio)));
        for (int kolumna = 1; kolumna < kKolumnyGracza; ++kolumna)
            item(wiersz, kolumna)->setTextAlignment(Qt::AlignCenter);
    }
    // With every cell set, columns are measured once. Re-enabling sorting then sorts by the
    // header's current sort indicator.
    horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    setSortingEnabled(true);
    resizeRowsToContents();
}

int TabelaPrzegladu::graczWiersza(int wiersz) const
{
    // item() addresses the row as it stands after sorting, and the stored role gives its class
    // index. A row outside the table has no item and yields -1.
    const QTableWidgetItem *nazwa = item(wiersz, 0);
    return nazwa ? nazwa->data(kRolaGracza).toInt() : -1;
}
