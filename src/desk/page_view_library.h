#pragma once

#include <QString>

class QWidget;
class WidokStrony;

// The web library (beside the program file, or in the system layout's
// lib/kordela/), loaded when the first page is shown and kept for the rest of the run (the engine cannot be unloaded).
// A new page view as a child of `rodzic`, or nullptr, said once on standard
// error, when the library cannot be loaded.
WidokStrony *utworzWidokStrony(QWidget *rodzic);

// Where the library is looked for instead of the program file's folder.
void ustawFolderBibliotekiStron(const QString &folder);
