#pragma once

#include "platform/movie_request.h"
#include "platform/movie_watchdog.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <memory>

class MovieBridge;
class MovieEngine;
class QQmlComponent;
class QQmlContext;
class QQuickItem;

// A "movie": a QML document that the program drives through named calls,
// played in the one QML engine all movies share. It has no view of its own:
// a MovieHost shows it, and the movies never seen (the music and the sound
// effects) play without one. The program names movies by their .swf path;
// the .qml document with the same base name beside it is played.
//
// The movie's root item offers untyped functions (`function startuj(a)`),
// which CallFunction runs, and properties, which SetVariable sets
// ("_root.nr_dzwieku" sets the root property `nr_dzwieku`). The movie sends
// commands with `host.fscommand(command, args)`; OnFSCommand is emitted at
// once, also while a call into the movie is running, so its handler has
// finished before the call returns. Play sets the root property `playing`
// to true. A movie that fails to load is empty: its error goes once to
// standard error and every call returns an empty reply.
//
// Every load starts afresh, in a QML context of its own: what the movie
// before it made, and its files as compiled, are gone. Movies reach nothing
// outside the installation: no network, and no file outside the folder
// given to setAllowedFolder. Their code cannot freeze the program: the
// watchdog stops a movie whose code runs on past its limits.
class Movie : public QObject, private WatchedMovie
{
    Q_OBJECT

public:
    explicit Movie(QObject *parent = nullptr);
    ~Movie() override;

    // The folder (normally the installation) whose files movies may read;
    // until one is given, each movie may read its own folder.
    void setAllowedFolder(const QString &folder);

    // Replaces the movie; `layer` is always 0. True when the new movie is
    // loaded. An empty path leaves the player empty; so does a twin that is
    // missing or broken, or whose code the watchdog stops while it loads,
    // with one warning and loadError() saying why.
    bool LoadMovie(int layer, const QString &swfPath);
    // Why the last LoadMovie left the player empty; empty when it loaded or
    // was given no path.
    QString loadError() const { return m_loadError; }
    void Play();

    // Runs the function named in the request (the external-call XML) with
    // its string arguments and returns the reply XML "<string>…</string>";
    // an unknown function, a movie that is not loaded or a function that
    // returns nothing gives "".
    QString CallFunction(const QString &request);
    // Convenience: builds the request and calls it; returns the reply's text
    // (unescaped), "" for none.
    QString call(const QString &function, const QStringList &arguments = {});

    // Sets a root property of the movie ("_root.name"); false when the movie
    // has no such property.
    bool SetVariable(const QString &name, const QString &value);

    // The loaded movie's file (the .qml twin), empty when none is loaded.
    QString moviePath() const { return m_moviePath; }
    // The loaded movie's root item; nullptr when none is loaded.
    QQuickItem *rootItem() const;
    // An object of the player's view whose events run the movie's code.
    void addEventTarget(QObject *target);

Q_SIGNALS:
    // The movie's code is still running beneath the handler: a handler that
    // would reload or delete this player does it later (a queued call).
    void OnFSCommand(const QString &command, const QString &args);
    // The watchdog stopped the movie, whose code ran on past a limit. The
    // player is empty by then and every call returns ""; the signal comes
    // from the event loop afterwards, never in the middle of a call. A movie
    // stopped while it loads is told by LoadMovie instead.
    void movieStopped(MovieStop reason);
    // A movie was loaded; a view shows `root` now. (Views keep the item
    // weakly: an unloaded movie's item simply disappears.)
    void loaded(QQuickItem *root);

private:
    QJSEngine *movieEngine() const override;
    void stopMovie(MovieStop reason) override;
    void unload();
    bool refuse(const QString &qmlPath, const QString &reason);

    std::shared_ptr<MovieEngine> m_engine;
    std::shared_ptr<MovieWatchdog> m_watchdog;
    MovieBridge *m_bridge;
    bool m_hasAllowedFolder = false;
    // Made for each load, gone with it.
    std::unique_ptr<QQmlComponent> m_component;
    QQmlContext *m_context = nullptr;
    QPointer<QObject> m_root;
    QString m_moviePath;
    QString m_loadError;
    bool m_loading = false;
};
