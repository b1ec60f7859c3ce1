#pragma once

#include <QColor>

// The colour of a 0x00BBGGRR value, as the options and the clock store colours.
QColor kolorBGR(int bgr);
