#pragma once

#include "platform/movie_watchdog.h"

#include <QString>
#include <QStringList>
#include <QWidget>

#include <memory>

class MovieSandbox;
class QQuickWidget;

// Plays a "movie": a QML document that the program drives through named
// calls. The program names movies by their .swf path; the host plays the
// .qml document with the same base name beside it.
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
// Movies reach nothing outside the installation: no network, and no file
// outside the folder given to setAllowedFolder. Their code cannot freeze the
// program: the watchdog stops a movie whose code runs on past its limits.
class MovieHost : public QWidget, private WatchedMovie
{
    Q_OBJECT

public:
    explicit MovieHost(QWidget *parent = nullptr);
    ~MovieHost() override;

    // The folder (normally the installation) whose files movies may read;
    // until one is given, each movie may read its own folder.
    void setAllowedFolder(const QString &folder);

    // Replaces the movie; `layer` is always 0. True when the new movie is
    // loaded. An empty path leaves the host empty; so does a twin that is
    // missing or broken, or whose code the watchdog stops while it loads,
    // with one warning and loadError() saying why.
    bool LoadMovie(int layer, const QString &swfPath);
    // Why the last LoadMovie left the host empty; empty when it loaded or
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

    // "Window": the movie is drawn on its own opaque background; "Transparent":
    // what lies beneath shows through where the movie draws nothing.
    void setWMode(const QString &mode);
    QString WMode() const { return m_wmode; }

    // The loaded movie's file (the .qml twin), empty when none is loaded.
    QString moviePath() const { return m_moviePath; }
    // The widget that takes keyboard input for the movie.
    QQuickWidget *quickWidget() const { return m_view; }

Q_SIGNALS:
    // The movie's code is still running beneath the handler: a handler that
    // would reload or delete this host does it later (a queued call).
    void OnFSCommand(const QString &command, const QString &args);
    void OnClick();
    // The watchdog stopped the movie, whose code ran on past a limit. The
    // host is empty by then and every call returns ""; the signal comes from
    // the event loop afterwards, never in the middle of a call. A movie
    // stopped while it loads is told by LoadMovie instead.
    void movieStopped(MovieStop reason);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QJSEngine *movieEngine() const override { return m_engine; }
    void stopMovie(MovieStop reason) override;
    void unload();
    bool refuse(const QString &qmlPath, const QString &reason);

    // Used by the view's QML engine: the destructor deletes the view first.
    std::unique_ptr<MovieSandbox> m_sandbox;
    std::shared_ptr<MovieWatchdog> m_watchdog;
    bool m_hasAllowedFolder = false;
    QQuickWidget *m_view = nullptr;
    QJSEngine *m_engine = nullptr;
    QString m_moviePath;
    QString m_loadError;
    bool m_loading = false;
    QString m_wmode = QStringLiteral("Window");
};

// The external-call request: <invoke name="f" returntype="xml"><arguments>
// <string>a</string>…</arguments></invoke>, with &, < and > in the values
// escaped (unescaped values would break the request), CR written as "&#13;",
// and the characters XML cannot carry (control characters other than tab,
// LF and CR, U+FFFE, U+FFFF, lone surrogates) left out.
QString zapytanieWywolania(const QString &function, const QStringList &arguments);

// The function name and arguments of a request; false when it is not one.
bool rozbierzZapytanie(const QString &request, QString &function, QStringList &arguments);

// The reply to a call: "<string>" + escaped value + "</string>", and back.
QString odpowiedzWywolania(const QString &value);
QString trescOdpowiedzi(const QString &reply);
