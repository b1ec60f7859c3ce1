/*
 * Builds the skinned page windows and the targeted-message window. OknoStrony lays out its title,
 * side and bottom strips from a RamkaStrony and puts the page view, or a note when the web library
 * is missing, in the rectangle that remains. It passes addresses through adresDlaWidoku. The four
 * subclasses only choose a frame and an object name. PokazStroneStartowa checks an address with
 * adresStronyDocelowej before it builds TfrmKomunikatTargetowy and runs it modally.
 */
#include "desk/page_windows.h"

#include "desk/page_view.h"
#include "desk/page_view_library.h"
#include "platform/placeholder_host.h"
#include "session/page_addresses.h"
#include "ui/drag_handle.h"
#include "ui/main_window_registry.h"
#include "ui/modal_dialog.h"
#include "ui/skin_picture_store.h"
#include "ui/skrim_button.h"
#include "ui/velton_button.h"

#include <QLabel>
#include <QMouseEvent>
#include <QWindow>

namespace {

// Fields in order: role, client size, title, left, right and bottom strip widths, close rectangle,
// title and close pictures, and bottom corners. For help the page area is 850 − 10 − 10 = 830 wide
// and 600 − 39 − 17 = 544 high.
const RamkaStrony kPomoc{RolaOkna::Pomoc, {850, 600}, 39, 10, 10, 17, {818, 7, 24, 24},
                         u"pStronaTytulPomoc", u"pZamknijPomoc", true};
const RamkaStrony kOProgramie{RolaOkna::OProgramie, {800, 650}, 30, 7, 6, 5, {778, 6, 18, 19},
                              u"pStronaTytulOProgramie", u"pZamknijInfo"};
const RamkaStrony kZrodla{RolaOkna::Zrodla, {636, 600}, 39, 15, 15, 17, {609, 7, 21, 24},
                          u"pStronaTytulZrodla", u"pZamknijZrodla"};
const RamkaStrony kNewsletter{RolaOkna::Newsletter, {748, 774}, 30, 7, 6, 5, {720, 5, 18, 19},
                              u"pStronaTytulNewsletter", u"pZamknijInfo"};

// The size of each help corner picture. With a 17-high bottom strip the corners cover only its top
// 10 pixels.
constexpr QSize kRogDolu(10, 10);

QLabel *obrazek(QWidget *rodzic, const TfrmPictures &obrazki, const QString &nazwa)
{
    auto *etykieta = new QLabel(rodzic);
    etykieta->setPixmap(obrazki.picture(nazwa));
    // Scaled, so each picture stretches to whatever geometry it is given later.
    etykieta->setScaledContents(true);
    return etykieta;
}

// Where the library is missing, the page's place says so.
QWidget *uwagaBezStron(QWidget *rodzic)
{
    auto *uwaga = new QLabel(QStringLiteral("Strony nie mogą być pokazane: brakuje składnika programu, "
                                            "który je wyświetla. Zainstaluj program ponownie."),
                             rodzic);
    uwaga->setWordWrap(true);
    uwaga->setAlignment(Qt::AlignCenter);
    uwaga->setStyleSheet(QStringLiteral("background: #FFF8E6; color: #244C9A; font: bold 15px; padding: 40px;"));
    return uwaga;
}

} // namespace

