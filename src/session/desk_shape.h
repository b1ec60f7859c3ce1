#pragma once

#include <QImage>
#include <QList>
#include <QRect>
#include <QRegion>
#include <QSize>
#include <QString>

// The desk's outline: the picture of the current view and the region that
// takes the mouse, worked out apart from the window.

// The skin picture of a desk screen: pTloIntro, pTloGracz, pTloMenu,
// pTloGra (pTloGraTN when the current exercise is on the learning level),
// pTloOpcje; empty for any other screen.
QString obrazWidoku(int ekranBiurka, int poziomBiezacego);

// The pixels of the picture that are not fully transparent, in units (a
// "@2x" picture's unit is opaque where any of its four pixels is): only
// fully transparent pixels let the mouse through, soft edges and shadows
// do not.
QRegion regionNieprzezroczysty(const QImage &obraz);

// The desk's region: the picture's region and the rectangle of every
// visible control.
QRegion regionBiurka(const QRegion &obraz, const QList<QRect> &widoczneKontrolki);

// Whether the main window takes the full-screen state: on screens below 770
// pixels of height, and wherever the work area left by desktop panels is
// lower than the 768-pixel desk, the panels would cut it; the full-screen
// state covers them (and gives them back when it ends). Only with a
// backdrop: without one the desk is a window of its own.
bool pelnyEkranDlaBiurka(QSize ekran, QRect obszarRoboczy, int typdrap);
