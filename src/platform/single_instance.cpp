#include "platform/single_instance.h"

#include <QDir>

SingleInstance::SingleInstance(const QString &programFolder)
    : m_lockPath(QDir::tempPath() + QStringLiteral("/kordela-") + instanceName(programFolder) + QStringLiteral(".lock"))
{
}

QString SingleInstance::instanceName(const QString &programFolder)
{
    QString name = programFolder;
    while (name.endsWith(u'/') && name.size() > 1)
        name.chop(1);
    name.replace(u'/', u'#');
    return name;
}

bool SingleInstance::tryAcquire()
{
    m_lock = std::make_unique<QLockFile>(m_lockPath);
    // Age alone never makes the lock stale: only a holder that is gone does.
    m_lock->setStaleLockTime(0);
    return m_lock->tryLock(0);
}
