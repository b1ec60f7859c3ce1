#include "platform/line_append.h"

#include "platform/atomic_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QString cannotAppend(const QString &path, int errorNumber)
{
    return QStringLiteral("Nie można dopisać wyniku do pliku %1: %2.").arg(path, systemReason(errorNumber));
}

// Whether the file's last byte ends a line; true for an empty file.
bool endsWithNewline(int fd, off_t size)
{
    if (size == 0)
        return true;
    char last = 0;
    ssize_t read = 0;
    do {
        read = ::pread(fd, &last, 1, size - 1);
    } while (read < 0 && errno == EINTR);
    return read == 1 && last == '\n';
}

// A new file's name must survive a power cut as well as its content.
void syncFolder(const QString &folder)
{
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

} // namespace

bool appendLineDurably(const QString &path, QByteArrayView header, QByteArrayView line, QString &error)
{
    error.clear();
    const QString folder = QFileInfo(path).absolutePath();
    errno = 0;
    if (!QDir().mkpath(folder)) {
        error = cannotAppend(path, errno != 0 ? errno : ENOENT);
        return false;
    }
    // Read as well as write: the last byte tells whether a killed write left
    // a line open. Non-blocking: a pipe put in the file's place must not
    // hang the game.
    const int fd =
        ::open(QFile::encodeName(path).constData(), O_RDWR | O_APPEND | O_CREAT | O_CLOEXEC | O_NONBLOCK, 0666);
    if (fd < 0) {
        error = cannotAppend(path, errno);
        return false;
    }
    struct stat status = {};
    const bool known = ::fstat(fd, &status) == 0;
    if (!known || !S_ISREG(status.st_mode)) {
        const int statError = known ? EISDIR : errno;
        ::close(fd);
        error = cannotAppend(path, statError);
        return false;
    }
    const off_t oldSize = status.st_size;

    QByteArray bytes;
    bytes.reserve(header.size() + line.size() + 3);
    if (oldSize == 0)
        bytes.append(header);
    else if (!endsWithNewline(fd, oldSize))
        bytes.append(kCutLineMark).append('\n');
    bytes.append(line);
    if (!bytes.endsWith('\n'))
        bytes.append('\n');

    if (!writeAll(fd, bytes) || !syncData(fd)) {
        const int writeError = errno;
        // What did reach the file is cut off again, so the file stays as it was.
        if (::ftruncate(fd, oldSize) == 0)
            syncData(fd);
        ::close(fd);
        error = cannotAppend(path, writeError);
        return false;
    }
    ::close(fd);
    if (oldSize == 0)
        syncFolder(folder);
    return true;
}
