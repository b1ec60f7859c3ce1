#pragma once

#include "players/class_overview.h"

#include <QTableWidget>

// The class overview as a sortable table: a row per player with their
// totals, then a column per exercise showing the share of wins in the
// period, coloured from red to green, the number of games and the learning
// sub-level; the tooltip adds the last day played. A click on a header
// sorts by it.
class TabelaPrzegladu : public QTableWidget
{
    Q_OBJECT

public:
    explicit TabelaPrzegladu(QWidget *rodzic = nullptr);

    void pokaz(const Klasa &klasa, const PrzegladKlasy &przeglad);
    // The player's index in the class, of the row; -1 when none.
    int graczWiersza(int wiersz) const;
};
