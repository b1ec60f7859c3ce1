/*
 * Builds the desk and holds its wiring to the rest of the program. The constructor stores
 * references to the shared state, the pictures, the dialogs and the progress service, and sets the
 * web page opener to QDesktopServices by default. It then builds the controls in a fixed order.
 * The ustaw* setters hand the desk callbacks and pointers after construction. przywrocKursor,
 * ZamknijOpcjeCwiczenia and bDodajClick check for an unset callback or panel. The rest of the file
 * carries out the PortBiurka calls and runs the small buttons, which open page windows or web
 * addresses.
 */
#include "desk/desk_window.h"

#include "content/code_tables.h"
#include "desk/demo_window.h"
#include "desk/page_windows.h"
#include "online/service_settings.h"
#include "session/app_state.h"
#include "session/desk_links.h"
#include "session/options_panel.h"
#include "session/page_addresses.h"
#include "ui/drawn_list.h"
#include "ui/main_window_registry.h"
#include "ui/skin_picture_store.h"
#include "ui/skrim_button.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QLabel>
#include <QShowEvent>

#include <utility>

// State, pictures, dialogs and progress service are kept as references, so each must outlive the
// desk.
TfrmBiurko::TfrmBiurko(StanAplikacji &stan, const TfrmPictures &obrazki, const TfrmPicturesPA &obrazkiEdycji,
                       DialogPort &dialogi, SerwisPostepu &postep, QWidget *rodzic)
    : QWidget(rodzic)
    , m_stan(stan)
    , m_obrazki(obrazki)
    , m_obrazkiEdycji(obrazkiEdycji)
    , m_dialogi(dialogi)
    , m_postep(postep)
    , m_otworzStrone([](const QUrl &adres) { QDesktopServices::openUrl(adres); })
{
    setObjectName(QStringLiteral("TfrmBiurko"));
    // Each step works on what the ones before it made: the controls exist before they are placed,
    // given pictures, styled and connected.
    utworzKontrolki();
    ulozKontrolki();
    ustawObrazki();
    ustawWyglad();
    polaczKontrolki();
    wczytajWiadomosci();
}

TfrmBiurko::~TfrmBiurko() = default;

void TfrmBiurko::ustawSterowanie(SterowanieGra *sterowanie)
{
    // Kept as a plain pointer; the desk does not own the run control.
    m_sterowanie = sterowanie;
}

void TfrmBiurko::ustawOknoDodawaniaGracza(OknoDodawaniaGracza okno)
{
    m_oknoDodawania = std::move(okno);
}

void TfrmBiurko::ustawOknoNauczyciela(std::function<void()> otworz)
{
    m_oknoNauczyciela = std::move(otworz);
}

void TfrmBiurko::ustawOtwieranieWiadomosci(std::function<QUrl()> otworz)
{
    m_otworzWiadomosc = std::move(otworz);
}

void TfrmBiurko::ustawPrzywracanieKursora(std::function<void()> przywroc)
{
    m_przywrocKursor = std::move(przywroc);
}

void TfrmBiurko::ustawOtwieranieStron(std::function<void(const QUrl &)> otworz)
{
    // Replaces the browser default.
    m_otworzStrone = std::move(otworz);
}

void TfrmBiurko::ustawPanelOpcji(PanelOpcjiCwiczen *panel)
{
    m_panelOpcji = panel;
}

void TfrmBiurko::ustawOknoUstawien(std::function<void()> pokaz)
{
    m_oknoUstawien = std::move(pokaz);
}

void TfrmBiurko::przywrocKursor()
{
    // Does nothing while no restore has been given.
    if (m_przywrocKursor)
        m_przywrocKursor();
}

bool TfrmBiurko::jestCwiczenie() const
{
    // nrCwiczenia counts as an exercise only when it is 0 or more and below the number of records.
    return m_stan.nrCwiczenia >= 0 && std::size_t(m_stan.nrCwiczenia) < m_stan.cwiczenia.size();
}

