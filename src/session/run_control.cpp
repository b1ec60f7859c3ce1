/*
 * Runs an exercise game from the desk. It loads the exercise movie, sends the options and texts,
 * starts, pauses and resumes the movie, counts attempts and results, and moves the desk between
 * screens. The constructor registers three window callbacks that capture this, and the destructor
 * clears them. Movie commands reach the PortPolecen methods here through obsluzPolecenie. The
 * game's flags live in StanAplikacji, which it shares with the desk and the options panel; the
 * clock, play time and the movie's next wish stay in members. A failed progress store is undone in
 * memory.
 */
#include "session/run_control.h"

#include "content/catalogue.h"
#include "content/code_tables.h"
#include "platform/dialog_port.h"
#include "platform/text_helpers.h"
#include "players/profiles.h"
#include "players/progress.h"
#include "session/app_state.h"
#include "session/click_sound.h"
#include "session/desk_port.h"
#include "session/desk_screens.h"
#include "session/game_port.h"
#include "session/launch_calls.h"
#include "session/progress_service.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>

#include <limits>
#include <utility>

namespace {

// The movie of a .swf name is its .qml twin; a real .swf counts as well.
bool filmIstnieje(const QString &plikSwf)
{
    // For ".../05.swf" the movie counts as present when 05.swf or 05.qml exists in the same
    // folder.
    const QFileInfo swf(plikSwf);
    return swf.exists() || QFileInfo::exists(swf.dir().filePath(swf.completeBaseName() + QStringLiteral(".qml")));
}

void wyslij(PortOknaGry &okno, const QList<Wywolanie> &wywolania)
{
    // Calls go in the list's order, each with its one argument as a single-element list.
    for (const Wywolanie &wywolanie : wywolania)
        okno.wywolaj(FilmGry::sfGra, wywolanie.funkcja, {wywolanie.argument});
}

} // namespace

SterowanieGra::SterowanieGra(StanAplikacji &stan, PortOknaGry &okno, PortBiurka &biurko, DialogPort &dialogi,
                             SerwisPostepu &postep)
    : m_stan(stan)
    , m_okno(okno)
    , m_biurko(biurko)
    , m_dialogi(dialogi)
    , m_postep(postep)
{
    m_okno.ustawFolderFilmow(m_stan.folderProgramu);
    // The handler reads m_stan.opcje.Zegar at each command, so a change of clock kind takes effect
    // without registering again.
    m_okno.ustawObslugePolecen([this](const QString &polecenie, const QString &argumenty) {
        obsluzPolecenie(polecenie, argumenty, m_zegar, m_stan.opcje.Zegar, *this);
    });
    m_okno.ustawKliknieciePauzy([this] {
        // A click on the pause screen resumes only while a game is shown and paused.
        if (m_stan.ekranBiurka == kEkranGra && m_stan.czyPauza)
            bDalejClick();
    });
    m_okno.ustawObslugeZatrzymania([this] { filmZatrzymany(); });
}

SterowanieGra::~SterowanieGra()
{
    // The callbacks capture this, so they are cleared before the object goes away.
    m_okno.ustawObslugePolecen({});
    m_okno.ustawKliknieciePauzy({});
    m_okno.ustawObslugeZatrzymania({});
}

void SterowanieGra::ustawSladTestowy(std::function<void(const QString &)> slad)
{
    m_slad = std::move(slad);
}

void SterowanieGra::ustawZegarGry(CzasGry::Zegar zegar)
{
    // A new play time drops any start and pauses already measured.
    m_czasGry = CzasGry(std::move(zegar));
}

TCwiczenie &SterowanieGra::biezace()
{
    return m_stan.cwiczenia[std::size_t(m_stan.nrCwiczenia)];
}

bool SterowanieGra::moznaUruchomic() const
{
    const int nr = m_stan.nrCwiczenia;
    if (nr < 0 || std::size_t(nr) >= m_stan.cwiczenia.size())
        return false;
    const TCwiczenie &cwiczenie = m_stan.cwiczenia[std::size_t(nr)];
    // Besides a valid index, the record must name an exercise and must not be marked unavailable.
    return cwiczenie.numer > 0 && !cwiczenie.niedostepne;
}

QString SterowanieGra::plikFilmuCwiczenia() const
{
    // The exercise number is padded to two digits, so number 5 becomes "05.swf" in the edition's
    // folder.
    return m_stan.folderCwiczen + kodEdycji(m_stan.nrEdycji) + u'/'
           + DopelnijZLewej(m_stan.numeryCwiczen.value(m_stan.nrCwiczenia), u'0', 2) + QStringLiteral(".swf");
}

