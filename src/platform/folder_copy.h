#pragma once

#include <QString>

// Copies a folder with all its files and subfolders (empty ones too) into
// the target folder, which is created when missing. Files already in the
// target are kept, never overwritten; symbolic links are not followed.
// Returns false when anything could not be copied.
bool copyFolderRecursively(const QString &source, const QString &target);
