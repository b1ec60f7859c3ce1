/*
 * Replaces a file's content so that it holds either the old bytes or the new ones. The new bytes
 * go into a hidden temporary beside the target, named "." + name + ".kordela-save-" + six letters
 * or digits, which is synced, renamed over the target, and followed by a folder sync. Failures
 * become Polish messages, with systemReason translating errno. removeLeftoverSaveFiles deletes
 * such temporaries, and lock files, that an interrupted save left behind.
 */
#include "platform/atomic_file.h"

#include "platform/edit_lock.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QString kSaveMarker = QStringLiteral(".kordela-save-");
constexpr int kSuffixLength = 6;
constexpr int kNameAttempts = 16;

QString randomSuffix()
{
    static const QString characters = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789");
    QString suffix;
    for (int i = 0; i < kSuffixLength; ++i)
        suffix += characters[QRandomGenerator::global()->bounded(int(characters.size()))];
    return suffix;
}

bool isSaveFileName(const QString &name)
{
    // The pattern matches what createTemporary builds: a leading dot, at least one character of
    // the name, the escaped marker and exactly six alphanumerics.
    static const QRegularExpression pattern(QStringLiteral("^\\..+%1[A-Za-z0-9]{%2}$")
                                                .arg(QRegularExpression::escape(kSaveMarker))
                                                .arg(kSuffixLength));
    return pattern.match(name).hasMatch();
}

QString cannotSave(const QString &path, int errorNumber)
{
    return QStringLiteral("Nie można zapisać pliku %1: %2.").arg(path, systemReason(errorNumber));
}

// A file that is there but may not be written keeps its content: replacing
// it would only take the folder's permission, not the file's.
bool existingFileIsWritable(const QByteArray &target, struct stat &status, bool &exists)
{
    // A stat failure for any reason counts as "not there".
    exists = ::stat(target.constData(), &status) == 0;
    // A folder at the target path passes here, and the later rename fails on it instead.
    return !exists || S_ISDIR(status.st_mode) || ::access(target.constData(), W_OK) == 0;
}

// Opens a fresh temporary file beside the target; -1 with errno set when it
// cannot.
int createTemporary(const QString &folder, const QString &fileName, QByteArray &temporary)
{
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        temporary = QFile::encodeName(folder + QStringLiteral("/.") + fileName + kSaveMarker + randomSuffix());
        // O_EXCL means an existing file is never reused. Only EEXIST leads to another name; any
        // other error returns at once with errno set, and the mode 0666 is still reduced by the
        // umask.
        const int fd = ::open(temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    // After sixteen collisions, errno is still EEXIST for the caller's message.
    return -1;
}

// Writes, syncs and closes the temporary file; errno is set when it fails.
bool fillTemporary(int fd, QByteArrayView bytes, const struct stat *oldStatus)
{
    // Copying the old mode, setuid and sticky bits included, keeps the replaced file's
    // permissions. Without a regular old file, the umask-based mode stays.
    const bool filled = writeAll(fd, bytes) && (!oldStatus || ::fchmod(fd, oldStatus->st_mode & 07777) == 0)
                        && syncData(fd);
    // errno is saved here because close can overwrite it.
    const int fillError = errno;
    // Linux releases the descriptor even when close reports EINTR.
    const bool closed = ::close(fd) == 0 || errno == EINTR;
    // A fill error takes precedence; when only close failed, errno is the one close left.
    if (!filled)
        errno = fillError;
    return filled && closed;
}

// A file system that cannot sync a folder (EINVAL) still renamed the file;
// a folder that cannot be opened cannot be synced by us either.
bool syncFolder(const QByteArray &folder)
{
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return true;
    // Read-only file systems are accepted as well as EINVAL.
    const bool synced = ::fsync(fd) == 0 || errno == EINVAL || errno == EROFS;
    // close may change errno, so the sync error is kept first.
    const int syncError = errno;
    ::close(fd);
    errno = syncError;
    return synced;
}

} // namespace

bool writeAll(int fd, QByteArrayView bytes)
{
    const char *next = bytes.data();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, next, std::size_t(left));
        // An interrupted write is retried without advancing.
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0) {
            // A write that returns 0 would loop forever, so it becomes ENOSPC to give the message
            // a reason.
            if (written == 0)
                errno = ENOSPC;
            return false;
        }
        next += written;
        left -= written;
    }
    return true;
}

