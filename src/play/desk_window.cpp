/*
 * Implements the desk widget that the run control drives through its port methods. It shows the
 * clock, the player's name, the button states and the player and game list selections. The
 * constructor keeps references to the shared application state, the picture stores and the
 * dialogs, and then builds the controls in a fixed sequence. Setters install collaborators after
 * construction: the run control, the add-player window, pointer restoring and the page opener. The
 * link buttons open product and producer pages through the opener. Screen changes rewrite the
 * shared screen number, then refresh and reshape the desk.
 */
#include "desk_window.h"

#include "app_state.h"
#include "demo_window.h"
#include "desk_links.h"
#include "drawn_list.h"
#include "main_window_registry.h"
#include "progress.h"
#include "skin_picture_store.h"
#include "skrim_button.h"

#include <QDesktopServices>
#include <QLabel>

#include <utility>

// Only references are stored, so the state, pictures and dialogs must outlive the desk. Pages open
// through QDesktopServices until ustawOtwieranieStron replaces the opener.
TfrmBiurko::TfrmBiurko(StanAplikacji &stan, const TfrmPictures &obrazki, const TfrmPicturesPA &obrazkiEdycji,
                       DialogPort &dialogi, QWidget *rodzic)
    : QWidget(rodzic)
    , m_stan(stan)
    , m_obrazki(obrazki)
    , m_obrazkiEdycji(obrazkiEdycji)
    , m_dialogi(dialogi)
    , m_otworzStrone([](const QUrl &adres) { QDesktopServices::openUrl(adres); })
{
    // The object name is set first, then the controls are built, laid out, given pictures and
    // look, and connected. The messages are read last.
    setObjectName(QStringLiteral("TfrmBiurko"));
    UtworzKontrolki();
    UlozKontrolki();
    UstawObrazki();
    UstawWyglad();
    PolaczKontrolki();
    WczytajWiadomosci();
}

TfrmBiurko::~TfrmBiurko() = default;

void TfrmBiurko::ustawSterowanie(TSterowanieGra *sterowanie)
{
    // The run control is not owned; the pointer is kept as given.
    m_sterowanie = sterowanie;
}

void TfrmBiurko::ustawOknoDodawaniaGracza(OknoDodawaniaGracza okno)
{
    m_oknoDodawania = std::move(okno);
}

void TfrmBiurko::ustawPrzywracanieKursora(std::function<void()> przywroc)
{
    m_przywrocKursor = std::move(przywroc);
}

void TfrmBiurko::ustawOtwieranieStron(std::function<void(const QUrl &)> otworz)
{
    m_otworzStrone = std::move(otworz);
}

void TfrmBiurko::przywrocKursor()
{
    // Before a restorer is installed, this does nothing.
    if (m_przywrocKursor)
        m_przywrocKursor();
}

bool TfrmBiurko::jestCwiczenie() const
{
    // False for a negative number or one at or past the end of cwiczenia. Check it before indexing
    // the list with nrCwiczenia.
    return m_stan.nrCwiczenia >= 0 && std::size_t(m_stan.nrCwiczenia) < m_stan.cwiczenia.size();
}

int TfrmBiurko::biezacyPoziom() const
{
    // Falls back to level 0 when no exercise is selected.
    return jestCwiczenie() ? m_stan.cwiczenia[std::size_t(m_stan.nrCwiczenia)].poziom : 0;
}

void TfrmBiurko::UstawPrzycisk(TPrzyciskBiurka przycisk, bool wlaczony)
{
    // Maps the port's button names onto the desk's own buttons. An unlisted value does nothing.
    switch (przycisk) {
    case TPrzyciskBiurka::bDalej:
        bDalej->setEnabledState(wlaczony);
        break;
    case TPrzyciskBiurka::bPauza:
        bPauza->setEnabledState(wlaczony);
        break;
    case TPrzyciskBiurka::bOpcje:
        bOpcje->setEnabledState(wlaczony);
        break;
    case TPrzyciskBiurka::bUstawienia:
        bUstawienia->setEnabledState(wlaczony);
        break;
    }
}

