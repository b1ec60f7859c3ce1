/*
 * Moves a file over another with rename, or puts a second name on one, by hard link or else by a
 * copy that keeps the permissions.
 */
#include "platform/file_replace.h"

#include <QFile>

#include <cstdio>
#include <unistd.h>

bool replaceFile(const QString &from, const QString &to)
{
    return std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
}

bool linkOrCopy(const QString &from, const QString &to)
{
    if (::link(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0)
        return true;
    if (!QFile::copy(from, to))
        return false;
    return QFile::setPermissions(to, QFile::permissions(from));
}
