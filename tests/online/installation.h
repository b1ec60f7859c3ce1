#pragma once

#include "test_files.h"
#include "zip_maker.h"

#include <QDirIterator>
#include <QMap>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

// A small installation to update: the program file is a tiny script that
// writes its version, the restart mark and its arguments into
// "uruchomiono.txt" beside itself, so that a start can be seen.
inline QByteArray programScript(const char *version)
{
    return QByteArray("#!/bin/sh\n{ echo wersja=") + version
           + "; echo \"znacznik=$KORDELA_PO_AKTUALIZACJI\"; for a in \"$@\"; do echo \"arg=$a\"; done; }"
             " > \"$(dirname \"$0\")/uruchomiono.txt\"\n";
}

// Every file and folder under a folder with its bytes and permissions, so
// that two moments can be compared whole.
inline QMap<QString, QString> snapshot(const QString &folder)
{
    QMap<QString, QString> files;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        struct stat status;
        ::lstat(QFile::encodeName(path).constData(), &status);
        const QString content = it.fileInfo().isDir() ? QStringLiteral("<folder>")
                                                      : QString::fromLatin1(readFile(path).toBase64());
        files.insert(QDir(folder).relativeFilePath(path), QString::number(status.st_mode, 8) + u' ' + content);
    }
    return files;
}

class Installation
{
public:
    Installation()
    {
        writeFile(program(), programScript("1"));
        QFile::setPermissions(program(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup
                                             | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther);
        writeFile(path("LANG/pl/panel.ini"), "stary panel");
        writeFile(path("tylko-do-odczytu.txt"), "stary tekst");
        QFile::setPermissions(path("tylko-do-odczytu.txt"), QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
        writeFile(path("PROFILES/gracz.ini"), "dane gracza, których aktualizacja nie dotyka");
    }

    QString folder() const { return m_dir.path() + u'/'; }
    QString path(const char *relative) const { return folder() + QString::fromUtf8(relative); }
    QString program() const { return path("kordela"); }
    QString archive() const { return path("kd2.cab"); }

    // The archive of version 2: a new program, two replaced files (one of
    // them read-only) and a new folder.
    static QList<ZipMakerEntry> version2()
    {
        return {
            {QStringLiteral("LANG/pl/panel.ini"), "nowy panel"},
            {QStringLiteral("tylko-do-odczytu.txt"), "nowy tekst", S_IFREG | 0444},
            {QStringLiteral("NOWE/"), {}, S_IFDIR | 0755},
            {QStringLiteral("NOWE/lista.txt"), "nowa lista"},
            {QStringLiteral("kordela"), programScript("2"), S_IFREG | 0755},
        };
    }

    // Starts the program file as a user would and returns what it wrote.
    QString run(const QStringList &arguments = {}) const
    {
        QFile::remove(path("uruchomiono.txt"));
        QProcess process;
        process.start(program(), arguments);
        if (!process.waitForFinished(10000) || process.exitCode() != 0)
            return QStringLiteral("<did not run>");
        return QString::fromUtf8(readFile(path("uruchomiono.txt")));
    }

private:
    QTemporaryDir m_dir;
};