OknoStrony::OknoStrony(const RamkaStrony &ramka, const TfrmPictures &obrazki, QWidget *wlasciciel)
    : QDialog(wlasciciel, Qt::Dialog | Qt::FramelessWindowHint)
    , pTytul(obrazek(this, obrazki, QString::fromUtf16(ramka.obrazekTytulu)))
    , bZamknij(new TSkrimButton(pTytul))
    , pLewy(obrazek(this, obrazki, QStringLiteral("pStronaBok")))
    , pPrawy(obrazek(this, obrazki, QStringLiteral("pStronaBok")))
    , panDol(new QWidget(this))
    , m_ramka(ramka)
{
    setFixedSize(ramka.rozmiar);
    const int w = ramka.rozmiar.width();
    const int h = ramka.rozmiar.height();
    pTytul->setGeometry(0, 0, w, ramka.tytul);
    // The side strips run between the title strip and the bottom strip. For help the left strip is
    // 10 wide and 544 high.
    pLewy->setGeometry(0, ramka.tytul, ramka.lewy, h - ramka.tytul - ramka.dol);
    pPrawy->setGeometry(w - ramka.prawy, ramka.tytul, ramka.prawy, h - ramka.tytul - ramka.dol);
    panDol->setGeometry(0, h - ramka.dol, w, ramka.dol);
    // Must follow panDol's setGeometry, because ulozDol reads the strip's width and rect.
    ulozDol(obrazki);

    const QString zamknij = QString::fromUtf16(ramka.obrazekZamkniecia);
    bZamknij->setAutoSize(false);
    bZamknij->setPictures(obrazki, zamknij);
    bZamknij->setEnabledState(true);
    bZamknij->setGeometry(ramka.zamknij);
    bZamknij->setCursor(Qt::PointingHandCursor);
    // The close picture accepts the dialog, so exec returns Accepted.
    connect(bZamknij, &TSkrimButton::clicked, this, &QDialog::accept);

    // The window system's own move first; where it has none, the program
    // drags the window itself.
    new UchwytPrzesuwania(pTytul, this);
    pTytul->installEventFilter(this);

    const QRect strona(ramka.lewy, ramka.tytul, w - ramka.lewy - ramka.prawy, h - ramka.tytul - ramka.dol);
    WebBrowser = utworzWidokStrony(this);
    // Either the view's widget or the note fills the same page rectangle.
    QWidget *widok = WebBrowser ? WebBrowser->kontrolka() : uwagaBezStron(this);
    widok->setGeometry(strona);
}

void OknoStrony::ulozDol(const TfrmPictures &obrazki)
{
    // The background is created first and spans the whole strip, so the corner and middle pictures
    // made afterwards lie above it.
    QLabel *tlo = obrazek(panDol, obrazki, QStringLiteral("pStronaDol"));
    tlo->setGeometry(panDol->rect());
    if (!m_ramka.rogiDolu)
        return;
    const int w = panDol->width();
    QLabel *lewy = obrazek(panDol, obrazki, QStringLiteral("pStronaDolLewy"));
    QLabel *prawy = obrazek(panDol, obrazki, QStringLiteral("pStronaDolPrawy"));
    QLabel *srodek = obrazek(panDol, obrazki, QStringLiteral("pStronaDolSrodek"));
    lewy->setGeometry(QRect(QPoint(0, 0), kRogDolu));
    prawy->setGeometry(QRect(QPoint(w - kRogDolu.width(), 0), kRogDolu));
    // The middle takes the width less both corners; for help that is 850 − 20 = 830.
    srodek->setGeometry(kRogDolu.width(), 0, w - 2 * kRogDolu.width(), kRogDolu.height());
}

void OknoStrony::otworz(const QString &adres)
{
    // Without the web library the address is ignored and the note stays.
    if (!WebBrowser)
        return;
    // The maker's site left unset by the installation is never looked up.
    const QUrl url = adresDlaWidoku(adres);
    if (isPlaceholderHost(url))
        WebBrowser->pokazBrakPolaczenia(url);
    else
        WebBrowser->nawiguj(url);
}

void OknoStrony::showEvent(QShowEvent *event)
{
    // Centred before the base class shows it, on every show.
    move(srodekOkna(this, nullptr, oknoGlowne()));
    QDialog::showEvent(event);
}