// A child of the simplified mode may not read well yet: it hears every
// instruction, unless spoken comments are switched off.
bool SterowanieGra::poleceniaNaGlos() const
{
    const TGracze &gracze = m_stan.gracze;
    // An unknown active id gives the empty mode, which is not "1", so instructions stay silent.
    return m_stan.opcje.KomunikatCzytaj
           && gracze.trybyGraczy.value(gracze.idGraczy.indexOf(gracze.aktywnyGracz)) == u"1";
}

void SterowanieGra::ustawEkran(int ekran)
{
    m_stan.ekranBiurka = quint8(ekran);
    m_biurko.OdswiezBiurko();
    m_biurko.PrzeksztaltujBiurko();
}

void SterowanieGra::UruchomCwiczenie()
{
    // The clock and its display are cleared first, even when the launch fails below.
    m_zegar.zeruj();
    WidokZegara pustaTarcza;
    pustaTarcza.tarcza = TarczaZegara::pBezZegar;
    m_biurko.pokazZegar(pustaTarcza);

    // The blank movie replaces the previous exercise first, so a failed launch leaves no old game
    // on the board.
    m_okno.wczytajFilm(FilmGry::sfGra, m_stan.folderCwiczen + QStringLiteral("blank.swf"));
    const QString plik = plikFilmuCwiczenia();
    if (!filmIstnieje(plik)) {
        m_dialogi.PokazKomunikat(QStringLiteral("Nie można uruchomić ćwiczenia\r\n\r\nBrak pliku."), Przyciski::Ok,
                                 Wlasciciel::Biurko, kTekstZwykly);
        return;
    }
    // A movie that is there but broken is no more playable than a missing one:
    // no blank board, no attempt counted.
    if (!m_okno.wczytajFilm(FilmGry::sfGra, plik)) {
        m_dialogi.PokazKomunikat(QStringLiteral("Nie można uruchomić ćwiczenia\r\n\r\nPlik ćwiczenia jest uszkodzony."),
                                 Przyciski::Ok, Wlasciciel::Biurko, kTekstZwykly);
        return;
    }

    TCwiczenie &cw = biezace();
    // Options go before the texts and the spoken-instruction flag, and all of them before startuj.
    const OpcjeDoWyslania opcje = wywolaniaOpcji(cw.opcje, m_stan.nrEdycji, cw.TypSC, m_stan.opcje.czyNieskonczonosc);
    wyslij(m_okno, opcje.wywolania);
    if (!opcje.trudnosc.isEmpty())
        WyslijTekstyCwiczenia();
    m_okno.wywolaj(FilmGry::sfGra, QStringLiteral("czytajPolecenia"),
                   {poleceniaNaGlos() ? QStringLiteral("1") : QStringLiteral("0")});

    m_stan.ekranBiurka = kEkranGra;
    m_biurko.OdswiezBiurko();
    m_okno.pokazOkno(true);
    // Next starts enabled for each game; the movie's NEXT commands change it later.
    m_dalejFilmu = true;
    m_okno.wywolaj(FilmGry::sfGra, QStringLiteral("startuj"));
    if (!cw.teksty.isEmpty())
        m_okno.wywolaj(FilmGry::sfGra, QStringLiteral("set_teksty"), {cw.teksty});
    // The watchdog stopped a start that never returned: nothing to play.
    if (!m_okno.filmWczytany(FilmGry::sfGra)) {
        zakonczZatrzymanyFilm();
        return;
    }
    m_okno.odtworz(FilmGry::sfGra);
    m_czasGry.start();

    // An attempt that could not be stored is not shown as one.
    int &proby = cw.postepProby[std::size_t(cw.poziom)];
    const int probyPrzed = proby;
    if (proby < std::numeric_limits<int>::max())
        ++proby;
    if (!m_postep.zapisz(kPostepProby).zapisano)
        proby = probyPrzed;

    m_okno.pokazFilm(FilmGry::sfGra, true);
    m_okno.pokazFilm(FilmGry::sfPauza, false);
    m_biurko.PrzeksztaltujBiurko();

    // During a game pause is on and options and settings are off; PrzyciskiPoWyniku turns them
    // back after a result.
    m_biurko.ustawPrzycisk(PrzyciskBiurka::bPauza, true);
    m_biurko.ustawPrzycisk(PrzyciskBiurka::bOpcje, false);
    m_biurko.ustawPrzycisk(PrzyciskBiurka::bUstawienia, false);
    // These flags are set last; the pause-click handler and bDalejClick read them to decide what
    // next does.
    m_stan.czyPauza = false;
    m_stan.czyGraTrwa = true;
    m_okno.ustawFokusKlawiatury();
}

