#pragma once

#include "desk/assistant.h"
#include "session/game_port.h"

#include <QString>
#include <QWidget>

#include <functional>

class AudioPlayer;
class KeyboardProxy;
class MovieHost;
struct StanAplikacji;

// The exercise window: a 900 × 600 child of the desk that plays the exercise
// (`sfGra`), the pause screen over or instead of it (`sfPauza`) and the
// assistant (`sfProfesor`). It hands every command of its two movies to one
// handler and does what the run control asks through PortOknaGry; the run
// control decides what the commands do.
class TfrmGra : public QWidget, public PortOknaGry
{
    Q_OBJECT

public:
    static constexpr int kSzerokosc = 900;
    static constexpr int kWysokosc = 600;
    static constexpr int kLewo = 62; // its place on the desk
    static constexpr int kGora = 75;

    TfrmGra(const StanAplikacji &stan, QWidget *biurko);
    ~TfrmGra() override;

    // The program's pointers live with the application: `przywroc` registers
    // them again and sets the chosen one (on show and when the mouse leaves);
    // `strzalka` sets the standard arrow, so the movie shows its own pointers.
    void ustawKursory(std::function<void()> przywroc, std::function<void()> strzalka);

    // PortOknaGry
    void ustawFolderFilmow(const QString &folder) override;
    void ustawObslugePolecen(std::function<void(const QString &, const QString &)> obsluga) override;
    void ustawObslugeZatrzymania(std::function<void()> obsluga) override;
    bool wczytajFilm(FilmGry film, const QString &plik) override;
    bool filmWczytany(FilmGry film) const override;
    QString wywolaj(FilmGry film, const QString &funkcja, const QStringList &argumenty = {}) override;
    void odtworz(FilmGry film) override;
    void pokazFilm(FilmGry film, bool widoczny) override;
    void ustawTrybFilmu(FilmGry film, const QString &tryb) override;
    void pokazOkno(bool widoczne) override;
    void ustawFokusKlawiatury() override;
    void pokazKomentarz(int rodzaj, int x, int y, bool zmiana) override;
    void ukryjKomentarz() override;

    MovieHost *sfGra = nullptr;
    MovieHost *sfPauza = nullptr;
    MovieHost *sfProfesor = nullptr;
    AudioPlayer *mp3 = nullptr;
    KeyboardProxy *edPatencik = nullptr;

protected:
    void showEvent(QShowEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    void sfGraFSCommand(const QString &polecenie, const QString &argumenty);
    MovieHost &film(FilmGry film) const;

    Asystent m_asystent;
    std::function<void(const QString &, const QString &)> m_obsluga;
    std::function<void()> m_obslugaZatrzymania;
    std::function<void()> m_przywrocKursor;
    std::function<void()> m_strzalka;
};
