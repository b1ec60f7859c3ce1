/*
 * Maps objects to the movie whose code their events run; a lookup climbs the receiver's parents
 * until one is registered or has a QML context, whose chain then decides.
 */
#include "platform/movie_event_owners.h"

#include <QQmlContext>
#include <QQmlEngine>

void MovieEventOwners::set(QObject *object, WatchedMovie *movie)
{
    if (movie)
        m_owners.insert(object, movie);
    else
        m_owners.remove(object);
}

void MovieEventOwners::forget(WatchedMovie *movie)
{
    m_owners.removeIf([movie](const auto &owner) { return owner.value() == movie; });
}

WatchedMovie *MovieEventOwners::of(QObject *receiver) const
{
    // An empty map skips the walk.
    if (m_owners.isEmpty())
        return nullptr;
    for (QObject *object = receiver; object; object = object->parent()) {
        if (WatchedMovie *owner = m_owners.value(object))
            return owner;
        // Whatever a movie made has a context inside the movie's own.
        if (const QQmlContext *context = QQmlEngine::contextForObject(object)) {
            for (; context; context = context->parentContext()) {
                if (WatchedMovie *owner = m_owners.value(const_cast<QQmlContext *>(context)))
                    return owner;
            }
            // The search never returns to parent objects: a context chain with no owner ends it
            // with none.
            return nullptr;
        }
    }
    return nullptr;
}
