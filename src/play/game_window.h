#pragma once

#include "clock.h"

#include <QString>
#include <QWidget>

#include <functional>

class AudioPlayer;
class KeyboardProxy;
class MovieHost;

// The exercise window: a 900 × 600 child of the desk that plays the exercise
// (`sfGra`), the pause screen over or instead of it (`sfPauza`) and the
// assistant (`sfProfesor`). It keeps the clock of the current run and hands
// every command of its two movies to one handler; the run control decides
// what they do.
class TfrmGra : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kSzerokosc = 900;
    static constexpr int kWysokosc = 600;
    static constexpr int kLewo = 62; // its place on the desk
    static constexpr int kGora = 75;

    explicit TfrmGra(QWidget *biurko);
    ~TfrmGra() override;

    // The folder whose files the movies may read: the installation.
    void setAllowedFolder(const QString &folder);

    // The handler of the movie commands (command, argument string).
    void ustawObslugePolecen(std::function<void(const QString &, const QString &)> obsluga);

    // The program's pointers live with the application: `przywroc` registers
    // them again and sets the chosen one (on show and when the mouse leaves);
    // `strzalka` sets the standard arrow, so the movie shows its own pointers.
    void ustawKursory(std::function<void()> przywroc, std::function<void()> strzalka);

    TZegarCwiczenia &zegar() { return m_zegar; }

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

    TZegarCwiczenia m_zegar;
    std::function<void(const QString &, const QString &)> m_obsluga;
    std::function<void()> m_przywrocKursor;
    std::function<void()> m_strzalka;
};
