/*
 * Marks a restarted program by an environment variable, which the new process reads and removes.
 */
#include "online/restart.h"

#include <QProcess>
#include <QProcessEnvironment>

namespace {

const char kZnacznik[] = "KORDELA_PO_AKTUALIZACJI";

} // namespace

bool UruchomPonownie(const QString &plikProgramu, const QStringList &argumenty)
{
    QProcess proces;
    proces.setProgram(plikProgramu);
    proces.setArguments(argumenty);
    QProcessEnvironment srodowisko = QProcessEnvironment::systemEnvironment();
    // The mark goes into a copy of this process's environment, so the new program inherits
    // everything else and this process stays unmarked.
    srodowisko.insert(QString::fromLatin1(kZnacznik), QStringLiteral("1"));
    proces.setProcessEnvironment(srodowisko);
    return proces.startDetached();
}

bool uruchomionyPoAktualizacji()
{
    const bool oznaczony = qEnvironmentVariableIsSet(kZnacznik);
    qunsetenv(kZnacznik);
    return oznaczony;
}