bool OknoStrony::eventFilter(QObject *obiekt, QEvent *zdarzenie)
{
    // Acts only on a left press on the title when a native window exists. If startSystemMove
    // returns false, the press goes on to the title label.
    if (obiekt == pTytul && zdarzenie->type() == QEvent::MouseButtonPress
        && static_cast<QMouseEvent *>(zdarzenie)->button() == Qt::LeftButton && windowHandle()) {
        return windowHandle()->startSystemMove();
    }
    return QDialog::eventFilter(obiekt, zdarzenie);
}

TfrmHelp::TfrmHelp(const TfrmPictures &obrazki, QWidget *wlasciciel)
    : OknoStrony(kPomoc, obrazki, wlasciciel)
{
    setObjectName(QStringLiteral("TfrmHelp"));
}

TfrmOProgramie::TfrmOProgramie(const TfrmPictures &obrazki, QWidget *wlasciciel)
    : OknoStrony(kOProgramie, obrazki, wlasciciel)
{
    setObjectName(QStringLiteral("TfrmOProgramie"));
}

TfrmZrodla::TfrmZrodla(const TfrmPictures &obrazki, QWidget *wlasciciel)
    : OknoStrony(kZrodla, obrazki, wlasciciel)
{
    setObjectName(QStringLiteral("TfrmZrodla"));
}

TfrmNewsletter::TfrmNewsletter(const TfrmPictures &obrazki, QWidget *wlasciciel)
    : OknoStrony(kNewsletter, obrazki, wlasciciel)
{
    setObjectName(QStringLiteral("TfrmNewsletter"));
    // Set when the window is built, before any page is opened in it.
    if (WebBrowser)
        WebBrowser->bezPrawegoPrzycisku();
}

TfrmKomunikatTargetowy::TfrmKomunikatTargetowy(const TfrmPictures &obrazki, QWidget *wlasciciel)
    : QDialog(wlasciciel, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , pPasek(obrazek(this, obrazki, QStringLiteral("pTloKomunikatu")))
    , btnOK(new TVeltonButton(pPasek))
{
    setObjectName(QStringLiteral("TfrmKomunikatTargetowy"));
    setWindowTitle(QStringLiteral("Komunikat"));
    setFixedSize(800, 676);
    wbStrona = utworzWidokStrony(this);
    QWidget *widok = wbStrona ? wbStrona->kontrolka() : uwagaBezStron(this);
    // The page takes the top 600 pixels and the OK strip the 76 below them, which makes up the
    // fixed height of 676.
    widok->setGeometry(0, 0, 800, 600);
    pPasek->setGeometry(0, 600, 800, 76);
    btnOK->setPictureOff(obrazki.picture(QStringLiteral("pOk")));
    btnOK->setPictureOn(obrazki.picture(QStringLiteral("pOkOver")));
    btnOK->setModalResult(QDialog::Accepted);
    btnOK->setDefault(true);
    // Centres the button in the strip: a 100 × 40 button lands at 350, 18.
    btnOK->move((800 - btnOK->width()) / 2, (76 - btnOK->height()) / 2);
}

bool TfrmKomunikatTargetowy::otworz(const QString &adres)
{
    const QUrl url = adresStronyDocelowej(adres);
    // A rejected address loads nothing. An accepted one returns true even when there is no web
    // library.
    if (url.isEmpty())
        return false;
    if (wbStrona)
        wbStrona->nawiguj(url);
    return true;
}

void TfrmKomunikatTargetowy::showEvent(QShowEvent *event)
{
    move(srodekOkna(this, nullptr, oknoGlowne()));
    QDialog::showEvent(event);
}

bool PokazStroneStartowa(const TfrmPictures &obrazki, const QString &linkTarget, QWidget *wlasciciel)
{
    // Checked before the window is built, so a rejected address creates no window at all.
    if (adresStronyDocelowej(linkTarget).isEmpty())
        return false;
    TfrmKomunikatTargetowy okno(obrazki, wlasciciel);
    okno.otworz(linkTarget);
    // Blocks until the window is closed; the window is destroyed on return.
    okno.exec();
    return true;
}
