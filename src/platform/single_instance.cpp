/*
 * Keeps two copies of the program apart with two QLockFile locks in the session's runtime folder:
 * one keyed by the installation folder, one by the players' data folder. The constructor works out
 * both lock paths up front. acquire takes the installation lock first, then the profile lock with
 * whatever wait time is left, and drops the first lock if the second fails, so the object ends up
 * holding both or none. refusalMessage turns each refusal outcome into the Polish text for the
 * user's dialog.
 */
#include "platform/single_instance.h"

#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QStandardPaths>

#include <algorithm>

namespace {

// File names are limited to 255 bytes, and QLockFile adds ".rmlock" while it
// removes a stale lock: a deeper folder is named by its hash instead.
constexpr int kLongestLockName = 200;

// The prefix "kordela-" and the folder "/home/u/app/" give "kordela-#home#u#app.lock" inside the
// runtime folder. When that name exceeds 200 UTF-8 bytes, the 40-character SHA-1 hex of the folder
// takes its place, which keeps the name short whatever the depth.
QString lockPath(const QString &runtimeFolder, const QString &prefix, const QString &folder)
{
    QString name = prefix + SingleInstance::instanceName(folder) + QStringLiteral(".lock");
    // Bytes are counted, not characters, because Polish letters take two bytes in UTF-8.
    if (name.toUtf8().size() > kLongestLockName) {
        const QByteArray hash = QCryptographicHash::hash(folder.toUtf8(), QCryptographicHash::Sha1).toHex();
        name = prefix + QString::fromLatin1(hash) + QStringLiteral(".lock");
    }
    return runtimeFolder + u'/' + name;
}

} // namespace

SingleInstance::SingleInstance(const QString &installationFolder, const QString &profileFolder,
                               const QString &runtimeFolder)
    : m_runtimeFolder(runtimeFolder)
    , m_installationLockPath(lockPath(runtimeFolder, QStringLiteral("kordela-"), installationFolder))
    , m_profileLockPath(lockPath(runtimeFolder, QStringLiteral("kordela-players-"), profileFolder))
{
}

QString SingleInstance::defaultRuntimeFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
}

QString SingleInstance::instanceName(const QString &folder)
{
    QString name = folder;
    // Every trailing slash is stripped except a lone "/". So "/a//" becomes "/a", and "/" stays
    // "/", which then turns into "#".
    while (name.endsWith(u'/') && name.size() > 1)
        name.chop(1);
    // Replacing the separators turns the whole path into one file name.
    name.replace(u'/', u'#');
    return name;
}

SingleInstance::Outcome SingleInstance::acquire(int waitMs)
{
    // With an empty runtime folder, lockPath would have placed the lock files at the filesystem
    // root ("/" + name), so this case is refused before any lock is tried.
    if (m_runtimeFolder.isEmpty())
        return Outcome::NoRuntimeFolder;
    // One timer spans both waits, so together they stay within waitMs.
    QElapsedTimer waited;
    waited.start();
    const Outcome installation =
        lock(m_installationLock, m_installationLockPath, Outcome::InstallationInUse, waitMs);
    if (installation != Outcome::Acquired)
        return installation;
    // The old copy lets both locks go as it ends: the second comes soon.
    const int left = int(std::max<qint64>(waitMs - waited.elapsed(), 0));
    const Outcome profiles = lock(m_profileLock, m_profileLockPath, Outcome::PlayersDataInUse, left);
    // Letting go of the installation lock here keeps the both-or-none rule.
    if (profiles != Outcome::Acquired)
        m_installationLock.reset();
    return profiles;
}

SingleInstance::Outcome SingleInstance::lock(std::unique_ptr<QLockFile> &lock, const QString &path, Outcome inUse,
                                             int waitMs)
{
    // The attempt is made on a local candidate, so a failure leaves the member pointer as it was.
    auto candidate = std::make_unique<QLockFile>(path);
    // Age alone never makes a lock stale: only a holder that is gone does.
    candidate->setStaleLockTime(0);
    if (candidate->tryLock(waitMs)) {
        lock = std::move(candidate);
        return Outcome::Acquired;
    }
    // LockFailedError means a live process holds the lock. Any other error means the lock file
    // could not be written, which the message reports by naming the runtime folder.
    return candidate->error() == QLockFile::LockFailedError ? inUse : Outcome::LockNotMade;
}

QString SingleInstance::refusalMessage(Outcome outcome, const QString &programFileName) const
{
    switch (outcome) {
    // Acquired has no message and falls through to the empty string.
    case Outcome::Acquired:
        break;
    case Outcome::InstallationInUse:
        return QStringLiteral("Program ") + programFileName + QStringLiteral(" jest już uruchomiony!");
    // The program's dialog holds four short lines.
    case Outcome::PlayersDataInUse:
        return QStringLiteral("Program jest już uruchomiony z innego folderu\r\ni korzysta z tych samych danych "
                              "graczy.\r\nZamknij go i uruchom program ponownie.");
    case Outcome::LockNotMade:
        return QStringLiteral("Nie można uruchomić programu: brak miejsca albo\r\nprawa zapisu w folderze\r\n")
               + m_runtimeFolder + QStringLiteral("\r\nZwolnij miejsce na dysku lub popraw uprawnienia.");
    case Outcome::NoRuntimeFolder:
        return QStringLiteral("Nie można uruchomić programu: system nie podał\r\nfolderu sesji użytkownika.\r\n"
                              "Wyloguj się i zaloguj ponownie albo poproś\r\no pomoc administratora komputera.");
    }
    return QString();
}
