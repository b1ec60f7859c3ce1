#pragma once

#include "ui/picture_folder.h"

#include <QList>
#include <QPixmap>
#include <QString>

// The edition store: the pictures that make one edition of the program (desk
// view backgrounds, logo, player-mode icons, exercise pictures, image list),
// read from the installation's "SKIN/<edition code>/" folder.
class TfrmPicturesPA
{
public:
    // Background and blend colour of the image list, as 0x00BBGGRR (a pale
    // blue-grey).
    static constexpr int kImageListBackground = 0xFBF4F4;

    TfrmPicturesPA() = default;

    void setFolder(const QString &folderWithTrailingSlash);
    QPixmap picture(const QString &name) const;

    // "01" … "19" give img01 … img19; any other text gives a null picture.
    QPixmap PobierzObrazekCwiczenia(const QString &nr) const;

    // ImageList1: picture 0 for the standard mode, 1 for the simplified mode,
    // each laid on the list's background colour.
    QList<QPixmap> imageList() const;

private:
    PictureFolder m_folder;
};
