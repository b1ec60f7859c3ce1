/*
 * The program's skinned dialog. The constructor builds the background, the text label, the input
 * line and the four picture buttons, which are wired to odpowiedz with indexes 0 to 3.
 * UlozPrzyciski shows and centres a subset of the buttons. dopasujDoTresci grows the dialog when
 * the text needs more lines, stretching the background through tloWysokosci. odpowiedz sets wynik
 * before closing, and closeEvent and done refuse to end the dialog while wynik is still
 * OdpowiedzBrak. The constructor and destructor raise and lower m_stan.otwarteOknaModalne, and
 * showEvent centres the dialog and restores the program's pointer.
 */
#include "ui/modal_dialog.h"

#include "platform/dialog_port.h"
#include "session/app_state.h"
#include "ui/main_window_registry.h"
#include "ui/picture_units.h"
#include "ui/screen_of.h"
#include "ui/skin_picture_store.h"
#include "ui/skrim_button.h"

#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QScreen>

#include <algorithm>
#include <array>

namespace {

constexpr int kGoraPrzyciskow = 83;
constexpr int kOdstepPrzyciskow = 16;
constexpr int kGoraTresci = 15;
constexpr int kWysokoscTresci = 64;
constexpr int kMarginesTresci = 6; // above and below the lines, clear of the buttons
constexpr int kBrzegTla = 24;      // the background's top and bottom rows, kept unstretched

// The background at a greater height: its top and bottom edges as drawn,
// the plain middle stretched between them.
QPixmap tloWysokosci(const QPixmap &tlo, int wysokosc)
{
    // A null picture, or a height no greater than the picture's own height in units, returns it
    // unchanged.
    if (tlo.isNull() || wysokosc <= unitSize(tlo).height())
        return tlo;
    // Cut and stretched in the picture's own pixels, which may be two per unit.
    const qreal naJednostke = tlo.devicePixelRatio();
    QPixmap zrodlo = tlo;
    // A ratio of 1 makes the rectangles below count device pixels.
    zrodlo.setDevicePixelRatio(1);
    const int w = zrodlo.width();
    const int h = zrodlo.height();
    // For example, at ratio 2 with wysokosc 150: brzeg is 48 and nowa is 300. The 242-pixel
    // source's middle of 146 rows is stretched to 204 rows.
    const int brzeg = qRound(kBrzegTla * naJednostke);
    const int nowa = qRound(wysokosc * naJednostke);
    QPixmap wynik(w, nowa);
    wynik.fill(Qt::transparent);
    QPainter painter(&wynik);
    painter.drawPixmap(QRect(0, 0, w, brzeg), zrodlo, QRect(0, 0, w, brzeg));
    painter.drawPixmap(QRect(0, brzeg, w, nowa - 2 * brzeg), zrodlo, QRect(0, brzeg, w, h - 2 * brzeg));
    painter.drawPixmap(QRect(0, nowa - brzeg, w, brzeg), zrodlo, QRect(0, h - brzeg, w, brzeg));
    painter.end();
    // Restoring the ratio makes the result measure wysokosc units.
    wynik.setDevicePixelRatio(naJednostke);
    return wynik;
}

} // namespace

T_frmModalne::T_frmModalne(const TfrmPictures &obrazki, StanAplikacji &stan, QWidget *wlasciciel)
    : QDialog(wlasciciel, Qt::Dialog | Qt::FramelessWindowHint)
    , bAnuluj(new TSkrimButton(this))
    , bNie(new TSkrimButton(this))
    , bOk(new TSkrimButton(this))
    , bTak(new TSkrimButton(this))
    , edEnter(new QLineEdit(this))
    , lTresc(new QLabel(this))
    , pTlo(new QLabel(this))
    , m_stan(stan)
{
    setFixedSize(kSzerokosc, kWysokosc);
    // The destructor lowers this counter again.
    ++m_stan.otwarteOknaModalne;

    m_tlo = obrazki.picture(QStringLiteral("pTloDialogu"));
    pTlo->setGeometry(0, 0, kSzerokosc, kWysokosc);
    pTlo->setPixmap(m_tlo);
    // Lowering keeps the background behind the text and the buttons.
    pTlo->lower();

    lTresc->setGeometry(8, kGoraTresci, 440, kWysokoscTresci);
    lTresc->setAlignment(Qt::AlignCenter);
    lTresc->setWordWrap(true);
    lTresc->setAttribute(Qt::WA_TranslucentBackground);
    QFont font(QStringLiteral("Verdana"));
    font.setBold(true);
    lTresc->setFont(font);
    QPalette palette = lTresc->palette();
    palette.setColor(QPalette::WindowText, QColor(0x1B, 0x3F, 0x9E));
    lTresc->setPalette(palette);

    edEnter->setGeometry(8, 50, 440, 24);

    // The array's order gives each button its answer: 0 yes, 1 no, 2 OK, 3 cancel, which is the
    // value wynik takes.
    const std::array<std::pair<TSkrimButton *, const char16_t *>, 4> przyciski = {{
        {bTak, u"pTak"}, {bNie, u"pNie"}, {bOk, u"pOk"}, {bAnuluj, u"pAnuluj"}}};
    for (std::size_t i = 0; i < przyciski.size(); ++i) {
        TSkrimButton *przycisk = przyciski[i].first;
        przycisk->setPictures(obrazki, QString::fromUtf16(przyciski[i].second));
        przycisk->setEnabledState(true);
        // Only the height is set here; UlozPrzyciski sets the horizontal place.
        przycisk->move(przycisk->x(), kGoraPrzyciskow);
        connect(przycisk, &TSkrimButton::clicked, this, [this, i] { odpowiedz(int(i)); });
    }
}

