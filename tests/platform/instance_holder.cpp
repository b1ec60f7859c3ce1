// A stand-in for a running copy of the program in the lock tests: takes the
// locks for the installation and players' data folders it is given, prints
// the outcome and the message the user would see, and holds the locks until
// a termination signal ends it the way the program ends.
//   instance_holder <installation> <players' data> [--full-disk]
// --full-disk lets no file grow, as on a full file system.
#include "platform/single_instance.h"
#include "platform/termination_signals.h"

#include <QCoreApplication>

#include <csignal>
#include <cstdio>
#include <sys/resource.h>

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() < 3)
        return 2;
    if (arguments.contains(QStringLiteral("--full-disk"))) {
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit noGrowth{0, 0};
        setrlimit(RLIMIT_FSIZE, &noGrowth);
    }
    const TerminationSignals orderlyEnd;
    SingleInstance instance(arguments[1], arguments[2]);
    const SingleInstance::Outcome outcome = instance.acquire();
    std::printf("%d\n%s\n", int(outcome), qUtf8Printable(instance.refusalMessage(outcome, QStringLiteral("kordela"))));
    std::fflush(stdout);
    if (outcome != SingleInstance::Outcome::Acquired)
        return 1;
    return application.exec();
}
