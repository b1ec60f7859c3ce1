#pragma once

#include <QSize>

// The scale the whole desk is drawn at. Every coordinate stays in desk
// units (the desk is 1024 × 768 of them); only the drawing grows, so the
// factor is chosen once, before the application object exists.

// The largest multiple of 0.05 at which the desk fits the screen's free
// area (the screen less its panels, in device pixels). Never below 1: on a
// smaller screen the desk keeps its size and takes the whole screen. Never
// above 2: the skin's pictures are drawn at 1× and 2×, beyond that they
// would only be enlarged, and the desk is already large there.
qreal skalaDlaEkranu(QSize wolnyObszar);

// The factor that makes the desk `skala` times its size on a screen that
// Qt already draws at `skalaEkranu` (its own factor for a high-density
// screen): Qt multiplies the two.
qreal czynnikDoSkaliEkranu(qreal skala, qreal skalaEkranu);
