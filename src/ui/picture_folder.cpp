#include "ui/picture_folder.h"

#include <QRegularExpression>

namespace {

// Picture names are identifiers; anything else (a path, "..") never reaches
// the file system.
bool isPictureName(const QString &name)
{
    static const QRegularExpression pattern(QStringLiteral("^[A-Za-z0-9_]+$"));
    return pattern.match(name).hasMatch();
}

} // namespace

void PictureFolder::setFolder(const QString &folderWithTrailingSlash)
{
    m_folder = folderWithTrailingSlash;
    m_cache.clear();
}

QPixmap PictureFolder::picture(const QString &name) const
{
    if (m_folder.isEmpty() || !isPictureName(name))
        return {};
    const auto cached = m_cache.constFind(name);
    if (cached != m_cache.constEnd())
        return *cached;
    QPixmap loaded(m_folder + name + QStringLiteral(".png"), "PNG");
    m_cache.insert(name, loaded);
    return loaded;
}
