#include "main_window.h"
#include "main_window_registry.h"

#include <QApplication>

int main(int argc, char **argv)
{
    // Qt Multimedia's other backend crashes on machines without a sound
    // device; movies may start media before the program's own player exists.
    if (qEnvironmentVariableIsEmpty("QT_MEDIA_BACKEND"))
        qputenv("QT_MEDIA_BACKEND", "gstreamer");
    QApplication aplikacja(argc, argv);
    QStringList argumenty = QCoreApplication::arguments();
    argumenty.removeFirst();

    TfrmMain glowne(argumenty);
    glowne.show();
    zarejestrujOknoGlowne(&glowne);
    if (!glowne.PoUtworzeniu())
        return 0;
    return aplikacja.exec();
}
