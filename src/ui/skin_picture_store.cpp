#include "ui/skin_picture_store.h"

#include "content/skin_names.h"

TfrmPictures::TfrmPictures(const TfrmPicturesPA &edition)
    : m_edition(edition)
{
}

void TfrmPictures::setFolder(const QString &folderWithTrailingSlash)
{
    m_folder.setFolder(folderWithTrailingSlash);
}

QPixmap TfrmPictures::picture(const QString &name) const
{
    const SkinPicture *entry = findSkinPicture(name);
    if (entry && entry->group == SkinGroup::EditionShared)
        return m_edition.picture(name);
    return m_folder.picture(name);
}

QList<QPixmap> TfrmPictures::imageList() const
{
    return m_edition.imageList();
}
