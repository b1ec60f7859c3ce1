#include "app/main_window.h"
#include "platform/media_environment.h"
#include "platform/termination_signals.h"
#include "ui/main_window_registry.h"

#include <QApplication>

int main(int argc, char **argv)
{
    // Movies may start media before the program's own player exists.
    prepareMediaEnvironment();
    QApplication aplikacja(argc, argv);
    // SIGTERM, SIGINT and SIGHUP leave the event loops, so main returns and
    // the locks are released; nothing is saved at the end, by design.
    const TerminationSignals sygnaly;
    QStringList argumenty = QCoreApplication::arguments();
    argumenty.removeFirst();

    TfrmMain glowne(argumenty);
    if (glowne.odmowaStartu())
        return 0;
    glowne.show();
    zarejestrujOknoGlowne(&glowne);
    glowne.PoUtworzeniu();
    if (sygnaly.requested())
        return 0;
    return aplikacja.exec();
}
