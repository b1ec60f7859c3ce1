// Draws the program's icon at the sizes of the desktop's icon theme into
// <out>/hicolor/<N>x<N>/apps/kordela.png.
#include "app_icon.h"

#include <QDir>
#include <QGuiApplication>
#include <QTextStream>

#include <cstdio>

namespace {

// Each pixel size is written to its own hicolor/NxN/apps folder.
constexpr int kSizes[] = {16, 22, 24, 32, 48, 64, 128, 256, 512};

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fputs("usage: icon_generator <out>\n", stderr);
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    bool ok = true;
    for (const int size : kSizes) {
        const QString folder = out.filePath(QStringLiteral("hicolor/%1x%1/apps").arg(size));
        const QString path = folder + QStringLiteral("/kordela.png");
        // If mkpath fails, the save is skipped. A failure for one size is reported and the loop
        // goes on; any failure makes the exit status 1, while a wrong argument count gives 2.
        if (!QDir().mkpath(folder) || !skin::paintAppIcon(size).save(path, "PNG")) {
            QTextStream(stderr) << "icon_generator: cannot write " << path << '\n';
            ok = false;
        }
    }
    return ok ? 0 : 1;
}
