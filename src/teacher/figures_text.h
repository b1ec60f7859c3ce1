#pragma once

#include <QFont>
#include <QString>

// How the teacher's window and the reports write their figures ("–" where
// there is nothing to show), and in which typeface.
QString tekstDaty(qint64 czas);          // "09.03.2025"
QString tekstProcentu(int procent);      // "67 %"; -1: none
QString tekstPodpoziomu(int podpoziom);  // "4"; -1: none

// The one typeface of the charts and the printed reports, at this size.
QFont czcionkaRaportu(double punkty, bool gruba = false);
