/*
 * Runs an exercise from the desk's buttons over the shared application state. Each button handler
 * branches on the stored desk screen and the pause and running flags. The handlers load movies
 * into the exercise window, change the screen and save progress. Movie commands come in through
 * the handler installed in the constructor and reach the port overrides. Results are handed to the
 * result functions with a context built from the state and this object, which acts as their
 * effects sink. The desk is reached only through TPortBiurka, and messages only through
 * DialogPort.
 */
#include "run_control.h"

#include "app_state.h"
#include "catalogue.h"
#include "click_sound.h"
#include "code_tables.h"
#include "desk_port.h"
#include "dialog_port.h"
#include "game_window.h"
#include "keyboard_proxy.h"
#include "launch_calls.h"
#include "movie_host.h"
#include "progress.h"
#include "text_helpers.h"

#include <QDir>
#include <QFileInfo>

#include <utility>

namespace {

// The text size passed with every message this file shows.
constexpr int kRozmiarTekstu = 10;

// The desk screen numbers kept in m_stan.ekranBiurka.
enum TEkranBiurka : int
{
    kEkranPowitanie = 0,
    kEkranGracze = 1,
    kEkranCwiczenia = 2,
    kEkranGra = 3,
    kEkranOpcjeCwiczen = 4,
    kEkranOpcjeGry = 5,
};

// The movie of a .swf name is its .qml twin; a real .swf counts as well.
bool filmIstnieje(const QString &plikSwf)
{
    // For "ex/03.swf", either that file or "ex/03.qml" makes the movie count as present.
    const QFileInfo swf(plikSwf);
    return swf.exists() || QFileInfo::exists(swf.dir().filePath(swf.completeBaseName() + QStringLiteral(".qml")));
}

void wyslij(MovieHost &film, const QList<TWywolanie> &wywolania)
{
    // Each call sends its function with exactly one argument.
    for (const TWywolanie &wywolanie : wywolania)
        film.call(wywolanie.funkcja, {wywolanie.argument});
}

} // namespace

TSterowanieGra::TSterowanieGra(StanAplikacji &stan, TfrmGra &okno, TPortBiurka &biurko, DialogPort &dialogi)
    : m_stan(stan)
    , m_okno(okno)
    , m_biurko(biurko)
    , m_dialogi(dialogi)
    , m_asystent(stan, *okno.sfProfesor, *okno.mp3)
{
    m_okno.setAllowedFolder(m_stan.folderProgramu);
    // The handler captures this. The destructor clears it, so the window cannot call into a
    // destroyed controller.
    m_okno.ustawObslugePolecen([this](const QString &polecenie, const QString &argumenty) {
        ObsluzPolecenie(polecenie, argumenty, m_okno.zegar(), m_stan.opcje.Zegar, *this);
    });
}

TSterowanieGra::~TSterowanieGra()
{
    m_okno.ustawObslugePolecen({});
}

void TSterowanieGra::ustawSladTestowy(std::function<void(const QString &)> slad)
{
    m_slad = std::move(slad);
}

TCwiczenie &TSterowanieGra::biezace()
{
    // No bounds check. Callers reach it only where nrCwiczenia names an existing exercise.
    return m_stan.cwiczenia[std::size_t(m_stan.nrCwiczenia)];
}

bool TSterowanieGra::jestZainstalowane() const
{
    const int nr = m_stan.nrCwiczenia;
    // An exercise counts as installed only when its number is positive.
    return nr >= 0 && std::size_t(nr) < m_stan.cwiczenia.size() && m_stan.cwiczenia[std::size_t(nr)].numer > 0;
}

QString TSterowanieGra::plikFilmuCwiczenia() const
{
    // Built from folderCwiczen, then the edition code and '/', then the exercise number padded by
    // DopelnijZLewej with '0' to 2, then ".swf".
    return m_stan.folderCwiczen + kodEdycji(m_stan.nrEdycji) + u'/'
           + DopelnijZLewej(m_stan.numeryCwiczen.value(m_stan.nrCwiczenia), u'0', 2) + QStringLiteral(".swf");
}

void TSterowanieGra::ustawEkran(int ekran)
{
    // Every screen change both refreshes and reshapes the desk.
    m_stan.ekranBiurka = quint8(ekran);
    m_biurko.OdswiezBiurko();
    m_biurko.PrzeksztaltujBiurko();
}

