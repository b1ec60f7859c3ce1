#pragma once

#include "players/class_history.h"

#include <QByteArray>

// The printable reports, as PDF: for a parent, one player's overview over
// the period, a short summary of each exercise in plain words and charts of
// the most played exercises; for the teacher, the class overview and then
// one page per player with the chart of their most played exercise. They
// need a running QApplication (the charts).

QByteArray raportGraczaPdf(const Klasa &klasa, int gracz, OkresHistorii okres, qint64 teraz);
QByteArray raportKlasyPdf(const Klasa &klasa, OkresHistorii okres, qint64 teraz);
