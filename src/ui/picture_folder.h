#pragma once

#include <QHash>
#include <QPixmap>
#include <QString>

// The PNG pictures of one folder, read on first use (the "@2x" twins on a
// screen drawn at 1.5 or more). The small ones (buttons,
// icons) are kept, being asked for again and again; a picture the size of a
// view (a desk's background, 3 MiB decoded) is kept only by whoever shows
// it, so the views not on screen cost nothing. A name that resolves to no
// readable file gives a null picture.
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
