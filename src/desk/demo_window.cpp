/*
 * Builds a fixed-size frameless dialog with a movie player that fills the whole window, a drag
 * strip along the top and a close picture button. The constructor loads DEMO.swf from the program
 * folder, passes the edition through "set_typ", calls "startuj" and starts playback. When the
 * dialog is shown, it centres itself on its screen, runs the cursor callback and gives keyboard
 * focus to the keyboard proxy. The movie's commands come back through sfDemoFSCommand, which can
 * close the dialog.
 */
#include "desk/demo_window.h"

#include "platform/keyboard_proxy.h"
#include "platform/movie_host.h"
#include "platform/text_helpers.h"
#include "ui/drag_handle.h"
#include "ui/screen_of.h"
#include "ui/skin_picture_store.h"
#include "ui/skrim_button.h"

#include <QScreen>

#include <utility>

TfrmOknoDemo::TfrmOknoDemo(const TfrmPictures &obrazki, const QString &folderProgramu, int nrEdycji,
                           std::function<void()> przywrocKursor, QWidget *wlasciciel)
    : QDialog(wlasciciel, Qt::Dialog | Qt::FramelessWindowHint)
    , sfDemo(new MovieHost(this))
    , pasek(new QWidget(this))
    , bZamknij(new TSkrimButton(this))
    , edPatencik(new KeyboardProxy(sfDemo, this))
    , m_przywrocKursor(std::move(przywrocKursor))
{
    setObjectName(QStringLiteral("TfrmOknoDemo"));
    setFixedSize(kSzerokosc, kWysokosc);
    setStyleSheet(QStringLiteral("TfrmOknoDemo { background: #2B1A0E; }"));
    // The movie host is created before the strip and the button, so both of them lie above it.
    sfDemo->setGeometry(rect());
    // The strip lies over the movie, which keeps it free of controls.
    pasek->setGeometry(0, 0, kSzerokosc, kWysokoscPaska);
    new UchwytPrzesuwania(pasek, this);
    bZamknij->setPictures(obrazki, QStringLiteral("pZamknij"));
    bZamknij->setEnabledState(true);
    // The button sits 7 px from the right edge and is centred in the 41 px strip; a 21 px tall
    // button gets y = (41 - 21) / 2 = 10.
    bZamknij->move(kSzerokosc - bZamknij->width() - 7, (kWysokoscPaska - bZamknij->height()) / 2);
    connect(bZamknij, &TSkrimButton::clicked, this, &QDialog::accept);
    connect(sfDemo, &MovieHost::OnFSCommand, this, &TfrmOknoDemo::sfDemoFSCommand);

    sfDemo->setAllowedFolder(folderProgramu);
    sfDemo->LoadMovie(0, folderProgramu + QStringLiteral("DEMO.swf"));
    // The movie counts editions from 1: nrEdycji 0 is sent as "1".
    sfDemo->call(QStringLiteral("set_typ"), {QString::number(nrEdycji + 1)});
    sfDemo->call(QStringLiteral("startuj"));
    sfDemo->Play();
}

void TfrmOknoDemo::showEvent(QShowEvent *event)
{
    const QScreen *ekran = ekranOkna(this);
    const QRect obszar = ekran->geometry();
    // On a screen at x 1920 that is 1920 wide, x = 1920 + (1920 - 900) / 2 = 2430.
    move(obszar.x() + (obszar.width() - width()) / 2, obszar.y() + (obszar.height() - height()) / 2);
    if (m_przywrocKursor)
        m_przywrocKursor();
    QDialog::showEvent(event);
    // Focus is set after the base show, so the keyboard proxy takes keys meant for the movie.
    edPatencik->setFocus();
}

void TfrmOknoDemo::sfDemoFSCommand(const QString &polecenie, const QString &argumenty)
{
    QStringList pola;
    // Only the first ';'-separated field is checked; an empty argument gives an empty first field
    // and no close.
    Podziel(argumenty, u';', pola);
    // The movie's code still runs beneath the command: close afterwards.
    if (polecenie == u"FINISH" && pola.value(0) == u"NEUTRAL")
        QMetaObject::invokeMethod(this, &QDialog::accept, Qt::QueuedConnection);
}
