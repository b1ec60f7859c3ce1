// Installs "kd2.cab" over the installation of the program file it is given,
// as the update window does, and kills itself with SIGKILL at the given
// step of the install's progress (0: never), the way a power-off or a
// killed program would cut the install off.
//   install_helper <program file> <step>
#include "online/update_install.h"

#include <QCoreApplication>

#include <csignal>

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() < 3)
        return 100;
    const int killAt = arguments[2].toInt();
    int step = 0;
    const ZadanieInstalacji zadanie{arguments[1], QString(), quint64(1) << 30, [&step, killAt](int) {
                                        if (++step == killAt)
                                            std::raise(SIGKILL);
                                    }};
    QString reason;
    return int(ZainstalujAktualizacje(zadanie, reason));
}
