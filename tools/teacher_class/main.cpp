// Writes a made-up class into a profile folder, for the teacher's
// screenshots: make_teacher_class <profile folder> [players] [days]
#include "generated_class.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QStringList>

#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication aplikacja(argc, argv);
    const QStringList a = QCoreApplication::arguments();
    if (a.size() < 2) {
        std::fprintf(stderr, "usage: make_teacher_class <profile folder> [players] [days]\n");
        return 2;
    }
    UstawieniaKlasy u;
    if (a.size() > 2)
        u.gracze = a[2].toInt();
    if (a.size() > 3)
        u.dni = a[3].toInt();
    QString folder = a[1];
    if (!folder.endsWith(u'/'))
        folder += u'/';
    return zapiszKlase(folder, u, QDateTime::currentSecsSinceEpoch()) ? 0 : 1;
}
