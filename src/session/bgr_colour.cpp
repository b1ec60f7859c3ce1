/*
 * Unpacks a 0x00BBGGRR integer into a QColor, red from the low byte.
 */
#include "session/bgr_colour.h"

QColor kolorBGR(int bgr)
{
    return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF);
}
