#pragma once

#include "app/backdrop.h"
#include "session/app_state.h"
#include "ui/main_window_registry.h"
#include "ui/pointers.h"

#include <QWidget>

#include <memory>

class AktualizacjeProgramu;
class WiadomosciProgramu;
class OknoNauczyciela;
class OknaDialogowe;
class OdtwarzaczeDzwiekow;
class PanelOpcjiCwiczen;
class QLabel;
class PanelTesty;
class SingleInstance;
class AkcjeBiurka;
class TfrmBiurko;
class TfrmGra;
class TfrmPictures;
class TfrmPicturesPA;
class TObslugaKomunikatow;
class SerwisPostepu;
class ZglaszanieBledowZapisu;
class SterowanieGra;
class TfrmOpcje;
class UstawieniaProgramu;

// The main window: lies behind the desk, fills the screen with the
// backdrop, and owns the application's state and everything that lasts for
// the whole run. Creating it runs the start-up; `PoUtworzeniu` runs the
// steps that need the registered main window.
class TfrmMain : public QWidget, public PrzywracanieKursora
{
    Q_OBJECT

public:
    explicit TfrmMain(const QStringList &argumenty);
    ~TfrmMain() override;

    // True when another copy holds this installation or these players' data,
    // or the locks could not be made: the user has been told, nothing was
    // written, and the caller ends without showing the window.
    bool odmowaStartu() const { return m_odmowaStartu; }
    // The start-up steps once the window exists and is shown.
    void PoUtworzeniu();
    // Its last steps: the desk is shown and shaped as a layer of this window.
    void PokazBiurko();

    StanAplikacji &stan() { return m_stan; }
    const TfrmPictures &obrazki() const { return *m_obrazki; }
    OknaDialogowe &dialogi() { return *m_dialogi; }
    PanelTesty *panelTesty() const { return m_panelTesty; }
    TfrmBiurko *biurko() const { return m_biurko; }
    AktualizacjeProgramu &aktualizacje() { return *m_aktualizacje; }

    // Registers the program's pointers again and makes nrKursora the screen
    // pointer, as every window that may have changed it does when it ends.
    void PrzywrocKursor() override;

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void FormCreate(const QStringList &argumenty);
    void FormShow();
    void FormActivate();
    bool FormCloseQuery();

    void UstawFoldery(const QStringList &argumenty);
    void PrzeniesDaneProfili();
    void ZainstalujSkroty();
    void UtworzBiurko();
    void UtworzOknoGry();
    void UtworzOknaOpcji();
    void UtworzKatalogCwiczen();
    void WczytajGraczy();
    void WczytajSlowa();
    void WysrodkujBiurko();
    void PokazDraperie();
    bool CzyJuzUruchomiony();
    void DokonczAktualizacje();
    // False, after telling the user, when the folder is no installation;
    // an incomplete one is listed in one message and start-up goes on.
    bool SprawdzInstalacje();
    // Opens the teacher's window over the desk, or brings it up read afresh.
    void PokazOknoNauczyciela();

    StanAplikacji m_stan;
    std::unique_ptr<TfrmPicturesPA> m_obrazkiEdycji;
    std::unique_ptr<TfrmPictures> m_obrazki;
    std::unique_ptr<OknaDialogowe> m_dialogi;
    std::unique_ptr<SerwisPostepu> m_postep;
    std::unique_ptr<ZglaszanieBledowZapisu> m_bledyZapisu;
    std::unique_ptr<SingleInstance> m_instancja;
    std::unique_ptr<AktualizacjeProgramu> m_aktualizacje;
    std::unique_ptr<WiadomosciProgramu> m_wiadomosci;
    std::unique_ptr<OdtwarzaczeDzwiekow> m_dzwieki;
    // The run control lives while the exercise window, a child of the
    // desk, does; the shortcuts go before the actions they call.
    std::unique_ptr<SterowanieGra> m_sterowanie;
    std::unique_ptr<AkcjeBiurka> m_akcje;
    // The options panel's logic and the settings dialog's live effects:
    // both act on the desk, a child of this window.
    std::unique_ptr<PanelOpcjiCwiczen> m_panelOpcji;
    std::unique_ptr<UstawieniaProgramu> m_ustawienia;
    std::unique_ptr<TObslugaKomunikatow> m_skroty;
    TfrmBiurko *m_biurko = nullptr;
    TfrmGra *m_gra = nullptr;
    OknoNauczyciela *m_oknoNauczyciela = nullptr;
    PanelTesty *m_panelTesty = nullptr;
    KursoryProgramu m_kursory;
    QLabel *Image1 = nullptr; // the backdrop picture, stretched over the window
    // The backdrop is made again only when what it is made from changes;
    // its picture lives in Image1 alone.
    ZrodloDraperii m_zrodloDraperii;
    Draperia m_draperia;
    bool m_pokazane = false;
    bool m_odmowaStartu = false;
};
