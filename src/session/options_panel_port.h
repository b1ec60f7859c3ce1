#pragma once

#include <QString>
#include <QStringList>

// What the exercise options panel's logic does to its window (`TfrmOpcje`):
// the options movie `sfOpcje`, the window itself and its hidden key proxy.
// The window implements this port; tests give it a recording fake.
class PortPaneluOpcji
{
public:
    virtual ~PortPaneluOpcji() = default;

    // LoadMovie(0, plik) into sfOpcje.
    virtual void wczytajFilm(const QString &plik) = 0;
    // Calls the movie's function with string arguments; its reply's text.
    virtual QString wywolaj(const QString &funkcja, const QStringList &argumenty = {}) = 0;
    virtual void odtworz() = 0;
    // Shows the window over the desk's exercise area, or hides it.
    virtual void pokazOkno(bool widoczne) = 0;
    // The keyboard goes to the movie through the hidden key proxy.
    virtual void ustawFokusKlawiatury() = 0;
};
