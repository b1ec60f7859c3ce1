#pragma once

#include <QByteArrayView>
#include <QString>

// Appending one line to a file that only ever grows (the players' histories):
// a crash, a full disk or a power cut may lose the line being added, never a
// line already there, and never leaves half a line that reads as a whole one.
//
// The line goes in one write at the end of the file and is synced before the
// call returns. A new or empty file gets `header` (a whole line, or nothing)
// in the same write. A last line that a killed write left without its end is
// closed with kCutLineMark first, so that readers skip it instead of taking
// the next line's start for its missing part. A write that fails part-way is
// taken back (the file is cut to its old length).
//
// False, with the file and the system's reason in Polish in `error`, when the
// line is not stored.

// How a line that was cut short is closed: readers skip a line ending in it.
inline constexpr char kCutLineMark = '~';

bool appendLineDurably(const QString &path, QByteArrayView header, QByteArrayView line, QString &error);
