#pragma once

#include <QLockFile>
#include <QString>

#include <memory>

// Keeps two copies of the program from working on the same files: one lock
// for the installation folder and one for the players' data folder, both in
// the user's runtime folder (one per log-in session, so another user's
// leftovers never lock anyone out). A lock left by a process that is gone
// is taken over.
class SingleInstance
{
public:
    enum class Outcome {
        Acquired,
        InstallationInUse, // another copy runs from this installation
        PlayersDataInUse,  // a copy from another folder works on these players' data
        LockNotMade,       // the runtime folder is missing, full or not writable
        NoRuntimeFolder,   // the system names no runtime folder at all
    };

    SingleInstance(const QString &installationFolder, const QString &profileFolder,
                   const QString &runtimeFolder = defaultRuntimeFolder());

    // The user's runtime folder; empty when the system offers none.
    static QString defaultRuntimeFolder();

    // The name two copies of one folder share: the folder without a
    // trailing separator, every "/" replaced by "#".
    static QString instanceName(const QString &folder);
    QString installationLockPath() const { return m_installationLockPath; }
    QString profileLockPath() const { return m_profileLockPath; }

    // Takes both locks or neither; they are held until this object goes.
    // Waits up to waitMs for a copy that is ending to let them go (the
    // restart after an update starts the new program before the old ends).
    Outcome acquire(int waitMs = 0);

    // What the user is told when acquire refused, in Polish; the installation
    // message names the program file.
    QString refusalMessage(Outcome outcome, const QString &programFileName) const;

private:
    Outcome lock(std::unique_ptr<QLockFile> &lock, const QString &path, Outcome inUse, int waitMs);

    QString m_runtimeFolder;
    QString m_installationLockPath;
    QString m_profileLockPath;
    std::unique_ptr<QLockFile> m_installationLock;
    std::unique_ptr<QLockFile> m_profileLock;
};
