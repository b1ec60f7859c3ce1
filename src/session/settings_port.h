#pragma once

#include <QString>
#include <QStringList>

// What the system options dialog makes happen outside itself: the choices
// the user hears and sees at once (music, volumes, pointer, the assistant's
// voice) and, on OK, the backdrop. The application implements this port
// with its sound players, pointers and main window; tests record it.
class PortUstawien
{
public:
    virtual ~PortUstawien() = default;

    // The background music player: LoadMovie, true when the movie loaded;
    // a call, false when there is no movie to take it.
    virtual bool wczytajMuzyke(const QString &plik) = 0;
    virtual bool wywolajMuzyke(const QString &funkcja, const QStringList &argumenty) = 0;
    // "_root.glosnosc_efektow" of the sound effects player.
    virtual void ustawGlosnoscEfektow(const QString &glosnosc) = 0;
    // The screen pointer: 0 the system's arrow, 1..3 the program's own.
    virtual void ustawKursor(int nrKursora) = 0;
    // One of the assistant's recorded comments, chosen at random.
    virtual void zagrajProbkeGlosu(int postac) = 0;
    // The main window behind the desk follows the state's backdrop options.
    virtual void pokazDraperie() = 0;
};
