#include "ui/picture_folder.h"

#include "content/double_pictures.h"

#include <QGuiApplication>
#include <QRegularExpression>

namespace {

// Picture names are identifiers; anything else (a path, "..") never reaches
// the file system.
// A quarter of the smallest screen the program runs on: the desk's views
// and the backdrops are larger, buttons and dialogs smaller.
constexpr qint64 kLargestKeptPixels = 512 * 384;

bool isPictureName(const QString &name)
{
    static const QRegularExpression pattern(QStringLiteral("^[A-Za-z0-9_]+$"));
    return pattern.match(name).hasMatch();
}

// The "@2x" twin on a screen drawn large enough for it, else the picture.
QPixmap readPicture(const QString &file)
{
    constexpr qreal kTwinScale = 2;
    const QGuiApplication *app = qGuiApp;
    if (app && obrazyPodwojne(app->devicePixelRatio())) {
        QPixmap twin(nazwaPodwojnego(file), "PNG");
        if (!twin.isNull()) {
            twin.setDevicePixelRatio(kTwinScale);
            return twin;
        }
    }
    return QPixmap(file, "PNG");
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
    const QPixmap loaded = readPicture(m_folder + name + QStringLiteral(".png"));
    const QSizeF units = loaded.deviceIndependentSize();
    if (units.width() * units.height() <= kLargestKeptPixels)
        m_cache.insert(name, loaded);
    return loaded;
}
