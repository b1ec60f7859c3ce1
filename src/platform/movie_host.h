#pragma once

#include "platform/movie.h"

#include <QString>
#include <QStringList>
#include <QWidget>

#include <memory>

class MovieEngine;
class QQuickWidget;

// Shows a movie (see Movie, which plays it): a QQuickWidget on the movies'
// shared engine, with the movie's root item sized to the host. Everything a
// movie does is the Movie's; the host adds the view, the window mode and
// the click.
class MovieHost : public QWidget
{
    Q_OBJECT

public:
    explicit MovieHost(QWidget *parent = nullptr);
    ~MovieHost() override;

    void setAllowedFolder(const QString &folder) { m_movie->setAllowedFolder(folder); }
    bool LoadMovie(int layer, const QString &swfPath) { return m_movie->LoadMovie(layer, swfPath); }
    QString loadError() const { return m_movie->loadError(); }
    void Play() { m_movie->Play(); }
    QString CallFunction(const QString &request) { return m_movie->CallFunction(request); }
    QString call(const QString &function, const QStringList &arguments = {})
    {
        return m_movie->call(function, arguments);
    }
    bool SetVariable(const QString &name, const QString &value) { return m_movie->SetVariable(name, value); }
    QString moviePath() const { return m_movie->moviePath(); }
    Movie &movie() const { return *m_movie; }

    // "Window": the movie is drawn on its own opaque background; "Transparent":
    // what lies beneath shows through where the movie draws nothing.
    void setWMode(const QString &mode);
    QString WMode() const { return m_wmode; }

    // The widget that takes keyboard input for the movie.
    QQuickWidget *quickWidget() const { return m_view; }

Q_SIGNALS:
    // As Movie's.
    void OnFSCommand(const QString &command, const QString &args);
    void movieStopped(MovieStop reason);
    void OnClick();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void showRoot(QQuickItem *root);

    // The engine outlives the view, and the movie (with its item) goes
    // before the view, which never deletes the item itself.
    std::shared_ptr<MovieEngine> m_engine;
    std::unique_ptr<Movie> m_movie;
    QQuickWidget *m_view = nullptr;
    QString m_wmode = QStringLiteral("Window");
};
