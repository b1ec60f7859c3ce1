#pragma once

#include <QHash>

class QObject;
class WatchedMovie;

// Which movie's code an event runs: the objects a movie made (found through
// their QML context, which lies inside the movie's own) and the objects of
// its view. Main thread only.
class MovieEventOwners
{
public:
    // An object whose events run the movie's code; nullptr forgets it.
    void set(QObject *object, WatchedMovie *movie);
    void forget(WatchedMovie *movie);
    // The movie whose code the receiver's events run, nullptr for none.
    WatchedMovie *of(QObject *receiver) const;

private:
    QHash<QObject *, WatchedMovie *> m_owners;
};
