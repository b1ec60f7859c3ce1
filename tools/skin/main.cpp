// Draws every skin picture of the program into an installation folder:
// SKIN/ for the skin store, SKIN/<edition>/ for the edition store, the
// edition's welcome picture and the statistics trophies under LANG/ and the
// backdrops in DRAPERIE/; each once more at twice the size ("@2x").
#include "content/skin_names.h"
#include "families.h"

#include <QDir>
#include <QGuiApplication>
#include <QTextStream>

#include <cstdio>

namespace {

const QString kEdition = QStringLiteral("mi");
const QString kLanguage = QStringLiteral("pl");

bool save(const QImage &image, const QString &path, const char *format)
{
    if (image.save(path, format))
        return true;
    QTextStream(stderr) << "skin_generator: cannot write " << path << '\n';
    return false;
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fputs("usage: skin_generator <install-root>\n", stderr);
        return 2;
    }
    const QDir root(QString::fromLocal8Bit(argv[1]));
    const QString skinFolder = root.filePath(QStringLiteral("SKIN"));
    const QString editionFolder = skinFolder + u'/' + kEdition;
    const QString welcomeFolder = root.filePath(QStringLiteral("LANG/") + kLanguage + u'/' + kEdition);
    const QString backdropFolder = root.filePath(QStringLiteral("DRAPERIE"));
    for (const QString &folder : {skinFolder, editionFolder, welcomeFolder, backdropFolder}) {
        if (!QDir().mkpath(folder)) {
            QTextStream(stderr) << "skin_generator: cannot create " << folder << '\n';
            return 1;
        }
    }

    bool ok = true;
    // Every picture twice: at its size, and at twice that for large
    // screens, named with "@2x" before the extension.
    for (const int perUnit : {1, 2}) {
        skin::setPixelsPerUnit(perUnit);
        const QString at = perUnit == 1 ? QString() : QStringLiteral("@2x");
        for (const SkinPicture &picture : skinPictures()) {
            const QString folder = picture.store == SkinStore::Edition ? editionFolder : skinFolder;
            ok = save(skin::paintSkinPicture(picture), folder + u'/' + picture.name + at + QStringLiteral(".png"), "PNG")
                 && ok;
        }
        ok = save(skin::paintWelcomePicture(), welcomeFolder + QStringLiteral("/start") + at + QStringLiteral(".jpg"),
                  "JPG")
             && ok;
        for (int step = 1; step <= 10; ++step) {
            const QString name = QStringLiteral("p%1%2.png").arg(step, 2, 10, QChar(u'0')).arg(at);
            ok = save(skin::paintStatisticsTrophy(step), root.filePath(QStringLiteral("LANG/") + name), "PNG") && ok;
        }
        for (const skin::Backdrop &backdrop : skin::paintBackdrops()) {
            if (perUnit > 1 && !backdrop.twin)
                continue;
            QString name = backdrop.fileName;
            name.insert(name.lastIndexOf(u'.'), at);
            ok = save(backdrop.image, backdropFolder + u'/' + name, "BMP") && ok;
        }
    }
    return ok ? 0 : 1;
}
