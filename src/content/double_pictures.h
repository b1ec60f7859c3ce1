#pragma once

#include <QString>

// The installation's pictures come in two sizes: as drawn for the desk's
// 1024 × 768 units, and a twin at twice that, named with "@2x" before the
// extension ("default.bmp", "default@2x.bmp"), for large screens.

// The twin's file name of a picture's.
QString nazwaPodwojnego(const QString &plik);

// Whether a file is the twin of another picture, not a picture of its own.
bool jestPodwojny(const QString &plik);

// Whether a screen drawn at `skala` device pixels per unit shows the twins:
// from 1.5 up; below that the enlarged picture is closer to its size than
// the shrunk twin would be, and needs a quarter of the memory.
bool obrazyPodwojne(qreal skala);
