/*
 * Reads the picture as 24-bit RGB, which drops any transparency, and sets each pixel to the mean
 * of its three channels.
 */
#include "ui/grey_picture.h"

#include <QImage>

QPixmap greyPicture(const QPixmap &picture)
{
    if (picture.isNull())
        return {};
    QImage image = picture.toImage().convertToFormat(QImage::Format_RGB888);
    for (int y = 0; y < image.height(); ++y) {
        uchar *pixel = image.scanLine(y);
        for (int x = 0; x < image.width(); ++x, pixel += 3) {
            // The sum is computed as an int before dividing. For example, (200 + 100 + 30) / 3
            // gives 110.
            const uchar grey = static_cast<uchar>((pixel[0] + pixel[1] + pixel[2]) / 3);
            pixel[0] = pixel[1] = pixel[2] = grey;
        }
    }
    return QPixmap::fromImage(image);
}
