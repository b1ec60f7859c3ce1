/*
 * A store for one edition's pictures, held in a PictureFolder. setFolder and picture forward to
 * that folder. PobierzObrazekCwiczenia checks an exercise number before asking for its picture.
 * imageList builds the two image-list icons, each laid on the list's background colour.
 */
#include "ui/edition_picture_store.h"

#include "content/skin_names.h"
#include "session/bgr_colour.h"
#include "ui/picture_units.h"

#include <QPainter>

void TfrmPicturesPA::setFolder(const QString &folderWithTrailingSlash)
{
    m_folder.setFolder(folderWithTrailingSlash);
}

QPixmap TfrmPicturesPA::picture(const QString &name) const
{
    return m_folder.picture(name);
}

QPixmap TfrmPicturesPA::PobierzObrazekCwiczenia(const QString &nr) const
{
    // Exactly two digits are required, so "1", "001" and "1a" are refused.
    if (nr.size() != 2 || !nr[0].isDigit() || !nr[1].isDigit())
        return {};
    const int number = nr.toInt();
    // "00" passes the digit check but is refused here.
    if (number < 1 || number > 19)
        return {};
    return picture(QStringLiteral("img") + nr);
}

QList<QPixmap> TfrmPicturesPA::imageList() const
{
    QList<QPixmap> list;
    for (int i = 0; i < 2; ++i) {
        const QPixmap icon = picture(imageListIconName(i));
        if (icon.isNull()) {
            // A null entry keeps the missing icon's place, so indexes 0 and 1 keep their meaning.
            list.append(QPixmap());
            continue;
        }
        QPixmap onBackground(icon.size());
        // The canvas takes the icon's device pixel ratio, so an "@2x" icon keeps its size in
        // units.
        onBackground.setDevicePixelRatio(icon.devicePixelRatio());
        onBackground.fill(kolorBGR(kImageListBackground));
        QPainter painter(&onBackground);
        painter.drawPixmap(0, 0, icon);
        painter.end();
        list.append(onBackground);
    }
    return list;
}
