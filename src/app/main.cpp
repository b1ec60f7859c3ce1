#include "app/main_window.h"
#include "platform/audio_player.h"
#include "ui/main_window_registry.h"

#include <QApplication>

int main(int argc, char **argv)
{
    // Movies may start media before the program's own player exists.
    chooseMediaBackend();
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
