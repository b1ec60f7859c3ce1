#pragma once

class QWidget;

// The application's main window once its creation has finished. Until then
// there is none, and the steps that need it (reshaping the desk, restoring
// the pointer, centring dialogs over it) skip or fall back.
QWidget *oknoGlowne();
void zarejestrujOknoGlowne(QWidget *okno);
