#pragma once

#include "content/exercise_record.h"
#include "content/word_lists.h"

#include <QString>

#include <vector>

class DialogPort;

// An installation's exercises as a player in standard mode has them after
// logging in (edition "mi", language "pl"): ids, names, definitions and the
// word lists. For programs that play the movies without the desk: tests,
// benchmarks and the screenshot tool.
struct TCwiczeniaInstalacji
{
    std::vector<TCwiczenie> cwiczenia;
    TListySlow listySlow;
};

TCwiczeniaInstalacji WczytajCwiczeniaInstalacji(const QString &folderProgramu, DialogPort &dialogi);