void TSterowanieGra::UruchomCwiczenie()
{
    // The clock is zeroed and the blank face shown before anything loads, so an old run's time
    // never shows.
    m_okno.zegar().Zeruj();
    TWidokZegara pustaTarcza;
    pustaTarcza.tarcza = TTarczaZegara::pBezZegar;
    m_biurko.PokazZegar(pustaTarcza);

    MovieHost &sfGra = *m_okno.sfGra;
    // The blank movie goes in first. If the file is missing, the window is left with a blank movie
    // instead of the previous exercise.
    sfGra.LoadMovie(0, m_stan.folderCwiczen + QStringLiteral("blank.swf"));
    const QString plik = plikFilmuCwiczenia();
    if (!filmIstnieje(plik)) {
        m_dialogi.PokazKomunikat(QStringLiteral("Nie można uruchomić ćwiczenia\r\n\r\nBrak pliku."), Przyciski::Ok,
                                 Wlasciciel::Biurko, kRozmiarTekstu);
        return;
    }
    sfGra.LoadMovie(0, plik);

    TCwiczenie &cw = biezace();
    // The option calls depend on the exercise's options, the edition, TypSC and the infinity
    // setting. Word texts are sent only when a difficulty was produced.
    const TOpcjeDoWyslania opcje = WywolaniaOpcji(cw.opcje, m_stan.nrEdycji, cw.TypSC, m_stan.opcje.czyNieskonczonosc);
    wyslij(sfGra, opcje.wywolania);
    if (!opcje.trudnosc.isEmpty())
        WyslijTekstyCwiczenia();

    // The screen is set and the desk refreshed before the window appears. Then the movie gets
    // "startuj", its texts if any, and Play.
    m_stan.ekranBiurka = kEkranGra;
    m_biurko.OdswiezBiurko();
    m_okno.show();
    sfGra.call(QStringLiteral("startuj"));
    if (!cw.teksty.isEmpty())
        sfGra.call(QStringLiteral("set_teksty"), {cw.teksty});
    sfGra.Play();

    // The attempt counter of the current level is raised and saved at every launch, before the
    // result is known.
    ++cw.postepProby[std::size_t(cw.poziom)];
    ZapiszPostep(kPostepProby, m_stan.nrCwiczenia,
                 TDanePostepu{m_stan.folderProfili, m_stan.gracze, m_stan.cwiczenia, m_stan.oczko});

    sfGra.show();
    m_okno.sfPauza->hide();
    m_biurko.PrzeksztaltujBiurko();

    // During a run, only pause is enabled; options and settings are greyed until
    // PrzyciskiPoWyniku.
    m_biurko.UstawPrzycisk(TPrzyciskBiurka::bPauza, true);
    m_biurko.UstawPrzycisk(TPrzyciskBiurka::bOpcje, false);
    m_biurko.UstawPrzycisk(TPrzyciskBiurka::bUstawienia, false);
    m_stan.czyPauza = false;
    m_stan.czyGraTrwa = true;
    // Focus goes to the keyboard proxy so that keys reach the exercise.
    m_okno.edPatencik->setFocus();
}

void TSterowanieGra::WyslijTekstyCwiczenia()
{
    wyslij(*m_okno.sfGra, WywolaniaTekstow(biezace().TypSC, m_stan.listySlow));
}

void TSterowanieGra::bStartClick()
{
    // Every start press hides the assistant and plays the click, even when the screen ignores it.
    m_okno.sfProfesor->hide();
    GrajKlikniecie();
    switch (m_stan.ekranBiurka) {
    case kEkranPowitanie:
        // With no players yet, the players screen opens with a blank row, the add-player window,
        // and the first row selected.
        if (m_stan.gracze.idGraczy.isEmpty()) {
            ustawEkran(kEkranGracze);
            m_biurko.DodajPustyWierszGraczy();
            m_biurko.DodajGracza();
            m_biurko.ZaznaczPierwszegoGracza();
        } else {
            WybierzAktywnegoGracza();
        }
        break;
    case kEkranCwiczenia:
        // Only an exercise the list shows starts: with none installed the
        // current number names nothing to play.
        if (!jestZainstalowane())
            break;
        // The exercise's own level is applied again before each launch.
        UstawPoziom(biezace(), biezace().poziom);
        UruchomCwiczenie();
        break;
    default:
        break;
    }
}

