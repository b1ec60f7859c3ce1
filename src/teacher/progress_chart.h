#pragma once

#include "players/class_history.h"

#include <QString>

class QChart;

// One player's progress in one exercise over a period, as the teacher's
// window and the printed report draw it: the learning sub-level as steps
// (left axis, 0–9) and the share of wins per day, or per week over the
// whole history (right axis, 0–100 %). `cwiczenie` empty: the wins of all
// exercises, without sub-levels. The caller owns the chart.
QChart *utworzWykresPostepu(const GraczKlasy &gracz, const CwiczenieKlasy &cwiczenie, OkresHistorii okres,
                            qint64 teraz);

// The title a chart of this exercise carries: "7. Światła", or "Wszystkie
// ćwiczenia" for an empty id.
QString tytulWykresu(const CwiczenieKlasy &cwiczenie);
