/*
 * Walks the source folder depth first: it recurses into each subfolder and copies each plain file
 * the target lacks. A failure is noted, but the walk goes on, so as much as can be copied is
 * copied.
 */
#include "platform/folder_copy.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

bool copyFolderRecursively(const QString &source, const QString &target)
{
    const QDir from(source);
    if (!from.exists() || !QDir().mkpath(target))
        return false;
    bool complete = true;
    const auto entries = from.entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden
                                            | QDir::System);
    for (const QFileInfo &entry : entries) {
        if (entry.isSymLink())
            continue;
        const QString destination = target + u'/' + entry.fileName();
        // The copy runs before `&& complete`, so an earlier failure skips none of the later
        // entries.
        if (entry.isDir())
            complete = copyFolderRecursively(entry.filePath(), destination) && complete;
        else if (!QFileInfo::exists(destination))
            complete = QFile::copy(entry.filePath(), destination) && complete;
    }
    return complete;
}
