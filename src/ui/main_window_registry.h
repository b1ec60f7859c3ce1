#pragma once

class QWidget;

// The application's main window once its creation has finished. Until then
// there is none, and the steps that need it (reshaping the desk, restoring
// the pointer, centring dialogs over it) skip or fall back.
QWidget *oknoGlowne();
void zarejestrujOknoGlowne(QWidget *okno);

// The main window owns the program's pointers: every window that may have
// changed the pointer asks it to register them again and set the chosen one.
class PrzywracanieKursora
{
public:
    virtual ~PrzywracanieKursora() = default;
    virtual void PrzywrocKursor() = 0;
};
