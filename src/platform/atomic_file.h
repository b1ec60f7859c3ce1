#pragma once

#include <QByteArrayView>
#include <QString>

// Every save of a data file goes through here, so that the file always holds
// either its old or its new content: on a full disk, after a kill and after a
// power cut. The new content goes to a temporary file in the same folder
// (".<name>.kordela-save-XXXXXX"), every write is checked, the data is
// synced, and only then is the temporary file renamed over the file and the
// folder synced. The folder is created when missing; an existing file keeps
// its permissions.
//
// Returns false, leaving the old file untouched and no temporary file behind,
// when any step before the rename fails; `error` then names the file and the
// system's reason in Polish ("Nie można zapisać pliku …: brak miejsca na
// dysku."). False after the rename only when the folder could not be synced:
// the new content is in place but might not survive a power cut.
bool writeFileAtomically(const QString &path, QByteArrayView bytes, QString &error);

// Removes from the folder the temporary files that a killed save left
// behind, and its EditLock files: only names these two make, never anything
// else, and never in subfolders. Call it at start-up, before the first save, while no
// other copy of the program can be saving there. Returns how many it removed.
int removeLeftoverSaveFiles(const QString &folder);

// Writes all the bytes to the descriptor, going on after interruptions, and
// syncs a file's data to the disk; false, with errno set, when they fail (a
// write that stores nothing counts as a full disk).
bool writeAll(int fd, QByteArrayView bytes);
bool syncData(int fd);

// The system's reason for an errno value, in plain Polish words
// ("brak miejsca na dysku").
QString systemReason(int errorNumber);