void TfrmBiurko::PokazZegar(const TWidokZegara &widok)
{
    // The face picture is always set. Each optional field changes its part only when present, so a
    // view carrying only tekst keeps the colour and visibility.
    imgZegar->setPixmap(m_obrazki.picture(widok.tarcza == TTarczaZegara::pZegar ? QStringLiteral("pZegar")
                                                                               : QStringLiteral("pBezZegar")));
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
        imgTermometrNad->setVisible(*widok.termometrWidoczny);
    }
    // The cover grows downwards: its top edge stays, its picture is cut below.
    if (widok.wysokoscPokrywy)
        imgTermometrNad->resize(imgTermometrNad->width(), *widok.wysokoscPokrywy);
}

void TfrmBiurko::PokazNazweGracza(const QString &nazwa)
{
    for (QLabel *label : {lUserBiurko, lUserBiurkoCien, lUserGra})
        label->setText(nazwa);
    lUserBiurko->adjustSize();
    // Centres the name at the top of panUserName: a 200-wide panel and a 120-wide label give x =
    // 40. The shadow sits one pixel right and below.
    lUserBiurko->move((panUserName->width() - lUserBiurko->width()) / 2, 0);
    lUserBiurkoCien->adjustSize();
    lUserBiurkoCien->move(lUserBiurko->pos() + QPoint(1, 1));
}

void TfrmBiurko::DodajPustyWierszGraczy()
{
    lbListaGraczy->addItem(QStringLiteral(" "));
}

void TfrmBiurko::ZaznaczGracza(const QString &nazwa)
{
    // Selects the first row whose text matches exactly. When none matches, the selection stays as
    // it was.
    for (int i = 0; i < lbListaGraczy->count(); ++i) {
        if (lbListaGraczy->item(i)->text() == nazwa) {
            lbListaGraczy->setCurrentRow(i);
            return;
        }
    }
}

void TfrmBiurko::ZaznaczPierwszegoGracza()
{
    if (lbListaGraczy->count() > 0)
        lbListaGraczy->setCurrentRow(0);
}

void TfrmBiurko::DodajGracza()
{
    bDodajClick();
}

void TfrmBiurko::ZaznaczPierwszaGre()
{
    // Only an empty selection is replaced, so a game the player already chose stays chosen.
    if (lbListaGier->count() > 0 && lbListaGier->selectedItems().isEmpty())
        lbListaGier->setCurrentRow(0);
}

void TfrmBiurko::KliknijListeGier()
{
    // At log-in the exercise definitions have just been read afresh: the
    // player's progress goes into them first, so that the description view
    // and the greyed level are the player's own from the first moment.
    WczytajPostep(m_stan.folderProfili, m_stan.gracze.aktywnyGracz, m_stan.cwiczenia, m_stan.oczko);
    PokazOpisCwiczenia();
}

void TfrmBiurko::ZamknijOpcjeCwiczenia()
{
    // The options panel itself is not part of the program yet; accepting it
    // returns to the screen it was opened from.
    m_stan.ekranBiurka = m_stan.ekranBiurka == kEkranOpcjeGry ? kEkranGra : kEkranCwiczenia;
    OdswiezBiurko();
    PrzeksztaltujBiurko();
}

void TfrmBiurko::ZamknijProgram()
{
    // Before the main window is registered, there is nothing to close.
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

void TfrmBiurko::bKd1Click()
{
    // The demo dialog is modal: exec blocks until it closes, and then the program's pointer is set
    // again.
    TfrmOknoDemo okno(m_obrazki, m_stan.folderProgramu, m_stan.nrEdycji, m_przywrocKursor, this);
    okno.exec();
    przywrocKursor();
}

void TfrmBiurko::bPrezentacjaClick()
{
    m_otworzStrone(adresPrezentacji());
}

void TfrmBiurko::bWizytowkaClick()
{
    const QUrl adres = adresProducenta(m_stan.nrJezyka, m_stan.nrEdycji);
    // An empty address, for a language and edition with no page, opens nothing.
    if (!adres.isEmpty())
        m_otworzStrone(adres);
}

void TfrmBiurko::pLogoClick()
{
    const QUrl adres = adresProduktu(m_stan.nrJezyka, m_stan.nrEdycji);
    if (!adres.isEmpty())
        m_otworzStrone(adres);
}

void TfrmBiurko::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // On every show, the exercise description is rebuilt except on the players screen. The game
    // list takes focus on the exercise screen so keys reach it.
    if (m_stan.ekranBiurka != kEkranGracze)
        PokazOpisCwiczenia();
    if (m_stan.ekranBiurka == kEkranCwiczenia)
        lbListaGier->setFocus();
}
