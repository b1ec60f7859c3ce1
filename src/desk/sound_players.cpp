/*
 * Owns the two hidden movie hosts for background music and sound effects, and sends the
 * program-wide click sound to the effects host. The constructor creates and hides both hosts and
 * hooks up the click, and the destructor unhooks it. uruchom runs later with the application
 * state: it limits both hosts to the program folder, loads the movies from the sounds folder and
 * passes the volume settings to them.
 */
#include "desk/sound_players.h"

#include "platform/movie_host.h"
#include "session/app_state.h"
#include "session/click_sound.h"
#include "session/sound_fault.h"

#include <QFileInfo>

namespace {

const QString kWszystkieWylaczone = QStringLiteral("000000");

void ukryj(MovieHost *film)
{
    // A zero-size geometry keeps the host invisible inside the window.
    film->setGeometry(0, 0, 0, 0);
}

} // namespace

OdtwarzaczeDzwiekow::OdtwarzaczeDzwiekow(QWidget *okno)
    : SwMuzyczka(new MovieHost(okno))
    , SwDzwieki(new MovieHost(okno))
{
    ukryj(SwMuzyczka);
    ukryj(SwDzwieki);
    podlaczDzwiekKlikniecia(SwDzwieki);
}

OdtwarzaczeDzwiekow::~OdtwarzaczeDzwiekow()
{
    // The stored click callback holds the raw SwDzwieki pointer, so it is cleared before this
    // object goes away.
    podlaczDzwiekKlikniecia(nullptr);
}

void OdtwarzaczeDzwiekow::uruchom(StanAplikacji &stan, DialogPort &dialogi)
{
    const TOpcjeSystemowe &opcje = stan.opcje;
    SwMuzyczka->setAllowedFolder(stan.folderProgramu);
    SwDzwieki->setAllowedFolder(stan.folderProgramu);
    ukryj(SwMuzyczka);
    // Without its sounds folder the installation is damaged, not the speakers:
    // start-up's check of the installation has said so already.
    if (!QFileInfo(stan.folderDzwiekow).isDir())
        return;
    // Music is loaded only while the sound has not failed and Muzyka1 differs from
    // kWszystkieWylaczone.
    if (!stan.dzwiekUszkodzony && opcje.Muzyka1 != kWszystkieWylaczone) {
        SwMuzyczka->LoadMovie(0, stan.folderDzwiekow + QStringLiteral("music.swf"));
        // An empty movie path after LoadMovie is taken to mean that the load failed.
        if (SwMuzyczka->moviePath().isEmpty())
            ZglosProblemZDzwiekiem(stan.dzwiekUszkodzony, dialogi);
        else
            SwMuzyczka->call(QStringLiteral("startuj"), {opcje.Muzyka1, QString::number(opcje.MuzykaGlosnosc)});
    }
    SwDzwieki->LoadMovie(0, stan.folderDzwiekow + QStringLiteral("sound.swf"));
    SwDzwieki->SetVariable(QStringLiteral("_root.glosnosc_efektow"),
                           opcje.Muzyka2 ? QString::number(opcje.EfektyGlosnosc) : QStringLiteral("0"));
    SwMuzyczka->Play();
    ukryj(SwMuzyczka);
}

void podlaczDzwiekKlikniecia(MovieHost *SwDzwieki)
{
    if (!SwDzwieki) {
        ustawDzwiekKlikniecia({});
        return;
    }
    ustawDzwiekKlikniecia([SwDzwieki] { SwDzwieki->SetVariable(QStringLiteral("_root.nr_dzwieku"), QStringLiteral("2")); });
}