T_frmModalne::~T_frmModalne()
{
    --m_stan.otwarteOknaModalne;
}

void T_frmModalne::UlozPrzyciski(quint16 przyciski)
{
    const std::array<std::pair<TSkrimButton *, quint16>, 4> kolejnosc = {{
        {bTak, Przyciski::Tak}, {bNie, Przyciski::Nie}, {bOk, Przyciski::Ok}, {bAnuluj, Przyciski::Anuluj}}};
    int szerokosc = 0;
    int widoczne = 0;
    for (const auto &[przycisk, flaga] : kolejnosc) {
        const bool widoczny = (przyciski & flaga) != 0;
        przycisk->setVisible(widoczny);
        if (widoczny) {
            szerokosc += przycisk->width();
            ++widoczne;
        }
    }
    if (widoczne > 1)
        szerokosc += kOdstepPrzyciskow * (widoczne - 1);
    int x = (width() - szerokosc) / 2;
    for (const auto &[przycisk, flaga] : kolejnosc) {
        if (przyciski & flaga) {
            przycisk->move(x, przycisk->y());
            x += przycisk->width() + kOdstepPrzyciskow;
        }
    }
}

void T_frmModalne::dopasujDoTresci()
{
    // The text is measured with wrapping at the label's width, and 10000 leaves the height
    // unbounded.
    const QRect linie = lTresc->fontMetrics().boundingRect(QRect(0, 0, lTresc->width(), 10000),
                                                           Qt::TextWordWrap | Qt::AlignHCenter, lTresc->text());
    // The dialog only grows, never below its base height. For example, text 90 high gives 90 + 12
    // − 64 = 38, which makes the dialog 159 high with the buttons at 121.
    const int przyrost = std::max(0, linie.height() + 2 * kMarginesTresci - kWysokoscTresci);
    lTresc->resize(lTresc->width(), kWysokoscTresci + przyrost);
    // All four buttons move, hidden ones too, so a later UlozPrzyciski finds every button at the
    // new height.
    for (TSkrimButton *przycisk : {bTak, bNie, bOk, bAnuluj})
        przycisk->move(przycisk->x(), kGoraPrzyciskow + przyrost);
    setFixedSize(kSzerokosc, kWysokosc + przyrost);
    pTlo->setGeometry(0, 0, kSzerokosc, kWysokosc + przyrost);
    pTlo->setPixmap(tloWysokosci(m_tlo, kWysokosc + przyrost));
}

void T_frmModalne::odpowiedz(int odpowiedz)
{
    // wynik must be set before close(), or closeEvent would refuse the close.
    wynik = odpowiedz;
    close();
}

void T_frmModalne::closeEvent(QCloseEvent *event)
{
    // Any close request that comes before an answer is ignored.
    if (wynik == OdpowiedzBrak) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

void T_frmModalne::done(int result)
{
    // Escape and a caller's reject() end a QDialog without a close request;
    // the program's dialog is left only by one of its buttons.
    if (wynik == OdpowiedzBrak)
        return;
    QDialog::done(result);
}

void T_frmModalne::showEvent(QShowEvent *event)
{
    // The parent widget is used as the owner when centring.
    move(srodekOkna(this, parentWidget(), oknoGlowne()));
    przywrocKursorProgramu();
    QDialog::showEvent(event);
}

void przywrocKursorProgramu()
{
    // Nothing happens if no main window is registered or it does not implement
    // PrzywracanieKursora.
    if (auto *glowne = dynamic_cast<PrzywracanieKursora *>(oknoGlowne()))
        glowne->PrzywrocKursor();
}

QPoint srodekOkna(const QWidget *okno, const QWidget *wlasciciel, const QWidget *glowne)
{
    QRect obszar;
    // The owner's rectangle is taken in global coordinates, because the dialog is a top-level
    // window.
    if (wlasciciel)
        obszar = QRect(wlasciciel->mapToGlobal(QPoint(0, 0)), wlasciciel->size());
    else if (glowne)
        obszar = glowne->frameGeometry();
    else
        obszar = ekranOkna(okno)->geometry();
    // The dialog is centred on the area. For example, an 800×600 owner at (100, 50) places the
    // 456×121 dialog at (272, 289).
    return {obszar.x() + (obszar.width() - okno->width()) / 2, obszar.y() + (obszar.height() - okno->height()) / 2};
}
