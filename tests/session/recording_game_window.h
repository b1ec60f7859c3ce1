#pragma once

#include "session/game_port.h"

#include <QFileInfo>
#include <QMap>
#include <QStringList>

#include <functional>
#include <utility>

// An exercise window that notes what the run control asks of it, one short
// line each ("load sfGra 01.swf", "call sfGra startuj()", "show sfPauza"),
// and plays a scripted movie: `script` may send commands back through the
// run control's handler while a call runs, as a real movie does.
class RecordingGameWindow : public PortOknaGry
{
public:
    QStringList events;
    QString allowedFolder;
    // Movie files (by name) that fail to load, as a broken QML file does.
    QStringList brokenMovies;
    QMap<FilmGry, bool> loaded;
    // The commands a call sends: (movie, function) -> its commands.
    std::function<void(FilmGry, const QString &)> script;

    // Sends one movie command, as the movie would.
    void send(const QString &polecenie, const QString &argumenty)
    {
        if (m_handler)
            m_handler(polecenie, argumenty);
    }
    bool hasHandler() const { return bool(m_handler); }

    // The lines noted since the last call.
    QStringList take() { return std::exchange(events, {}); }

    void ustawFolderFilmow(const QString &folder) override { allowedFolder = folder; }
    void ustawObslugePolecen(std::function<void(const QString &, const QString &)> obsluga) override
    {
        m_handler = std::move(obsluga);
    }
    void ustawObslugeZatrzymania(std::function<void()> obsluga) override { m_stopHandler = std::move(obsluga); }
    bool wczytajFilm(FilmGry film, const QString &plik) override
    {
        events.append(QStringLiteral("load %1 %2").arg(name(film), QFileInfo(plik).fileName()));
        const bool loads = !brokenMovies.contains(QFileInfo(plik).fileName());
        loaded[film] = loads;
        return loads;
    }
    bool filmWczytany(FilmGry film) const override { return loaded.value(film); }

    // The watchdog stops the exercise movie: it is empty, and the run control hears of it.
    void stopGame()
    {
        loaded[FilmGry::sfGra] = false;
        if (m_stopHandler)
            m_stopHandler();
    }
    QString wywolaj(FilmGry film, const QString &funkcja, const QStringList &argumenty) override
    {
        events.append(QStringLiteral("call %1 %2(%3)").arg(name(film), funkcja, argumenty.join(u',')));
        if (script)
            script(film, funkcja);
        return {};
    }
    void odtworz(FilmGry film) override { events.append(QStringLiteral("play ") + name(film)); }
    void pokazFilm(FilmGry film, bool widoczny) override
    {
        events.append((widoczny ? QStringLiteral("show ") : QStringLiteral("hide ")) + name(film));
    }
    void ustawTrybFilmu(FilmGry film, const QString &tryb) override
    {
        events.append(QStringLiteral("mode %1 %2").arg(name(film), tryb));
    }
    void pokazOkno(bool widoczne) override
    {
        events.append(widoczne ? QStringLiteral("show window") : QStringLiteral("hide window"));
    }
    void ustawFokusKlawiatury() override { events.append(QStringLiteral("focus keys")); }
    void pokazKomentarz(int rodzaj, int x, int y, bool zmiana) override
    {
        events.append(QStringLiteral("comment %1 at %2,%3%4").arg(rodzaj).arg(x).arg(y).arg(zmiana ? QStringLiteral(" changed") : QString()));
    }
    void ukryjKomentarz() override { events.append(QStringLiteral("hide comment")); }

private:
    static QString name(FilmGry film) { return film == FilmGry::sfPauza ? QStringLiteral("sfPauza") : QStringLiteral("sfGra"); }

    std::function<void(const QString &, const QString &)> m_handler;
    std::function<void()> m_stopHandler;
};
