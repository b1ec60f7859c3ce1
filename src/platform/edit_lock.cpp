#include "platform/edit_lock.h"

#include <QFileInfo>
#include <QLockFile>

namespace {

const QString kLockSuffix = QStringLiteral(".kordela-lock");

// A save holds the lock for milliseconds, or a second on a slow share; a lock
// this old belongs to a copy that died on another computer, where its
// process cannot be looked up.
constexpr int kStaleAfterMs = 10000;
constexpr int kWaitMs = 3000;

} // namespace

EditLock::EditLock(const QString &file)
    : m_lock(std::make_unique<QLockFile>(lockPath(file)))
{
    m_lock->setStaleLockTime(kStaleAfterMs);
    m_lock->tryLock(kWaitMs);
}

EditLock::~EditLock() = default;

bool EditLock::held() const
{
    return m_lock->isLocked();
}

QString EditLock::lockPath(const QString &file)
{
    const QFileInfo info(file);
    return info.path() + QStringLiteral("/.") + info.fileName() + kLockSuffix;
}

bool EditLock::isLockFileName(const QString &name)
{
    // The guard of a stale lock is a lock file itself, whose own stale
    // removal, killed in turn, leaves ".rmlock.rmlock", and so on.
    QString lock = name;
    while (lock.endsWith(QStringLiteral(".rmlock")))
        lock.chop(7);
    return lock.startsWith(u'.') && lock.endsWith(kLockSuffix) && lock.size() > kLockSuffix.size() + 1;
}
