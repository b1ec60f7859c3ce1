#pragma once

#include <QLockFile>
#include <QString>

#include <memory>

// Keeps two copies started from the same installation folder from running
// together. The lock is a file in the temporary folder named from the
// folder; a lock left by a crashed process is taken over.
class SingleInstance
{
public:
    explicit SingleInstance(const QString &programFolder);

    // The name two copies from the same folder share: the folder without a
    // trailing separator, every "/" replaced by "#".
    static QString instanceName(const QString &programFolder);
    QString lockFilePath() const { return m_lockPath; }

    // True when this process now holds the lock (until it ends).
    bool tryAcquire();

private:
    QString m_lockPath;
    std::unique_ptr<QLockFile> m_lock;
};
