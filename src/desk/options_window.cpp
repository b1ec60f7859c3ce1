/*
 * Builds the options panel as a black-backed child of the desk that one movie fills, limited to
 * the program folder. It carries out the options-panel port by passing load, call and play to that
 * movie. Keyboard focus goes to the KeyboardProxy, which hands the keys to the movie.
 */
#include "desk/options_window.h"

#include "platform/keyboard_proxy.h"
#include "platform/movie_host.h"

TfrmOpcje::TfrmOpcje(const QString &folderProgramu, QWidget *biurko)
    : QWidget(biurko)
    , sfOpcje(new MovieHost(this))
    , edPatencik(new KeyboardProxy(sfOpcje, this))
{
    setObjectName(QStringLiteral("TfrmOpcje"));
    setGeometry(kLewo, kGora, kSzerokosc, kWysokosc);
    // Where the movie draws nothing the panel is black.
    setAutoFillBackground(true);
    QPalette paleta = palette();
    paleta.setColor(QPalette::Window, Qt::black);
    setPalette(paleta);
    sfOpcje->setGeometry(rect());
    sfOpcje->setWMode(QStringLiteral("Window"));
    sfOpcje->setAllowedFolder(folderProgramu);
    hide();
}

TfrmOpcje::~TfrmOpcje() = default;

void TfrmOpcje::wczytajFilm(const QString &plik)
{
    sfOpcje->LoadMovie(0, plik);
}

QString TfrmOpcje::wywolaj(const QString &funkcja, const QStringList &argumenty)
{
    return sfOpcje->call(funkcja, argumenty);
}

void TfrmOpcje::odtworz()
{
    sfOpcje->Play();
}

void TfrmOpcje::pokazOkno(bool widoczne)
{
    if (widoczne) {
        // Moved back to 62, 75 on every show, as the exercise window is.
        move(kLewo, kGora);
        show();
        // Over the exercise window, which stays as it was beneath.
        raise();
    } else {
        hide();
    }
}

void TfrmOpcje::ustawFokusKlawiatury()
{
    edPatencik->setFocus();
}
