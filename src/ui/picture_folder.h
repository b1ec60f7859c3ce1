#pragma once

#include <QHash>
#include <QPixmap>
#include <QString>

// The PNG pictures of one folder, read on first use and kept. A name that
// resolves to no readable file gives a null picture.
class PictureFolder
{
public:
    // Forgets what was read from the previous folder.
    void setFolder(const QString &folderWithTrailingSlash);
    QString folder() const { return m_folder; }

    QPixmap picture(const QString &name) const;

private:
    QString m_folder;
    mutable QHash<QString, QPixmap> m_cache;
};
