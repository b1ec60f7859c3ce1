/*
 * Reads a data file whole up to a byte limit, telling a missing, unreadable and oversized file
 * apart. It also logs file problems, each distinct path-and-problem line once per run.
 */
#include "platform/file_read.h"

#include <QFile>
#include <QMutex>
#include <QSet>

#include <algorithm>
#include <utility>

namespace {

constexpr qsizetype kReadBlock = 64 * 1024;

} // namespace

FileRead readWholeFile(const QString &path, qint64 limit, QByteArray &bytes)
{
    bytes.clear();
    QFile file(path);
    if (!file.exists())
        return FileRead::Missing;
    if (!file.open(QIODevice::ReadOnly))
        return FileRead::Unreadable;
    // Read into room for the size the file reports, then block by block up to
    // one byte past the limit: QIODevice::read(limit + 1) would allocate the
    // whole limit for every small file.
    QByteArray read;
    // Room for the reported size, clamped to the limit, plus one byte to detect a file longer than
    // the limit.
    read.reserve(qsizetype(std::clamp<qint64>(file.size(), 0, limit)) + 1);
    for (;;) {
        const qsizetype before = read.size();
        const qsizetype spare = read.capacity() - before;
        // Fills the spare capacity first, then grows by 64 kB blocks, never past limit + 1 bytes
        // in all; a file reporting size 0 is read block by block.
        const qint64 room = std::min<qint64>(spare > 0 ? spare : kReadBlock, limit + 1 - before);
        if (room <= 0)
            break;
        read.resize(before + qsizetype(room));
        const qint64 got = file.read(read.data() + before, room);
        if (got < 0)
            return FileRead::Unreadable;
        read.resize(before + qsizetype(got));
        if (got == 0)
            break;
    }
    // Holding limit + 1 bytes means the file was larger than the limit.
    if (read.size() > limit)
        return FileRead::TooLarge;
    bytes = std::move(read);
    return FileRead::Read;
}

void reportFileProblemOnce(const QString &path, const QString &problem)
{
    // The set and mutex are shared by all threads; the key is the whole line, so a new problem
    // with the same file is still reported.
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
