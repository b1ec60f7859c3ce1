#include "app/desk_scale_setup.h"
#include "app/main_window.h"
#include "platform/media_environment.h"
#include "platform/termination_signals.h"
#include "teacher/command_line_export.h"
#include "ui/main_window_registry.h"

#include <QApplication>

int main(int argc, char **argv)
{
    // Movies may start media before the program's own player exists.
    prepareMediaEnvironment();
    QStringList wiersz;
    for (int i = 1; i < argc; ++i)
        wiersz.append(QString::fromLocal8Bit(argv[i]));
    const PolecenieEksportu eksport = rozpoznajPolecenie(wiersz);
    if (eksport.rodzaj != PolecenieEksportu::Rodzaj::Brak || !eksport.blad.isEmpty()) {
        // An export shows no window and needs no screen; the charts still
        // need the widgets' application.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        QApplication bezOkna(argc, argv);
        return wykonajEksport(eksport, QCoreApplication::applicationDirPath());
    }
    wybierzSkaleBiurka(argc, argv);
    QApplication aplikacja(argc, argv);
    // Lets the desktop match the windows to the menu entry and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("example.kordela.miralo2"));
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
