#pragma once

#include <QPixmap>
#include <QSize>

// A picture's size in desk units, the same for a picture and its "@2x"
// twin: what a control that takes the picture's size needs.
inline QSize unitSize(const QPixmap &picture)
{
    return picture.deviceIndependentSize().toSize();
}
