#include "app/main_window.h"

#include "app/backdrop.h"
#include "app/desk_actions.h"
#include "app/developer_panel.h"
#include "app/messages.h"
#include "app/shortcuts.h"
#include "app/system_settings.h"
#include "app/updates.h"
#include "content/catalogue.h"
#include "content/code_tables.h"
#include "content/installation_check.h"
#include "content/skin_names.h"
#include "content/word_lists.h"
#include "desk/desk_window.h"
#include "desk/game_window.h"
#include "desk/options_window.h"
#include "desk/page_windows.h"
#include "desk/sound_players.h"
#include "desk/system_options_dialog.h"
#include "online/install_plan.h"
#include "online/restart.h"
#include "platform/atomic_file.h"
#include "platform/file_version.h"
#include "platform/quick_backend.h"
#include "platform/single_instance.h"
#include "session/folders.h"
#include "session/options_panel.h"
#include "session/progress_service.h"
#include "session/run_control.h"
#include "session/save_failure_report.h"
#include "teacher/teacher_window.h"
#include "ui/after_first_paint.h"
#include "ui/dialogs.h"
#include "ui/screen_of.h"
#include "ui/skin_picture_store.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScreen>
#include <QUrl>

#include <cmath>

TfrmMain::TfrmMain(const QStringList &argumenty)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint)
    , Image1(new QLabel(this))
{
    setObjectName(QStringLiteral("TfrmMain"));
    setAutoFillBackground(true);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->hide();
    FormCreate(argumenty);
}

TfrmMain::~TfrmMain()
{
    // The desk goes with the window's children, after the run control and
    // the options panel's logic.
    if (m_biurko) {
        m_biurko->ustawSterowanie(nullptr);
        m_biurko->ustawPanelOpcji(nullptr);
    }
}

void TfrmMain::FormCreate(const QStringList &argumenty)
{
    m_stan.nrEdycji = 0;
    m_stan.nrJezyka = 0;
    m_obrazkiEdycji = std::make_unique<TfrmPicturesPA>();
    m_obrazki = std::make_unique<TfrmPictures>(*m_obrazkiEdycji);
    m_dialogi = std::make_unique<OknaDialogowe>(*m_obrazki, m_stan);
    m_dialogi->ustawOkna(this, nullptr);
    m_postep = std::make_unique<SerwisPostepu>(m_stan);
    m_bledyZapisu = std::make_unique<ZglaszanieBledowZapisu>(m_stan, *m_dialogi);
    m_postep->ustawZglaszanie([this](const BladZapisu &blad) { m_bledyZapisu->zglos(blad); });
    UstawFoldery(argumenty);
    if (!SprawdzInstalacje()) {
        m_odmowaStartu = true;
        return;
    }
    // Before anything is written: the old-profile copy below, or the
    // add-player dialog that start-up opens when there is no player.
    if (CzyJuzUruchomiony()) {
        m_odmowaStartu = true;
        return;
    }
    DokonczAktualizacje();
    // Safe now that no other copy saves here: what a killed save left behind.
    removeLeftoverSaveFiles(m_stan.folderProfili);
    m_panelTesty = new PanelTesty(m_stan.folderCwiczen, this);
    PrzeniesDaneProfili();
    m_stan.wersjaProgramu = WersjaPliku(QString(), QStringLiteral("%d.%d.%d.%d"));
    ZainstalujSkroty();
    m_kursory.zarejestruj(*m_obrazki);
    m_stan.kodyOdbiorcow = WczytajKodyOdbiorcow(m_stan.folderProgramu);
    m_stan.opcje = WczytajOpcjeSystemowe(plikOpcjiSystemowych(m_stan.folderProfili));
    // Before the desk makes the first movie view: Qt Quick takes it once.
    applyQuickBackend(m_stan.opcje.Grafika);
    m_kursory.ustawKursor(m_stan.opcje.nrKursora);
    UtworzBiurko();
    UtworzOknoGry();
    UtworzOknaOpcji();
    UtworzKatalogCwiczen();
    WczytajGraczy();
    WczytajTekstyPanelu(m_stan.folderJezykow, kodJezyka(m_stan.nrJezyka), m_stan.teksty);
    WczytajSlowa();
    WysrodkujBiurko();
}

void TfrmMain::ZainstalujSkroty()
{
    // The actions reach the desk once it exists; until then only the right
    // mouse button is kept away.
    m_akcje = std::make_unique<AkcjeBiurka>(m_stan);
    m_skroty = std::make_unique<TObslugaKomunikatow>(*m_akcje, m_stan);
    qApp->installEventFilter(m_skroty.get());
}

