#pragma once

#include <QString>
#include <QStringList>

// The restart into an installed update. The new program starts while this
// one is still ending and holding its locks; it is marked, so that it waits
// for them a few seconds instead of refusing to start.

// Starts the program file with the arguments, marked; false when it could
// not be started.
bool UruchomPonownie(const QString &plikProgramu, const QStringList &argumenty);

// True when this process was started by UruchomPonownie. The mark is taken
// off, so that programs this one starts do not inherit it.
bool uruchomionyPoAktualizacji();

// How long a marked program waits for the old one's locks.
inline constexpr int kCzekanieNaPoprzedniProgram = 5000;