void SterowanieGra::WyslijTekstyCwiczenia()
{
    wyslij(m_okno, wywolaniaTekstow(biezace().TypSC, m_stan.listySlow));
}

void SterowanieGra::bStartClick()
{
    // Any shown comment is hidden before a desk button acts.
    m_okno.ukryjKomentarz();
    GrajKlikniecie();
    switch (m_stan.ekranBiurka) {
    case kEkranPowitanie:
        // With no players yet, the players screen opens with an empty row for a new one.
        if (m_stan.gracze.idGraczy.isEmpty()) {
            ustawEkran(kEkranGracze);
            m_biurko.dodajPustyWierszGraczy();
            m_biurko.dodajGracza();
            m_biurko.zaznaczPierwszegoGracza();
        } else {
            wybierzAktywnegoGracza();
        }
        break;
    case kEkranCwiczenia:
        // Only an exercise the list shows starts: with none installed the
        // current number names nothing to play. One whose definition could
        // not be read says so in its description instead.
        if (!moznaUruchomic())
            break;
        UstawPoziom(biezace(), biezace().poziom);
        UruchomCwiczenie();
        break;
    default:
        break;
    }
}

void SterowanieGra::wybierzAktywnegoGracza()
{
    TGracze &gracze = m_stan.gracze;
    // A stale active id names no profile: the first player is taken then.
    qsizetype pozycja = gracze.aktywnyGracz.isEmpty() ? -1 : gracze.idGraczy.indexOf(gracze.aktywnyGracz);
    if (pozycja < 0) {
        pozycja = 0;
        gracze.aktywnyGracz = gracze.idGraczy.first();
    }
    m_postep.wczytaj();
    m_stan.ekranBiurka = kEkranGracze;
    // The profile row at the id's position gives the name shown.
    gracze.nazwaGracza = nazwaZWiersza(gracze.listaProfili.value(pozycja));
    m_biurko.pokazNazweGracza(gracze.nazwaGracza);
    // With one profile the choice is skipped. The screen is already set to the players screen, so
    // next logs that player in at once.
    if (gracze.listaProfili.size() == 1) {
        bDalejClick();
        return;
    }
    m_biurko.OdswiezBiurko();
    m_biurko.PrzeksztaltujBiurko();
    m_biurko.PokazStatystyki();
    m_biurko.zaznaczGracza(gracze.nazwaGracza);
}