void TfrmMain::UtworzBiurko()
{
    m_biurko = new TfrmBiurko(m_stan, *m_obrazki, *m_obrazkiEdycji, *m_dialogi, *m_postep, this);
    m_biurko->hide(); // shown once start-up has finished
    m_dialogi->ustawOkna(this, m_biurko);
    m_biurko->ustawPrzywracanieKursora([this] { PrzywrocKursor(); });
    m_biurko->ustawOknoDodawaniaGracza([this] { return PokazDodawanieGracza(*m_obrazki, m_stan, m_biurko); });
    m_biurko->ustawOknoNauczyciela([this] { PokazOknoNauczyciela(); });
    m_biurko->ustawOtwieranieWiadomosci([this] { return m_wiadomosci->OtworzWiadomosc(); });
    m_skroty->ustawOknoNauczyciela([this] { PokazOknoNauczyciela(); });
}

void TfrmMain::UtworzOknoGry()
{
    // A child of the desk: it goes with it.
    auto *gra = new TfrmGra(m_stan, m_biurko);
    m_gra = gra;
    gra->ustawKursory([this] { PrzywrocKursor(); }, [this] { m_kursory.ustawKursor(0); });
    m_sterowanie = std::make_unique<SterowanieGra>(m_stan, *gra, *m_biurko, *m_dialogi, *m_postep);
    m_sterowanie->ustawSladTestowy([this](const QString &linia) { m_panelTesty->Memo1->setPlainText(linia); });
    m_biurko->ustawSterowanie(m_sterowanie.get());
    m_akcje->ustawBiurko(m_biurko, m_sterowanie.get());
}

void TfrmMain::UtworzOknaOpcji()
{
    // A child of the desk made after the exercise window, so it lies over it.
    auto *okno = new TfrmOpcje(m_stan.folderProgramu, m_biurko);
    m_panelOpcji = std::make_unique<PanelOpcjiCwiczen>(m_stan, *okno, *m_biurko, *m_dialogi, *m_postep);
    m_biurko->ustawPanelOpcji(m_panelOpcji.get());

    UstawieniaProgramu::Okna okna;
    okna.dzwieki = [this] { return m_dzwieki.get(); };
    okna.kursor = [this](int nrKursora) { m_kursory.ustawKursor(nrKursora); };
    okna.probkaGlosu = [this](int postac) { m_gra->zagrajProbkeGlosu(postac); };
    okna.draperia = [this] { FormActivate(); };
    m_ustawienia = std::make_unique<UstawieniaProgramu>(m_stan, *m_obrazki, *m_dialogi, *m_biurko, *m_postep,
                                                        std::move(okna));
    m_biurko->ustawOknoUstawien([this] { m_ustawienia->UstawieniaSystemowe(); });
    // The update check exists once start-up has settled a cut-off update;
    // the dialog can only be opened after that.
    m_ustawienia->ustawAktualizacje(PrzyciskiAktualizacji{
        [this] { m_aktualizacje->port().SprawdzAktualizacje(); },
        [this] { QDesktopServices::openUrl(QUrl(m_aktualizacje->stronaRecznejAktualizacji())); }});
}

void TfrmMain::PokazOknoNauczyciela()
{
    if (!m_oknoNauczyciela) {
        ZrodloKlasy zrodlo{m_stan.folderProgramu, m_stan.folderProfili, true};
        // A window of its own over the desk; it goes with the main window.
        m_oknoNauczyciela = new OknoNauczyciela(std::move(zrodlo), this);
    } else {
        m_oknoNauczyciela->odswiez();
    }
    m_oknoNauczyciela->wybierzGracza(m_stan.gracze.nazwaGracza);
    m_oknoNauczyciela->show();
    m_oknoNauczyciela->raise();
    m_oknoNauczyciela->activateWindow();
}

void TfrmMain::WczytajGraczy()
{
    m_stan.gracze = TGracze{};
    WczytajProfile(m_stan.folderProfili, m_stan.gracze);
    m_biurko->wypelnijListeGraczy();
}

void TfrmMain::WysrodkujBiurko()
{
    // On a screen smaller than the desk both may be negative.
    const QScreen *ekran = ekranOkna(this);
    const QSize rozmiar = ekran->geometry().size();
    m_biurko->move(int(std::floor((rozmiar.width() - TfrmBiurko::kSzerokosc) / 2.0)),
                   int(std::floor((rozmiar.height() - TfrmBiurko::kWysokosc) / 2.0)));
}

