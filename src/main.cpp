#include "main_window.h"
#include "main_window_registry.h"

#include <QApplication>

int main(int argc, char **argv)
{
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
