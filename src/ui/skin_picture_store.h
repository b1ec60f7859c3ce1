#pragma once

#include "ui/edition_picture_store.h"
#include "ui/picture_folder.h"

#include <QList>
#include <QPixmap>
#include <QString>

// The skin store: every picture of the program's skin by name, read from the
// installation's "SKIN/" folder. The edition's backgrounds, logo and image
// list are answered by the edition store; they are looked up there on use,
// because start-up sets the folders after both stores exist.
class TfrmPictures
{
public:
    explicit TfrmPictures(const TfrmPicturesPA &edition);

    void setFolder(const QString &folderWithTrailingSlash);
    QPixmap picture(const QString &name) const;
    QList<QPixmap> imageList() const;

private:
    const TfrmPicturesPA &m_edition;
    PictureFolder m_folder;
};