void SterowanieGra::bDalejClick()
{
    m_okno.ukryjKomentarz();
    GrajKlikniecie();
    switch (m_stan.ekranBiurka) {
    case kEkranGracze:
        zalogujGracza();
        break;
    case kEkranGra:
        // On the game screen, next resumes a pause, asks the movie to check the answer during a
        // game, and after a result starts the same exercise again.
        if (m_stan.czyPauza) {
            wznow();
        } else if (m_stan.czyGraTrwa) {
            m_okno.wywolaj(FilmGry::sfGra, QStringLiteral("sprawdz"));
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

void SterowanieGra::zalogujGracza()
{
    const TGracze &gracze = m_stan.gracze;
    // The active player is stored first; a failure here is reported but does not stop the login.
    m_postep.zapisz(kPostepAktywny);
    const QString edycja = kodEdycji(m_stan.nrEdycji) + u'/';
    // A player without a mode entry reads the definitions in mode "0".
    const QString tryb = gracze.trybyGraczy.value(gracze.idGraczy.indexOf(gracze.aktywnyGracz), QStringLiteral("0"));
    WczytajDefinicjeCwiczen(m_stan.folderCwiczen + edycja, tryb, m_stan.cwiczenia, m_dialogi,
                            m_stan.teksty.WCZYTYWANIE_CWICZEN + QStringLiteral("..."));
    WczytajNazwyOpcji(m_stan.folderJezykow + kodJezyka(m_stan.nrJezyka) + u'/' + edycja, m_stan.cwiczenia);
    // The definitions have just been read afresh: the player's progress goes
    // into them once, before the list's click shows the description, so that
    // the description view and the greyed level are the player's own.
    m_postep.wczytaj();
    m_biurko.zaznaczPierwszaGre();
    ustawEkran(kEkranCwiczenia);
    m_biurko.kliknijListeGier();
}

void SterowanieGra::wznow()
{
    m_czasGry.wznow();
    m_stan.czyPauza = false;
    m_biurko.ustawPrzycisk(PrzyciskBiurka::bPauza, true);
    // Next returns to what the movie last asked for, not the forced on of the pause.
    m_biurko.ustawPrzycisk(PrzyciskBiurka::bDalej, m_dalejFilmu);
    m_okno.pokazFilm(FilmGry::sfGra, true);
    m_okno.pokazFilm(FilmGry::sfPauza, false);
    // The same call pauses and resumes.
    m_okno.wywolaj(FilmGry::sfGra, QStringLiteral("pauza"));
}

void SterowanieGra::bPauzaClick()
{
    wstrzymaj(true);
}

void SterowanieGra::wstrzymaj(bool klikniecie)
{
    // The movie is told to pause before the pause screen is loaded over it.
    m_okno.wywolaj(FilmGry::sfGra, QStringLiteral("pauza"));
    if (klikniecie)
        GrajKlikniecie();
    // Play time stops counting here; a pause already running keeps its own start.
    m_czasGry.pauza();
    m_stan.czyPauza = true;
    m_biurko.ustawPrzycisk(PrzyciskBiurka::bPauza, false);
    m_okno.wczytajFilm(FilmGry::sfPauza, m_stan.folderCwiczen + QStringLiteral("blank.swf"));
    m_okno.wczytajFilm(FilmGry::sfPauza, m_stan.folderCwiczen + QStringLiteral("pause.swf"));
    // Pause kind 1: the movie hides what could be remembered itself, so the
    // pause screen lies over the exercise; otherwise it hides the exercise.
    const bool nadCwiczeniem = biezace().typPauzy == 1;
    m_okno.wywolaj(FilmGry::sfPauza, QStringLiteral("startuj"),
                   {nadCwiczeniem ? QStringLiteral("0") : QStringLiteral("1")});
    m_okno.pokazFilm(FilmGry::sfGra, nadCwiczeniem);
    m_okno.pokazFilm(FilmGry::sfPauza, true);
    // Transparent lets the exercise show under the pause screen; Window covers it.
    m_okno.ustawTrybFilmu(FilmGry::sfPauza, nadCwiczeniem ? QStringLiteral("Transparent") : QStringLiteral("Window"));
    // Next resumes, so a paused child can go on with the mouse even when the
    // movie had turned next off.
    m_biurko.ustawPrzycisk(PrzyciskBiurka::bDalej, true);
}

void SterowanieGra::bWybierzCwClick()
{
    // Leaving a running game needs a yes; after a result, or off the game screen, it leaves at
    // once.
    if (m_stan.ekranBiurka == kEkranGra && m_stan.czyGraTrwa
        && zapytajNadGra(m_stan.teksty.WYJSCIE_Z_CWICZENIA) != OdpowiedzTak) {
        return;
    }
    GrajKlikniecie();
    m_okno.wczytajFilm(FilmGry::sfGra, m_stan.folderProgramu + QStringLiteral("blank.swf"));
    m_okno.pokazOkno(false);
    ustawEkran(kEkranCwiczenia);
}

int SterowanieGra::zapytajNadGra(const QString &tekst)
{
    // Paused as by the pause button, so that nothing can be studied behind
    // the question either.
    const bool wstrzymana = m_stan.ekranBiurka == kEkranGra && m_stan.czyGraTrwa && !m_stan.czyPauza;
    // Only a running, unpaused game is paused for the question. That pause is undone on any answer
    // but yes; after a yes the game stays paused for the caller.
    if (wstrzymana)
        wstrzymaj(false);
    const int odpowiedz = m_dialogi.PokazKomunikat(tekst, Przyciski::Pytanie, Wlasciciel::Biurko, kTekstZwykly);
    if (wstrzymana && odpowiedz != OdpowiedzTak)
        wznow();
    return odpowiedz;
}

void SterowanieGra::bZamknijClick()
{
    // Close leaves a game like the exercises button and closes an open options panel like next;
    // elsewhere it closes the program.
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
        m_biurko.zamknijProgram();
        break;
    }
}

void SterowanieGra::filmZatrzymany()
{
    // A stop is handled only on the game screen; anywhere else it is ignored.
    if (m_stan.ekranBiurka != kEkranGra)
        return;
    // A game cut short by its own movie does not count as an attempt; one
    // whose result was already counted stays counted.
    if (m_stan.czyGraTrwa) {
        int &proby = biezace().postepProby[std::size_t(biezace().poziom)];
        // The attempt counted at launch is taken back only while the counter is above zero, and
        // restored if the store fails.
        if (proby > 0) {
            --proby;
            if (!m_postep.zapisz(kPostepProby).zapisano)
                ++proby;
        }
    }
    zakonczZatrzymanyFilm();
}

void SterowanieGra::zakonczZatrzymanyFilm()
{
    // Also reached from UruchomCwiczenie when the start never returned; no attempt had been
    // counted then.
    m_stan.czyGraTrwa = false;
    m_stan.czyPauza = false;
    m_zegar.zeruj();
    m_okno.wczytajFilm(FilmGry::sfGra, m_stan.folderProgramu + QStringLiteral("blank.swf"));
    m_okno.pokazOkno(false);
    ustawEkran(kEkranCwiczenia);
    m_dialogi.PokazKomunikat(QStringLiteral("Ćwiczenie przestało odpowiadać i zostało zatrzymane.\r\n\r\n"
                                            "Ta gra nie liczy się do wyników. Można zacząć ją od nowa."),
                             Przyciski::Ok, Wlasciciel::Biurko, kTekstZwykly);
}

TKontekstWyniku SterowanieGra::kontekstWyniku()
{
    // The result functions get the non-reporting store, so they can undo before reporting. They
    // also get a history callback that stamps each entry with the current time in epoch seconds
    // and the play time so far.
    return TKontekstWyniku{m_stan.cwiczenia, m_stan.nrCwiczenia, m_stan.czyGraTrwa, *this,
                           [this](TRodzajPostepu rodzaj, BladZapisu *blad) {
                               return m_postep.zapiszBezZglaszania(rodzaj, blad);
                           },
                           [this](WpisHistorii wpis) {
                               wpis.czas = QDateTime::currentSecsSinceEpoch();
                               wpis.sekundy = m_czasGry.sekundy();
                               m_postep.dopiszDoHistorii(wpis);
                           }};
}

void SterowanieGra::ZaliczWygrana()
{
    ::ZaliczWygrana(kontekstWyniku());
}

void SterowanieGra::ZaliczPrzegrana()
{
    ::ZaliczPrzegrana(kontekstWyniku());
}

void SterowanieGra::ZaliczNeutralny()
{
    ::ZaliczNeutralny(kontekstWyniku());
}

void SterowanieGra::ustawDalej(bool wlaczony)
{
    // The movie's wish is kept while paused, when next must stay on for resuming, and wznow
    // applies it.
    m_dalejFilmu = wlaczony;
    if (!m_stan.czyPauza)
        m_biurko.ustawPrzycisk(PrzyciskBiurka::bDalej, wlaczony);
}

void SterowanieGra::pokazZegar(const WidokZegara &widok)
{
    m_biurko.pokazZegar(widok);
}

void SterowanieGra::czytajPolecenie(const QString &tekst)
{
    m_okno.czytajPolecenie(tekst);
}

void SterowanieGra::sladTestowy(const QString &linia)
{
    if (m_slad)
        m_slad(linia);
}

void SterowanieGra::PokazKomentarz(int rodzaj, int x, int y, bool zmiana)
{
    m_okno.pokazKomentarz(rodzaj, x, y, zmiana);
}

void SterowanieGra::PokazNajwyzszyPoziom()
{
    m_dialogi.PokazKomunikat(m_stan.teksty._10_POZIOM_YEACH, Przyciski::Ok, Wlasciciel::Glowne, kTekstZwykly);
}

void SterowanieGra::OdswiezBaterie()
{
    m_biurko.OdswiezBaterie();
}

void SterowanieGra::ZglosBladZapisu(const BladZapisu &blad)
{
    m_postep.zglos(blad);
}

void SterowanieGra::PrzyciskiPoWyniku()
{
    // After a result next starts again, pause is off, and options and settings come back.
    m_biurko.ustawPrzycisk(PrzyciskBiurka::bDalej, true);
    m_biurko.ustawPrzycisk(PrzyciskBiurka::bPauza, false);
    m_biurko.ustawPrzycisk(PrzyciskBiurka::bOpcje, true);
    m_biurko.ustawPrzycisk(PrzyciskBiurka::bUstawienia, true);
}
