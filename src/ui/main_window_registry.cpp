/*
 * One main window pointer, held in a function-local static QPointer: registering stores it, and
 * oknoGlowne reads it back, giving null once that window is destroyed.
 */
#include "ui/main_window_registry.h"

#include <QPointer>
#include <QWidget>

namespace {

QPointer<QWidget> &zarejestrowane()
{
    static QPointer<QWidget> okno;
    return okno;
}

} // namespace

QWidget *oknoGlowne()
{
    return zarejestrowane().data();
}

void zarejestrujOknoGlowne(QWidget *okno)
{
    zarejestrowane() = okno;
}
