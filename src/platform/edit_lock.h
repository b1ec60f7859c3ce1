#pragma once

#include <QString>

#include <memory>

class QLockFile;

// Keeps the read, change and write of one file by one process from
// overlapping with another's, also of a copy of the program on another
// computer that shares the folder (a class's network drive): without it, a
// copy that read the file before another's save writes the older content
// back, and that save is lost. A lock file beside the file is held while the
// object lives. A lock that cannot be had within a few seconds (its holder
// hangs, or the folder takes no new files) does not stop the save: it goes
// on unlocked, as whole and atomic as ever.
class EditLock
{
public:
    explicit EditLock(const QString &file);
    ~EditLock();
    EditLock(const EditLock &) = delete;
    EditLock &operator=(const EditLock &) = delete;

    bool held() const;

    // The lock file of a file: ".<name>.kordela-lock" in its folder.
    static QString lockPath(const QString &file);
    // A name of a lock file, or of the helper files that guard the removal
    // of a stale one (".<name>.kordela-lock.rmlock", ".rmlock.rmlock", ...).
    static bool isLockFileName(const QString &name);

private:
    std::unique_ptr<QLockFile> m_lock;
};
