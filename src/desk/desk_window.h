#pragma once

#include "desk/new_player.h"
#include "session/desk_port.h"
#include "session/desk_screens.h"
#include "ui/drag_handle.h"

#include <QHash>
#include <QPixmap>
#include <QRegion>
#include <QUrl>
#include <QWidget>

#include <array>
#include <functional>
#include <optional>
#include <vector>

struct BladZapisu;
class DialogPort;
class MovieHost;
class OknoStrony;
class PanelOpcjiCwiczen;
class QLabel;
class QScrollBar;
class QTextBrowser;
class TfrmPictures;
class TfrmPicturesPA;
class ListaRysowana;
class TSkrimButton;
class SerwisPostepu;
class SterowanieGra;
class TVeltonButton;
struct StanAplikacji;

// The desk (`TfrmBiurko`): the one screen the user works in, 1024 × 768,
// showing one of six screens (`ekranBiurka`). Each screen change runs
// OdswiezBiurko, which sets every control from the screen table, and
// PrzeksztaltujBiurko, which lays the view's picture under the controls and
// cuts the desk's outline to it. The run control drives it through
// PortBiurka; its start, next, pause, leave and close buttons call the run
// control back.
//
// The methods are spread over files by concern: desk_controls.cpp (the
// controls, their places and looks), desk_pictures.cpp (their skin
// pictures), desk_refresh.cpp, desk_description.cpp,
// desk_levels.cpp, desk_players.cpp, desk_statistics.cpp, desk_layers.cpp
// and desk_window.cpp (the port and the small buttons).
class TfrmBiurko : public QWidget, public PortBiurka
{
    Q_OBJECT

public:
    static constexpr int kSzerokosc = 1024;
    static constexpr int kWysokosc = 768;

    using OknoDodawaniaGracza = std::function<std::optional<NowyGracz>()>;

    TfrmBiurko(StanAplikacji &stan, const TfrmPictures &obrazki, const TfrmPicturesPA &obrazkiEdycji,
               DialogPort &dialogi, SerwisPostepu &postep, QWidget *rodzic);
    ~TfrmBiurko() override;

    // What the application gives the desk once it exists: the run control
    // that its buttons call, the add-player dialog (shown modally, empty on
    // cancel), the pointer restore after a window closes, and the opening of
    // web pages (the user's browser by default).
    void ustawSterowanie(SterowanieGra *sterowanie);
    void ustawOknoDodawaniaGracza(OknoDodawaniaGracza okno);
    void ustawPrzywracanieKursora(std::function<void()> przywroc);
    void ustawOtwieranieStron(std::function<void(const QUrl &)> otworz);
    // The exercise options panel that bOpcje opens, the preset marks serve
    // and bDalej closes; the system options dialog that bUstawienia opens.
    void ustawPanelOpcji(PanelOpcjiCwiczen *panel);
    void ustawOknoUstawien(std::function<void()> pokaz);
    // The teacher's window, opened from the statistics view.
    void ustawOknoNauczyciela(std::function<void()> otworz);
    // The message badge: its click marks the waiting message as opened and
    // gives its page (empty for none) to open; pokazWiadomosc tells the
    // badge whether a message waits.
    void ustawOtwieranieWiadomosci(std::function<QUrl()> otworz);
    void pokazWiadomosc(bool czeka);

    // The lists filled from the state: the offered exercises, the players' names.
    void wypelnijListeGier();
    void wypelnijListeGraczy();

    // PortBiurka
    void OdswiezBiurko() override;
    void PrzeksztaltujBiurko() override;
    void ustawPrzycisk(PrzyciskBiurka przycisk, bool wlaczony) override;
    void pokazZegar(const WidokZegara &widok) override;
    void pokazNazweGracza(const QString &nazwa) override;
    void dodajPustyWierszGraczy() override;
    void zaznaczGracza(const QString &nazwa) override;
    void zaznaczPierwszegoGracza() override;
    void dodajGracza() override;
    void PokazStatystyki() override;
    void OdswiezBaterie() override;
    void zaznaczPierwszaGre() override;
    void kliknijListeGier() override;
    void ZamknijOpcjeCwiczenia() override;
    void zamknijProgram() override;

    // Shaping: the first one at start-up, then after every screen change.
    void UksztaltujBiurko();
    // The view picture under the controls now (empty before the first shaping).
    QString obrazWarstwy() const { return m_nazwaWarstwy; }

    // Descriptions.
    void PokazOpisCwiczenia();
    void UstawWidokOpisu(int v);
    void PokazObrazekCwiczenia();

    // Levels and the preset marks of the user's own level.
    void poziomClick(int poziom);
    void pPobierzClick(int n);

    // Players.
    void bDodajClick();
    void bUsunClick();
    void bZmienUserClick();
    void lbListaGraczyClick();
    // Move the selection of the list of the current screen, wrapping round;
    // false (not handled) while a program dialog is open or on other screens.
    bool WybierzNastepny();
    bool WybierzPoprzedni();

    // Statistics.
    void bStatyClick(int poziom);

    // Small buttons.
    void bInfoClick();
    void bMyszkaClick();
    void bOlowekClick();
    void bPokazZrodlaClick();
    void bMiniClick();
    void bKd1Click();
    void bPrezentacjaClick();
    void bWizytowkaClick();
    void pLogoClick();

