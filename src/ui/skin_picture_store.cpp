#include "ui/skin_picture_store.h"

#include "content/skin_names.h"
#include "ui/placeholder_picture.h"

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
    const QPixmap found = entry && entry->group == SkinGroup::EditionShared ? m_edition.picture(name)
                                                                            : m_folder.picture(name);
    // A picture missing from a damaged installation must not leave an
    // invisible button behind; start-up has told the user what is missing.
    if (found.isNull() && entry)
        return obrazekZastepczy(*entry);
    return found;
}

QList<QPixmap> TfrmPictures::imageList() const
{
    return m_edition.imageList();
}
