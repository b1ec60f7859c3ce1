#pragma once

#include <QString>
#include <QStringList>

#include <functional>

// What the run control does to the exercise window (`TfrmGra`): its two
// movies, the exercise `sfGra` and the pause screen `sfPauza`, the hidden
// key proxy `edPatencik` and the assistant's comment. The window implements
// this port; the run control never reaches the window's movies itself, and
// tests give it a recording fake.

// The exercise window's movies that the run control drives.
enum class FilmGry
{
    sfGra,
    sfPauza,
};

class PortOknaGry
{
public:
    virtual ~PortOknaGry() = default;

    // The folder whose files the movies may read: the installation.
    virtual void ustawFolderFilmow(const QString &folder) = 0;
    // The handler of both movies' commands (command, argument string); it
    // runs synchronously, also while a call into the movie is running.
    virtual void ustawObslugePolecen(std::function<void(const QString &, const QString &)> obsluga) = 0;

    // What the run control does when the exercise movie's code ran on past
    // the watchdog's limits and the movie was stopped (it is empty by then).
    virtual void ustawObslugeZatrzymania(std::function<void()> obsluga) = 0;

    // LoadMovie(0, plik): the movie of a ".swf" name; false when it is
    // missing or broken and the movie stays empty.
    virtual bool wczytajFilm(FilmGry film, const QString &plik) = 0;
    // False once the movie is empty: never loaded, or stopped by the
    // watchdog in the middle of a call.
    virtual bool filmWczytany(FilmGry film) const = 0;
    // Calls the movie's function with string arguments; its reply.
    virtual QString wywolaj(FilmGry film, const QString &funkcja, const QStringList &argumenty = {}) = 0;
    virtual void odtworz(FilmGry film) = 0;
    virtual void pokazFilm(FilmGry film, bool widoczny) = 0;
    // The pause screen's window mode: "Transparent" over the exercise, else "Window".
    virtual void ustawTrybFilmu(FilmGry film, const QString &tryb) = 0;

    // The exercise window itself, shown while an exercise runs.
    virtual void pokazOkno(bool widoczne) = 0;
    // The keyboard goes to the exercise through the hidden key proxy.
    virtual void ustawFokusKlawiatury() = 0;

    // The assistant comments a result (0 win, 1 neutral, 2 loss) at x, y of
    // the window; `zmiana` when the sub-level moved. Hidden again at the
    // next press of Start or Next.
    virtual void pokazKomentarz(int rodzaj, int x, int y, bool zmiana) = 0;
    virtual void ukryjKomentarz() = 0;
};