void TfrmMain::WczytajSlowa()
{
    WczytajListySlow(m_stan.folderCwiczen, m_stan.teksty.WCZYTYWANIE_TEKSTOW + QStringLiteral("..."), *m_dialogi,
                     m_stan.listySlow);
}

void TfrmMain::UstawFoldery(const QStringList &argumenty)
{
    m_stan.folderProgramu = ustalFolderProgramu(argumenty, QCoreApplication::applicationDirPath());
    ustawFolderyInstalacji(m_stan);
    m_obrazki->setFolder(m_stan.folderSkory);
    m_obrazkiEdycji->setFolder(m_stan.folderSkory + kodEdycji(m_stan.nrEdycji) + u'/');
    m_stan.folderProfili = ustawFolderProfili(folderBazyDanych(), kodEdycji(m_stan.nrEdycji));
}

bool TfrmMain::SprawdzInstalacje()
{
    QStringList obrazki;
    for (const SkinPicture &obrazek : skinPictures()) {
        const QString folder = obrazek.store == SkinStore::Edition ? kodEdycji(m_stan.nrEdycji) + u'/' : QString();
        obrazki.append(folder + obrazek.name + QStringLiteral(".png"));
    }
    const StanInstalacji instalacja =
        sprawdzInstalacje(m_stan.folderProgramu, kodEdycji(m_stan.nrEdycji), kodJezyka(m_stan.nrJezyka), obrazki);
    if (!instalacja.jestInstalacja) {
        const QString tekst = komunikatBrakuInstalacji(m_stan.folderProgramu);
        qWarning().noquote() << tekst;
        m_dialogi->PokazKomunikat(tekst, Przyciski::Ok, Wlasciciel::Brak, kTekstZwykly);
        return false;
    }
    if (!instalacja.braki.isEmpty()) {
        const QString tekst = komunikatNiepelnejInstalacji(m_stan.folderProgramu, instalacja.braki);
        qWarning().noquote() << tekst;
        m_dialogi->PokazKomunikat(tekst, Przyciski::Ok, Wlasciciel::Brak, kTekstDrobny);
    }
    return true;
}

void TfrmMain::PrzeniesDaneProfili()
{
    const QString folderBazy = folderBazyDanych();
    const QString edycja = kodEdycji(m_stan.nrEdycji);
    if (!przeniesStareProfile(m_stan.folderProgramu, folderBazy, edycja)) {
        m_dialogi->PokazKomunikat(komunikatNieudanejKopii(m_stan.folderProgramu, folderBazy, edycja), Przyciski::Ok,
                                  Wlasciciel::Brak, kTekstDrobny);
    }
}

void TfrmMain::UtworzKatalogCwiczen()
{
    m_stan.numeryCwiczen = UtworzNumeryCwiczen();
    m_stan.cwiczenia = UtworzCwiczenia(m_stan.numeryCwiczen);
    WczytajIdCwiczen(folderCwiczenEdycji(m_stan), m_stan.cwiczenia);
    WczytajNazwyCwiczen(folderJezykaEdycji(m_stan), m_stan.nrEdycji, m_stan.cwiczenia);
    m_biurko->wypelnijListeGier();
}

void TfrmMain::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (!m_pokazane) {
        m_pokazane = true;
        FormShow();
    }
    FormActivate();
}

void TfrmMain::FormShow()
{
    m_stan.ekranBiurka = 0;
    if (m_stan.opcje.ZawszePowitanie)
        m_biurko->OdswiezBiurko();
    else
        m_sterowanie->bStartClick();
    // The sounds start once the desk's first frame is on the screen: their
    // movies and the media backend take longer to come up than all the rest
    // of start-up.
    afterFirstPaint(m_biurko, [this] {
        m_dzwieki = std::make_unique<OdtwarzaczeDzwiekow>(this);
        m_dzwieki->uruchom(m_stan, *m_dialogi);
    });
}

void TfrmMain::FormActivate()
{
    const QScreen *ekran = ekranOkna(this);
    // In the full-screen state the window system keeps the geometry.
    if (!isFullScreen())
        setGeometry(GeometriaOknaGlownego(ekran->geometry().size(), ekran->availableGeometry(),
                                          m_stan.opcje.typdrap, size()));
    PokazDraperie();
}