    // The controls, named as on the form.
    TSkrimButton *pLogo;
    TSkrimButton *bZmienUser;
    TSkrimButton *bWybierzCw;
    TSkrimButton *bOpcje;
    TSkrimButton *bNauka;
    TSkrimButton *bUzytkownika;
    TSkrimButton *bLatwy;
    TSkrimButton *bSredni;
    TSkrimButton *bTrudny;
    TSkrimButton *bStart;
    TSkrimButton *bDalej;
    TSkrimButton *bPauza;
    TSkrimButton *bInfo;
    TSkrimButton *bUstawienia;
    TSkrimButton *bMyszka;
    TSkrimButton *bOlowek;
    TSkrimButton *bPokazZrodla;
    TSkrimButton *bPrezentacja;
    TSkrimButton *bKd1;
    TSkrimButton *bWizytowka;
    TSkrimButton *bMini;
    TSkrimButton *bZamknij;
    TSkrimButton *bDodaj;
    TSkrimButton *bUsun;
    TSkrimButton *bDodajEx;
    TSkrimButton *bUsunEx;
    TVeltonButton *fbUsersUp;
    TVeltonButton *fbUsersDown;
    ListaRysowana *lbListaGraczy;
    ListaRysowana *lbListaGier;
    TSkrimButton *bOczkotxtwybrany;
    TSkrimButton *bOczkotxtniewybrany;
    TSkrimButton *bOczkoimgwybrany;
    TSkrimButton *bOczkoimgniewybrany;
    QTextBrowser *memOpisCw;
    QWidget *pnlOpisCw;
    QLabel *imgOpisCw;
    QLabel *lblPanelOpisImgNazwa;
    QWidget *panDolny;
    QLabel *pPanelDolnyImg;
    QLabel *lUserGra;
    QLabel *lNazwaGry;
    QLabel *lPoziomGra;
    QWidget *panUserName;
    QLabel *lUserBiurkoCien;
    QLabel *lUserBiurko;
    QWidget *panZegar;
    QLabel *imgZegar;
    QLabel *lblZegar;
    QLabel *imgTermometr;
    QLabel *imgTermometrPod;
    QLabel *imgTermometrNad;
    QLabel *imgPuchar;
    QWidget *panBateriaBad;
    QLabel *pBateriaBad;
    QLabel *pBateriaBadNad;
    QWidget *panBateriaGood;
    QLabel *pBateriaGoodNad;
    QLabel *pBateriaGood;
    QLabel *panBateriaBadPuchar;
    QLabel *panBateriaGoodPuchar;
    QWidget *panelNaglowekNotatnika;
    QLabel *pTwojeOsiagniecia;
    TSkrimButton *bStatyLatwy;
    TSkrimButton *bStatySredni;
    TSkrimButton *bStatyTrudny;
    TSkrimButton *bStatyUzytkownika;
    TSkrimButton *bStatyNauka;
    // Ours, not the desk's: opens the teacher's window from the statistics.
    TSkrimButton *bNauczyciel;
    QScrollBar *sbNotatnik;
    QWidget *panPobierzOpcje;
    QLabel *pPobierzOpcje;
    std::array<QLabel *, 10> pPobierz;
    QLabel *lblLatwy;
    QLabel *lblSredni;
    QLabel *lblTrudny;
    MovieHost *sfWiadomosc;

protected:
    bool eventFilter(QObject *obiekt, QEvent *zdarzenie) override;
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    // desk_controls.cpp
    void utworzKontrolki();
    void ulozKontrolki();
    void ustawObrazki();
    void ustawWyglad();
    void polaczKontrolki();
    void wczytajWiadomosci();
    void sfWiadomoscClick();
    QWidget *kontrolka(KontrolkaBiurka k) const;

    // desk_refresh.cpp
    void zastosujTabeleEkranow();
    void odswiezPowitanie();
    void odswiezCwiczenia();
    void odswiezGre();
    void odswiezOpcje();
    void ustawPaskiPresetow();
    void pokazHtml(const QString &html);

    // desk_statistics.cpp
    // The statistics page of the level with `wierszy` rows from `pozycja` on.
    void pokazStroneStatystyk(int poziom, int pozycja, int wierszy);
    // The height of the page shown, laid out at the view's width.
    qreal wysokoscStrony() const;
    void ulozTabeleStatystyk(bool nauka);

    // desk_players.cpp
    void pokazPowitanieNowego();
    void zglosOdmowe(int odmowa, const QString &nazwa, const BladZapisu &blad);
    void przyciskiUsuwania(bool wlaczone);

    // desk_layers.cpp
    bool jakoOknoWlasne() const;
    void ustawWarstwy();
    void OdswiezWarstwe();
    void ustawMaske();

    void przywrocKursor();
    void otworzStrone(const QUrl &adres);
    // Shows a page window modally, then the program's pointer again.
    void pokazOknoStrony(OknoStrony &okno, const QString &adres);
    int biezacyPoziom() const;
    bool jestCwiczenie() const;
    QString nazwaCwiczeniaZListy() const;

    StanAplikacji &m_stan;
    const TfrmPictures &m_obrazki;
    const TfrmPicturesPA &m_obrazkiEdycji;
    DialogPort &m_dialogi;
    SerwisPostepu &m_postep;
    SterowanieGra *m_sterowanie = nullptr;
    OknoDodawaniaGracza m_oknoDodawania;
    std::function<void()> m_przywrocKursor;
    std::function<void(const QUrl &)> m_otworzStrone;
    PanelOpcjiCwiczen *m_panelOpcji = nullptr;
    std::function<void()> m_oknoUstawien;
    std::function<void()> m_oknoNauczyciela;
    std::function<QUrl()> m_otworzWiadomosc;

    // The record index of each line of the exercise list.
    std::vector<int> m_cwiczeniaListy;

    // The layer: the current view's picture and the regions of the pictures
    // met so far (working one out takes a pass over every pixel).
    QString m_nazwaWarstwy;
    QPixmap m_warstwa;
    QHash<QString, QRegion> m_regionyObrazow;
    PrzeciaganieOkna m_przeciaganie;
};