void TSterowanieGra::WybierzAktywnegoGracza()
{
    TGracze &gracze = m_stan.gracze;
    // A stale active id names no profile: the first player is taken then.
    qsizetype pozycja = gracze.aktywnyGracz.isEmpty() ? -1 : gracze.idGraczy.indexOf(gracze.aktywnyGracz);
    if (pozycja < 0) {
        pozycja = 0;
        gracze.aktywnyGracz = gracze.idGraczy.first();
    }
    WczytajPostep(m_stan.folderProfili, gracze.aktywnyGracz, m_stan.cwiczenia, m_stan.oczko);
    m_stan.ekranBiurka = kEkranGracze;
    // listaProfili is read at the same position as idGraczy, and its first four characters are
    // dropped.
    gracze.nazwaGracza = gracze.listaProfili.value(pozycja).mid(4);
    m_biurko.PokazNazweGracza(gracze.nazwaGracza);
    if (gracze.listaProfili.size() == 1) {
        bDalejClick();
        return;
    }
    m_biurko.OdswiezBiurko();
    m_biurko.PrzeksztaltujBiurko();
    m_biurko.PokazStatystyki();
    m_biurko.ZaznaczGracza(gracze.nazwaGracza);
}

void TSterowanieGra::bDalejClick()
{
    m_okno.sfProfesor->hide();
    GrajKlikniecie();
    switch (m_stan.ekranBiurka) {
    case kEkranGracze:
        ZalogujGracza();
        break;
    case kEkranGra:
        // Next on the game screen resumes a paused game and asks a running one to check with
        // "sprawdz". A finished one is replayed at the same level.
        if (m_stan.czyPauza) {
            Wznow();
        } else if (m_stan.czyGraTrwa) {
            m_okno.sfGra->call(QStringLiteral("sprawdz"));
        } else {
            UstawPoziom(biezace(), biezace().poziom);
            UruchomCwiczenie();
        }
        break;
    case kEkranOpcjeCwiczen:
    case kEkranOpcjeGry:
        m_biurko.ZamknijOpcjeCwiczenia();
        break;
    default:
        break;
    }
}

void TSterowanieGra::ZalogujGracza()
{
    const TGracze &gracze = m_stan.gracze;
    // The active player is saved before the exercise definitions are read again. The mode defaults
    // to "0" when the active id is not found.
    ZapiszPostep(kPostepAktywny, m_stan.nrCwiczenia,
                 TDanePostepu{m_stan.folderProfili, gracze, m_stan.cwiczenia, m_stan.oczko});
    const QString edycja = kodEdycji(m_stan.nrEdycji) + u'/';
    const QString tryb = gracze.trybyGraczy.value(gracze.idGraczy.indexOf(gracze.aktywnyGracz), QStringLiteral("0"));
    WczytajDefinicjeCwiczen(m_stan.folderCwiczen + edycja, tryb, m_stan.cwiczenia, m_dialogi,
                            m_stan.teksty.WCZYTYWANIE_CWICZEN + QStringLiteral("..."));
    WczytajNazwyOpcji(m_stan.folderJezykow + kodJezyka(m_stan.nrJezyka) + u'/' + edycja, m_stan.cwiczenia);
    // A game is selected before the list click, so the description shows the first exercise.
    // Progress is read again afterwards, over what KliknijListeGier loaded.
    m_biurko.ZaznaczPierwszaGre();
    ustawEkran(kEkranCwiczenia);
    m_biurko.KliknijListeGier();
    WczytajPostep(m_stan.folderProfili, gracze.aktywnyGracz, m_stan.cwiczenia, m_stan.oczko);
}

void TSterowanieGra::Wznow()
{
    // The pause button is re-enabled and the exercise shown over the hidden pause movie before the
    // toggle call.
    m_stan.czyPauza = false;
    m_biurko.UstawPrzycisk(TPrzyciskBiurka::bPauza, true);
    m_okno.sfGra->show();
    m_okno.sfPauza->hide();
    // The same call pauses and resumes.
    m_okno.sfGra->call(QStringLiteral("pauza"));
}