void TfrmMain::PokazDraperie()
{
    const TOpcjeSystemowe &opcje = m_stan.opcje;
    const ZrodloDraperii zrodlo{opcje.typdrap, opcje.strozm, opcje.plik, opcje.koldrap,
                                ekranOkna(this)->geometry().size(), size()};
    if (zrodlo != m_zrodloDraperii) {
        m_zrodloDraperii = zrodlo;
        // The old picture goes before the new one is made: two screen-sized
        // pictures at once would double the cost.
        Image1->clear();
        // Made in device pixels, so that a desk drawn large has a sharp backdrop.
        const qreal skala = devicePixelRatio();
        m_draperia = RysujDraperie(opcje.typdrap, opcje.strozm, opcje.plik, opcje.koldrap,
                                   (QSizeF(zrodlo.ekran) * skala).toSize(), m_stan.folderDraperii, skala);
        if (m_draperia.pokazObraz) {
            QImage obraz = RozciagnijDraperie(std::move(m_draperia.obraz), (QSizeF(size()) * skala).toSize());
            obraz.setDevicePixelRatio(skala);
            Image1->setPixmap(QPixmap::fromImage(std::move(obraz)));
        }
    }
    if (m_draperia.zmniejszDo1x1)
        resize(1, 1);
    if (m_draperia.tlo.isValid()) {
        QPalette tlo = palette();
        tlo.setColor(QPalette::Window, m_draperia.tlo);
        setPalette(tlo);
    }
    Image1->setVisible(m_draperia.pokazObraz);
    Image1->setGeometry(rect());
}

void TfrmMain::PrzywrocKursor()
{
    m_kursory.zarejestruj(*m_obrazki);
    m_kursory.ustawKursor(m_stan.opcje.nrKursora);
}

void TfrmMain::PoUtworzeniu()
{
    QGuiApplication::setApplicationDisplayName(QStringLiteral("Kordela - Miralo 2"));
    setWindowTitle(m_stan.teksty.APLICATION_TITLE_.value(m_stan.nrEdycji));
    PokazBiurko();
    m_wiadomosci->poStarcie(m_biurko);
    m_aktualizacje->poStarcie([this] {
        if (PokazStroneStartowa(*m_obrazki, m_stan.linkTarget, this))
            PrzywrocKursor();
    });
}

void TfrmMain::PokazBiurko()
{
    m_biurko->show();
    m_biurko->UksztaltujBiurko();
    m_biurko->PrzeksztaltujBiurko();
}

bool TfrmMain::CzyJuzUruchomiony()
{
    m_instancja = std::make_unique<SingleInstance>(m_stan.folderProgramu, m_stan.folderProfili);
    // A program restarted into its update waits for the old one to end.
    const SingleInstance::Outcome wynik =
        m_instancja->acquire(uruchomionyPoAktualizacji() ? kCzekanieNaPoprzedniProgram : 0);
    if (wynik == SingleInstance::Outcome::Acquired)
        return false;
    const QString plik = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    m_dialogi->PokazKomunikat(m_instancja->refusalMessage(wynik, plik), Przyciski::Ok, Wlasciciel::Brak,
                              kTekstZwykly);
    return true;
}

void TfrmMain::DokonczAktualizacje()
{
    // The program file is known now, before an update can replace it.
    const QString plikProgramu = QCoreApplication::applicationFilePath();
    if (aktualizujeSieWMiejscu(QCoreApplication::applicationDirPath())
        && DokonczPrzerwanaAktualizacje(plikProgramu) == StanPoPrzerwaniu::Niepowodzenie)
        qWarning().noquote() << "A cut-off update could not be settled in" << QFileInfo(plikProgramu).absolutePath();
    m_aktualizacje = std::make_unique<AktualizacjeProgramu>(m_stan, *m_obrazki, *m_dialogi, plikProgramu);
    m_wiadomosci = std::make_unique<WiadomosciProgramu>(m_stan, m_aktualizacje->ustawienia(), plikProgramu);
}

bool TfrmMain::FormCloseQuery()
{
    // Asked over a running game, the question holds the game still.
    return m_sterowanie->zapytajNadGra(m_stan.teksty.WYJSCIE_Z_PROGRAMU) == OdpowiedzTak;
}

void TfrmMain::closeEvent(QCloseEvent *event)
{
    if (FormCloseQuery())
        event->accept();
    else
        event->ignore();
}

void TfrmMain::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        FormActivate();
}

void TfrmMain::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    Image1->setGeometry(rect());
    // Stretched once per size, not on every paint.
    if (Image1->isVisible() && size() != m_zrodloDraperii.okno)
        PokazDraperie();
}
