#pragma once

#include <QPixmap>

// A 24-bit copy of the picture in which red, green and blue of every pixel
// become (red + green + blue) / 3: how a disabled button without a picture of
// its own is shown.
QPixmap greyPicture(const QPixmap &picture);