void TSterowanieGra::bPauzaClick()
{
    // "pauza" toggles, so this call pauses and the one in Wznow resumes.
    m_okno.sfGra->call(QStringLiteral("pauza"));
    GrajKlikniecie();
    m_stan.czyPauza = true;
    m_biurko.UstawPrzycisk(TPrzyciskBiurka::bPauza, false);
    MovieHost &sfPauza = *m_okno.sfPauza;
    // Loading blank first restarts the pause movie even when pause.swf was already loaded.
    sfPauza.LoadMovie(0, m_stan.folderCwiczen + QStringLiteral("blank.swf"));
    sfPauza.LoadMovie(0, m_stan.folderCwiczen + QStringLiteral("pause.swf"));
    // Pause kind 1: the movie hides what could be remembered itself, so the
    // pause screen lies over the exercise; otherwise it hides the exercise.
    const bool nadCwiczeniem = biezace().typPauzy == 1;
    sfPauza.call(QStringLiteral("startuj"), {nadCwiczeniem ? QStringLiteral("0") : QStringLiteral("1")});
    m_okno.sfGra->setVisible(nadCwiczeniem);
    sfPauza.show();
    sfPauza.setWMode(nadCwiczeniem ? QStringLiteral("Transparent") : QStringLiteral("Window"));
}

void TSterowanieGra::bWybierzCwClick()
{
    // During a running game, leaving needs a yes; any other answer keeps playing. Otherwise it
    // leaves at once.
    if (m_stan.ekranBiurka == kEkranGra && m_stan.czyGraTrwa
        && m_dialogi.PokazKomunikat(m_stan.teksty.WYJSCIE_Z_CWICZENIA, Przyciski::Pytanie, Wlasciciel::Biurko,
                                    kRozmiarTekstu)
               != OdpowiedzTak) {
        return;
    }
    GrajKlikniecie();
    m_okno.sfGra->LoadMovie(0, m_stan.folderProgramu + QStringLiteral("blank.swf"));
    m_okno.hide();
    ustawEkran(kEkranCwiczenia);
}

void TSterowanieGra::bZamknijClick()
{
    // Close leaves the game, accepts the options screens, and closes the program anywhere else.
    switch (m_stan.ekranBiurka) {
    case kEkranGra:
        bWybierzCwClick();
        break;
    case kEkranOpcjeCwiczen:
    case kEkranOpcjeGry:
        bDalejClick();
        break;
    default:
        GrajKlikniecie();
        m_biurko.ZamknijProgram();
        break;
    }
}

TKontekstWyniku TSterowanieGra::kontekstWyniku()
{
    // A fresh context per result carries the current state and this object as the sink for the
    // result's effects.
    return TKontekstWyniku{m_stan.folderProfili, m_stan.gracze, m_stan.cwiczenia, m_stan.nrCwiczenia,
                           m_stan.oczko, m_stan.czyGraTrwa, *this};
}

void TSterowanieGra::ZaliczWygrana()
{
    ::ZaliczWygrana(kontekstWyniku());
}

void TSterowanieGra::ZaliczPrzegrana()
{
    ::ZaliczPrzegrana(kontekstWyniku());
}

void TSterowanieGra::ZaliczNeutralny()
{
    ::ZaliczNeutralny(kontekstWyniku());
}

void TSterowanieGra::UstawDalej(bool wlaczony)
{
    m_biurko.UstawPrzycisk(TPrzyciskBiurka::bDalej, wlaczony);
}

void TSterowanieGra::PokazZegar(const TWidokZegara &widok)
{
    m_biurko.PokazZegar(widok);
}

void TSterowanieGra::SladTestowy(const QString &linia)
{
    // With no trace target set, the line is dropped.
    if (m_slad)
        m_slad(linia);
}

void TSterowanieGra::PokazKomentarz(int rodzaj, int x, int y, bool zmiana)
{
    m_asystent.PokazKomentarz(rodzaj, x, y, zmiana);
}

void TSterowanieGra::PokazNajwyzszyPoziom()
{
    m_dialogi.PokazKomunikat(m_stan.teksty._10_POZIOM_YEACH, Przyciski::Ok, Wlasciciel::Glowne, kRozmiarTekstu);
}

void TSterowanieGra::OdswiezBaterie()
{
    m_biurko.OdswiezBaterie();
}

void TSterowanieGra::PrzyciskiPoWyniku()
{
    // After a result, next, options and settings open and pause closes, so the player can replay
    // or adjust.
    m_biurko.UstawPrzycisk(TPrzyciskBiurka::bDalej, true);
    m_biurko.UstawPrzycisk(TPrzyciskBiurka::bPauza, false);
    m_biurko.UstawPrzycisk(TPrzyciskBiurka::bOpcje, true);
    m_biurko.UstawPrzycisk(TPrzyciskBiurka::bUstawienia, true);
}
