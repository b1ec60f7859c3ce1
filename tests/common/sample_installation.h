#pragma once

#include <QDir>
#include <QFileInfo>
#include <QString>

#include <filesystem>
#include <system_error>

// A copy of the whole sample installation in `target` (every folder and file
// but the program itself), so that start-up finds it complete and says
// nothing of missing pieces. Movies read only their installation's own
// files: a copy, not links. Copied without syncing each file (a thousand
// syncs take seconds on a real disk), which a test's folder does not need.
inline bool copySampleInstallation(const QString &target)
{
    namespace fs = std::filesystem;
    const QDir sample(QStringLiteral(KORDELA_INSTALL_ROOT));
    std::error_code error;
    fs::create_directories(fs::path(target.toStdString()), error);
    for (const QFileInfo &entry : sample.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot)) {
        if (entry.isFile() && entry.isExecutable())
            continue;
        fs::copy(fs::path(entry.filePath().toStdString()), fs::path(QDir(target).filePath(entry.fileName()).toStdString()),
                 fs::copy_options::recursive, error);
        if (error)
            return false;
    }
    return true;
}
