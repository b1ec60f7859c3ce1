#include "platform/file_read.h"

#include <QFile>
#include <QMutex>
#include <QSet>

#include <algorithm>
#include <utility>

FileRead readWholeFile(const QString &path, qint64 limit, QByteArray &bytes)
{
    bytes.clear();
    QFile file(path);
    if (!file.exists())
        return FileRead::Missing;
    if (!file.open(QIODevice::ReadOnly))
        return FileRead::Unreadable;
    // A read of n bytes takes n bytes at once, and keeps them however few
    // come: ask for what the file holds, and go on to the limit only when
    // it holds more than it said.
    const qint64 told = std::clamp<qint64>(file.size(), 0, limit);
    QByteArray read = file.read(told + 1);
    if (read.size() > told && file.error() == QFileDevice::NoError)
        read += file.read(limit + 1 - read.size());
    if (file.error() != QFileDevice::NoError)
        return FileRead::Unreadable;
    read.squeeze();
    if (read.size() > limit)
        return FileRead::TooLarge;
    bytes = std::move(read);
    return FileRead::Read;
}

void reportFileProblemOnce(const QString &path, const QString &problem)
{
    static QMutex guard;
    static QSet<QString> reported;
    const QMutexLocker lock(&guard);
    const QString line = path + QStringLiteral(": ") + problem;
    if (reported.contains(line))
        return;
    reported.insert(line);
    qWarning("%s", qUtf8Printable(line));
}

void reportUnreadFile(const QString &path, FileRead result, qint64 limit)
{
    if (result == FileRead::TooLarge)
        reportFileProblemOnce(path, QStringLiteral("larger than %1 bytes: not read, and left as it is").arg(limit));
    else if (result == FileRead::Unreadable)
        reportFileProblemOnce(path, QStringLiteral("cannot be read: treated as empty, and left as it is"));
}
