/*
 * Hosts the exercise, pause and assistant movies in one hidden child widget of the desk and
 * carries out the game-window port on them. Commands from the exercise and pause movies both go
 * through sfGraFSCommand to the single handler set with ustawObslugePolecen. A stop of the
 * exercise movie goes to the handler from ustawObslugeZatrzymania. Port calls choose their movie
 * through film(). The assistant shows its comments in sfProfesor and plays sound through mp3, and
 * the cursor callbacks run on show, enter and leave.
 */
#include "desk/game_window.h"

#include "platform/audio_player.h"
#include "platform/keyboard_proxy.h"
#include "platform/movie_host.h"

#include <utility>

namespace {

// The assistant's rectangle inside the 900 × 600 window: x from 292 to 731, y from 24 to 363.
const QRect kMiejsceProfesora(292, 24, 440, 340);

} // namespace

TfrmGra::TfrmGra(const StanAplikacji &stan, QWidget *biurko)
    : QWidget(biurko)
    // Created in this order, so the pause screen lies over the exercise and
    // the assistant over both.
    , sfGra(new MovieHost(this))
    , sfPauza(new MovieHost(this))
    , sfProfesor(new MovieHost(this))
    , mp3(new AudioPlayer(this))
    , edPatencik(new KeyboardProxy(sfGra, this))
    , m_asystent(stan, *sfProfesor, *mp3)
{
    setObjectName(QStringLiteral("TfrmGra"));
    setGeometry(kLewo, kGora, kSzerokosc, kWysokosc);
    // Shown only while an exercise runs.
    hide();
    // Both movies cover the whole window and share one command slot, so the handler cannot tell
    // which movie sent a command.
    for (MovieHost *film : {sfGra, sfPauza}) {
        film->setGeometry(rect());
        connect(film, &MovieHost::OnFSCommand, this, &TfrmGra::sfGraFSCommand);
    }
    // The handler is read at each stop, so it may be set or replaced after construction; with none
    // set, stops are ignored.
    connect(sfGra, &MovieHost::movieStopped, this, [this] {
        if (m_obslugaZatrzymania)
            m_obslugaZatrzymania();
    });
    sfPauza->hide();
    sfProfesor->setGeometry(kMiejsceProfesora);
    sfProfesor->setWMode(QStringLiteral("Transparent"));
    sfProfesor->hide();
}

TfrmGra::~TfrmGra() = default;

void TfrmGra::ustawFolderFilmow(const QString &folder)
{
    // All three movies, the assistant's included, read from the same folder.
    for (MovieHost *film : {sfGra, sfPauza, sfProfesor})
        film->setAllowedFolder(folder);
}

void TfrmGra::ustawObslugePolecen(std::function<void(const QString &, const QString &)> obsluga)
{
    m_obsluga = std::move(obsluga);
}

void TfrmGra::ustawKursory(std::function<void()> przywroc, std::function<void()> strzalka)
{
    m_przywrocKursor = std::move(przywroc);
    m_strzalka = std::move(strzalka);
}

MovieHost &TfrmGra::film(FilmGry film) const
{
    // Only FilmGry::sfPauza selects the pause movie; every other value selects the exercise movie.
    return film == FilmGry::sfPauza ? *sfPauza : *sfGra;
}

void TfrmGra::ustawObslugeZatrzymania(std::function<void()> obsluga)
{
    m_obslugaZatrzymania = std::move(obsluga);
}

bool TfrmGra::wczytajFilm(FilmGry film, const QString &plik)
{
    return this->film(film).LoadMovie(0, plik);
}

bool TfrmGra::filmWczytany(FilmGry film) const
{
    // A movie counts as loaded when its path is not empty; the result of LoadMovie is not
    // consulted here.
    return !this->film(film).moviePath().isEmpty();
}

QString TfrmGra::wywolaj(FilmGry film, const QString &funkcja, const QStringList &argumenty)
{
    return this->film(film).call(funkcja, argumenty);
}

void TfrmGra::odtworz(FilmGry film)
{
    this->film(film).Play();
}

void TfrmGra::pokazFilm(FilmGry film, bool widoczny)
{
    this->film(film).setVisible(widoczny);
}

void TfrmGra::ustawTrybFilmu(FilmGry film, const QString &tryb)
{
    this->film(film).setWMode(tryb);
}

void TfrmGra::pokazOkno(bool widoczne)
{
    setVisible(widoczne);
}

void TfrmGra::ustawFokusKlawiatury()
{
    edPatencik->setFocus();
}

void TfrmGra::pokazKomentarz(int rodzaj, int x, int y, bool zmiana)
{
    m_asystent.PokazKomentarz(rodzaj, x, y, zmiana);
}

void TfrmGra::ukryjKomentarz()
{
    // Hides the assistant's movie directly, without going through m_asystent.
    sfProfesor->hide();
}

void TfrmGra::sfGraFSCommand(const QString &polecenie, const QString &argumenty)
{
    // Commands that arrive before a handler is set are dropped.
    if (m_obsluga)
        m_obsluga(polecenie, argumenty);
}

void TfrmGra::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Moved back to 62, 75 on every show, which undoes any move made while it was hidden.
    move(kLewo, kGora);
    if (m_przywrocKursor)
        m_przywrocKursor();
}

void TfrmGra::enterEvent(QEnterEvent *event)
{
    QWidget::enterEvent(event);
    if (m_strzalka)
        m_strzalka();
}

void TfrmGra::leaveEvent(QEvent *event)
{
    QWidget::leaveEvent(event);
    if (m_przywrocKursor)
        m_przywrocKursor();
}