int TfrmBiurko::biezacyPoziom() const
{
    return jestCwiczenie() ? m_stan.cwiczenia[std::size_t(m_stan.nrCwiczenia)].poziom : 0;
}

void TfrmBiurko::ustawPrzycisk(PrzyciskBiurka przycisk, bool wlaczony)
{
    switch (przycisk) {
    case PrzyciskBiurka::bDalej:
        bDalej->setEnabledState(wlaczony);
        break;
    case PrzyciskBiurka::bPauza:
        bPauza->setEnabledState(wlaczony);
        break;
    case PrzyciskBiurka::bOpcje:
        bOpcje->setEnabledState(wlaczony);
        break;
    case PrzyciskBiurka::bUstawienia:
        bUstawienia->setEnabledState(wlaczony);
        break;
    }
}

void TfrmBiurko::pokazZegar(const WidokZegara &widok)
{
    // The clock takes the pZegar picture only for that face; every other face shows pBezZegar.
    imgZegar->setPixmap(m_obrazki.picture(widok.tarcza == TarczaZegara::pZegar ? QStringLiteral("pZegar")
                                                                               : QStringLiteral("pBezZegar")));
    // Each part of the view is optional. An empty field leaves that part of the clock as it is.
    if (widok.tekstWidoczny)
        lblZegar->setVisible(*widok.tekstWidoczny);
    if (widok.tekst)
        lblZegar->setText(*widok.tekst);
    if (widok.kolor) {
        QPalette paleta = lblZegar->palette();
        paleta.setColor(QPalette::WindowText, *widok.kolor);
        lblZegar->setPalette(paleta);
    }
    if (widok.termometrWidoczny) {
        imgTermometrPod->setVisible(*widok.termometrWidoczny);
        // The under and over layers of the thermometer are always shown or hidden together.
        imgTermometrNad->setVisible(*widok.termometrWidoczny);
    }
    // The cover grows downwards: its top edge stays, its picture is cut below.
    if (widok.wysokoscPokrywy)
        imgTermometrNad->resize(imgTermometrNad->width(), *widok.wysokoscPokrywy);
}

void TfrmBiurko::pokazNazweGracza(const QString &nazwa)
{
    for (QLabel *label : {lUserBiurko, lUserBiurkoCien, lUserGra})
        label->setText(nazwa);
    lUserBiurko->adjustSize();
    // Centres the name in its panel. For example, a 200-pixel panel and an 80-pixel label put the
    // label at x = 60. The shadow is sized after it and set one pixel right and down.
    lUserBiurko->move((panUserName->width() - lUserBiurko->width()) / 2, 0);
    lUserBiurkoCien->adjustSize();
    lUserBiurkoCien->move(lUserBiurko->pos() + QPoint(1, 1));
}

void TfrmBiurko::dodajPustyWierszGraczy()
{
    // A single space, the same text as the placeholder bDodajClick checks for when it decides to
    // return to the welcome view.
    lbListaGraczy->addItem(QStringLiteral(" "));
}

void TfrmBiurko::zaznaczGracza(const QString &nazwa)
{
    for (int i = 0; i < lbListaGraczy->count(); ++i) {
        // Matches the exact, case-sensitive text of the row; an unknown name changes nothing.
        if (lbListaGraczy->item(i)->text() == nazwa) {
            lbListaGraczy->setCurrentRow(i);
            return;
        }
    }
}

void TfrmBiurko::zaznaczPierwszegoGracza()
{
    if (lbListaGraczy->count() > 0)
        lbListaGraczy->setCurrentRow(0);
}

void TfrmBiurko::dodajGracza()
{
    bDodajClick();
}

void TfrmBiurko::zaznaczPierwszaGre()
{
    // Only selects the first game when nothing is selected, so an existing choice is kept.
    if (lbListaGier->count() > 0 && lbListaGier->selectedItems().isEmpty())
        lbListaGier->setCurrentRow(0);
}

void TfrmBiurko::kliknijListeGier()
{
    PokazOpisCwiczenia();
}

