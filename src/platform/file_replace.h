#pragma once

#include <QString>

// File steps of an install that must never leave a path empty.

// Puts the file at `to` in one step, replacing whatever file is there, a
// read-only one too; false when the system refuses (a folder in the way,
// another file system).
bool replaceFile(const QString &from, const QString &to);

// Gives the file a second name: a hard link where the file system allows
// it, else a copy with the same permissions. False when neither works.
bool linkOrCopy(const QString &from, const QString &to);