bool syncData(int fd)
{
    // Only EINTR is retried; any other error ends the sync with errno set.
    while (::fdatasync(fd) != 0) {
        if (errno != EINTR)
            return false;
    }
    return true;
}

QString systemReason(int errorNumber)
{
    switch (errorNumber) {
    case ENOSPC: return QStringLiteral("brak miejsca na dysku");
    case EDQUOT: return QStringLiteral("wyczerpany przydział miejsca na dysku");
    case EFBIG: return QStringLiteral("plik przekroczył dozwolony rozmiar");
    case EACCES:
    case EPERM: return QStringLiteral("brak uprawnień do zapisu");
    case EROFS: return QStringLiteral("dysk jest tylko do odczytu");
    case EIO: return QStringLiteral("błąd zapisu na dysku");
    case ENOENT: return QStringLiteral("folder nie istnieje");
    case ENOTDIR: return QStringLiteral("w ścieżce jest plik zamiast folderu");
    case EEXIST: return QStringLiteral("istnieje już plik o tej nazwie");
    case EISDIR: return QStringLiteral("w miejscu pliku jest folder");
    case ENAMETOOLONG: return QStringLiteral("za długa nazwa pliku");
    case EMFILE:
    case ENFILE: return QStringLiteral("za dużo otwartych plików");
    // Other codes fall back to the C library text, decoded from the local 8-bit encoding.
    default: return QString::fromLocal8Bit(std::strerror(errorNumber));
    }
}

bool writeFileAtomically(const QString &path, QByteArrayView bytes, QString &error)
{
    error.clear();
    if (path.isEmpty()) {
        error = QStringLiteral("Nie można zapisać pliku bez nazwy.");
        return false;
    }
    // A link is followed, so that the file it points to gets the new content.
    const QFileInfo link(path);
    // With a link, the temporary and the rename go to the link target's folder, so the link itself
    // stays in place.
    const QFileInfo info(link.isSymLink() ? link.symLinkTarget() : link.absoluteFilePath());
    const QString folder = info.absolutePath();
    // errno is cleared so that a mkpath failure that sets no errno gives the message without a
    // reason.
    errno = 0;
    if (!QDir().mkpath(folder)) {
        const int mkpathError = errno;
        error = mkpathError == 0 ? QStringLiteral("Nie można utworzyć folderu %1.").arg(folder)
                                 : QStringLiteral("Nie można utworzyć folderu %1: %2.").arg(folder, systemReason(mkpathError));
        return false;
    }

    const QByteArray target = QFile::encodeName(info.absoluteFilePath());
    struct stat oldStatus = {};
    bool exists = false;
    if (!existingFileIsWritable(target, oldStatus, exists)) {
        error = QStringLiteral("Nie można zapisać pliku %1: plik jest tylko do odczytu.").arg(path);
        return false;
    }
    QByteArray temporary;
    const int fd = createTemporary(folder, info.fileName(), temporary);
    if (fd < 0) {
        error = cannotSave(path, errno);
        return false;
    }
    // The old mode is copied only onto a regular file, not onto a folder or a device.
    const bool keepMode = exists && S_ISREG(oldStatus.st_mode);
    // Rename runs only after a successful fill, by short-circuit. On either failure errno is kept
    // before unlink, and the temporary is removed.
    if (!fillTemporary(fd, bytes, keepMode ? &oldStatus : nullptr) || ::rename(temporary.constData(), target.constData()) != 0) {
        const int saveError = errno;
        ::unlink(temporary.constData());
        error = cannotSave(path, saveError);
        return false;
    }
    // The new content is already in place here, so false means only that the folder entry's
    // durability was not confirmed.
    if (!syncFolder(QFile::encodeName(folder))) {
        error = QStringLiteral("Plik %1 został zapisany, ale system nie potwierdził zapisu folderu: %2.")
                    .arg(path, systemReason(errno));
        return false;
    }
    return true;
}

int removeLeftoverSaveFiles(const QString &folder)
{
    int removed = 0;
    const QDir dir(folder);
    // Hidden is needed because every temporary name starts with a dot.
    const QStringList names = dir.entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString &name : names) {
        // Only files actually removed are counted; a file that cannot be deleted is skipped
        // silently.
        if ((isSaveFileName(name) || EditLock::isLockFileName(name)) && QFile::remove(dir.filePath(name)))
            ++removed;
    }
    return removed;
}