void TfrmBiurko::ZamknijOpcjeCwiczenia()
{
    if (m_panelOpcji)
        m_panelOpcji->ZamknijOpcjeCwiczenia();
}

void TfrmBiurko::zamknijProgram()
{
    if (QWidget *glowne = oknoGlowne())
        glowne->close();
}

void TfrmBiurko::bMiniClick()
{
    if (QWidget *glowne = oknoGlowne())
        glowne->showMinimized();
    // Without a backdrop the desk is a window of its own and goes down too.
    if (isWindow())
        showMinimized();
}

void TfrmBiurko::pokazOknoStrony(OknoStrony &okno, const QString &adres)
{
    // The pointer is restored before the modal window opens and again after it closes.
    przywrocKursor();
    okno.otworz(adres);
    okno.exec();
    przywrocKursor();
}

void TfrmBiurko::bInfoClick()
{
    // The about window has no owner: it stands on its own over the desk.
    TfrmOProgramie okno(m_obrazki, nullptr);
    pokazOknoStrony(okno, stronaOProgramie(m_stan.folderInfo, kodEdycji(m_stan.nrEdycji),
                                           m_stan.kodyOdbiorcow.kodRtus()));
}

void TfrmBiurko::bMyszkaClick()
{
    TfrmHelp okno(m_obrazki, this);
    pokazOknoStrony(okno, stronaPomocy(m_stan.folderPomocy, kodEdycji(m_stan.nrEdycji)));
}

void TfrmBiurko::bOlowekClick()
{
    TfrmNewsletter okno(m_obrazki, nullptr);
    // The service settings are read from the application's own folder, with a trailing slash
    // added.
    const QString folderPliku = QCoreApplication::applicationDirPath() + u'/';
    pokazOknoStrony(okno, stronaNewslettera(WczytajUstawieniaSerwisu(folderPliku).adresStrony));
}

void TfrmBiurko::bPokazZrodlaClick()
{
    TfrmZrodla okno(m_obrazki, this);
    pokazOknoStrony(okno, stronaZrodel(m_stan.folderZrodel));
}

void TfrmBiurko::bKd1Click()
{
    // The demo window gets the restore callback for its own use, and the desk restores the pointer
    // once more afterwards.
    TfrmOknoDemo okno(m_obrazki, m_stan.folderProgramu, m_stan.nrEdycji, m_przywrocKursor, this);
    okno.exec();
    przywrocKursor();
}

void TfrmBiurko::bPrezentacjaClick()
{
    // The presentation address comes from the page addresses read from the program folder.
    otworzStrone(adresPrezentacji(WczytajAdresyStron(m_stan.folderProgramu), m_stan.folderProgramu));
}

void TfrmBiurko::bWizytowkaClick()
{
    otworzStrone(adresProducenta(WczytajAdresyStron(m_stan.folderProgramu), m_stan.folderProgramu, m_stan.nrJezyka,
                                 m_stan.nrEdycji));
}

void TfrmBiurko::pLogoClick()
{
    otworzStrone(adresProduktu(WczytajAdresyStron(m_stan.folderProgramu), m_stan.folderProgramu, m_stan.nrJezyka,
                               m_stan.nrEdycji));
}

void TfrmBiurko::otworzStrone(const QUrl &adres)
{
    // No page set (or only a placeholder): nothing opens.
    if (!adres.isEmpty())
        m_otworzStrone(adres);
}

void TfrmBiurko::showEvent(QShowEvent *event)
{
    // The base handler runs first either way.
    QWidget::showEvent(event);
    // The window system shows the desk again when the program is restored
    // from the taskbar: that changes nothing, least of all a running game
    // (refreshing the desk would hide its clock and enable Dalej).
    if (event->spontaneous())
        return;
    // Every screen except the players screen shows the exercise description; on the exercise
    // screen the game list also takes focus.
    if (m_stan.ekranBiurka != kEkranGracze)
        PokazOpisCwiczenia();
    if (m_stan.ekranBiurka == kEkranCwiczenia)
        lbListaGier->setFocus();
}
