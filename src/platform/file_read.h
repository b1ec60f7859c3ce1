#pragma once

#include <QByteArray>
#include <QString>

// Reading data files whole, with a limit: the program's files hold a few kB,
// so a file far larger is not ours, and reading it could exhaust memory and
// freeze the program.

enum class FileRead
{
    Read,
    Missing,
    Unreadable, // there, but cannot be opened or read
    TooLarge,   // more than the limit: not read
};

// Reads the whole file when it holds at most `limit` bytes; otherwise
// `bytes` is empty. Reads one byte past the limit rather than trust the
// size: a device or a growing file may report none.
FileRead readWholeFile(const QString &path, qint64 limit, QByteArray &bytes);

// Says on standard error, once per file and problem in a run, what is wrong
// with a file ("<path>: <problem>"), so that a file read at every save does
// not fill the log.
void reportFileProblemOnce(const QString &path, const QString &problem);

// The report for a file that was there but not read (Unreadable, TooLarge).
void reportUnreadFile(const QString &path, FileRead result, qint64 limit);
