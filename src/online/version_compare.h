#pragma once

#include <QString>

// True when the offered version is newer than the program's own. Both are
// trimmed, dot-separated numbers (a run of dots is one separator); only as many
// positions as the offered version has are compared, and a position the own
// version lacks is skipped. An empty offer, or one with a piece that is not
// a decimal number, is never newer.
bool CzyNowszaWersja(const QString &oferowana, const QString &wlasna);
