/*
 * Shows the frameless update window and runs the whole update inside it. PokazOknoAktualizacji
 * builds the window and runs it modally. Half a second later a single-shot timer calls przebieg
 * with the window as its port, and przebieg's result closes the window as accepted or rejected.
 * While przebieg runs it reports through ustawAkcje, ustawPasek and pokazRozpakowanie. Closing
 * from outside is refused until m_koniec is set.
 */
#include "desk/update_window.h"

#include "session/app_state.h"
#include "session/click_sound.h"
#include "ui/main_window_registry.h"
#include "ui/modal_dialog.h"
#include "ui/skin_picture_store.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QProgressBar>
#include <QThread>

namespace {

constexpr int kOpoznienieStartu = 500;
// A short look at each new percentage while unpacking: long enough to see
// the bar move, short enough that a thousand files install in seconds.
constexpr int kPauzaRozpakowania = 10;

const QColor kBordowy(0x80, 0x00, 0x00);

} // namespace

TfrmAktualizacja::TfrmAktualizacja(const TfrmPictures &obrazki, StanAplikacji &stan, QWidget *wlasciciel,
                                   std::function<bool(OknoAktualizacjiPort &okno)> przebieg)
    : QDialog(wlasciciel, Qt::Dialog | Qt::FramelessWindowHint)
    , pTlo(new QLabel(this))
    , lblAkcja(new QLabel(this))
    , prgPostep(new QProgressBar(this))
    , pAnuluj(new QLabel(this))
    , m_stan(stan)
    , m_przebieg(std::move(przebieg))
{
    setObjectName(QStringLiteral("TfrmAktualizacja"));
    setFixedSize(kSzerokosc, kWysokosc);
    // The count of open modal windows goes up here and down in the destructor, so it balances on
    // every path that ends the window.
    ++m_stan.otwarteOknaModalne;

    pTlo->setGeometry(rect());
    pTlo->setScaledContents(true);
    pTlo->setPixmap(obrazki.picture(QStringLiteral("pTloAktualizacji")));

    lblAkcja->setGeometry(23, 136, 455, 18);
    lblAkcja->setAttribute(Qt::WA_TranslucentBackground);
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(13);
    font.setBold(true);
    lblAkcja->setFont(font);
    QPalette palette = lblAkcja->palette();
    palette.setColor(QPalette::WindowText, kBordowy);
    lblAkcja->setPalette(palette);

    prgPostep->setGeometry(23, 156, 455, 22);
    prgPostep->setTextVisible(false);
    prgPostep->setStyleSheet(QStringLiteral("QProgressBar { background: white; border: 1px solid #800000; }"
                                            "QProgressBar::chunk { background: #800000; }"));

    pAnuluj->setGeometry(462, 15, 18, 17);
    pAnuluj->setPixmap(obrazki.picture(QStringLiteral("pAnulujAktualizacje")));
    pAnuluj->setCursor(Qt::PointingHandCursor);
    pAnuluj->installEventFilter(this);

    tmrPostep.setSingleShot(true);
    tmrPostep.setInterval(kOpoznienieStartu);
    connect(&tmrPostep, &QTimer::timeout, this, &TfrmAktualizacja::tmrPostepTimer);
    tmrPostep.start();
}

TfrmAktualizacja::~TfrmAktualizacja()
{
    --m_stan.otwarteOknaModalne;
}

void TfrmAktualizacja::ustawAkcje(const QString &tekst)
{
    lblAkcja->setText(tekst);
}

void TfrmAktualizacja::ustawPasek(int pozycja, int maksimum)
{
    prgPostep->setMaximum(maksimum);
    // The value is clamped to the maximum: ustawPasek(150, 100) shows a full bar.
    prgPostep->setValue(std::min(pozycja, maksimum));
}

void TfrmAktualizacja::pokazRozpakowanie(int procent)
{
    // From here on the update cannot be stopped half-way.
    m_rozpakowanie = true;
    pAnuluj->hide();
    // A repeated percentage only sets the bar; the repaint and the pause happen only when the
    // value changes.
    const bool nowy = prgPostep->maximum() != 100 || prgPostep->value() != procent;
    ustawPasek(procent, 100);
    if (!nowy)
        return;
    repaint();
    // przebieg runs on the GUI thread inside the timer slot, so the window redraws only when
    // events are processed here; user input is excluded, so the cancel picture gets no clicks.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    QThread::msleep(kPauzaRozpakowania);
}

void TfrmAktualizacja::tmrPostepTimer()
{
    tmrPostep.stop();
    const bool zainstalowano = m_przebieg(*this);
    // m_koniec is set before done so that closeEvent and reject let the window close from now on.
    m_koniec = true;
    done(zainstalowano ? QDialog::Accepted : QDialog::Rejected);
}

bool TfrmAktualizacja::eventFilter(QObject *obiekt, QEvent *zdarzenie)
{
    if (obiekt == pAnuluj && zdarzenie->type() == QEvent::MouseButtonRelease
        && static_cast<QMouseEvent *>(zdarzenie)->button() == Qt::LeftButton && !m_rozpakowanie) {
        GrajKlikniecie();
        m_anulowano = true;
        // Before the download has begun the window closes at once.
        if (tmrPostep.isActive()) {
            tmrPostep.stop();
            m_koniec = true;
            done(QDialog::Rejected);
        }
        return true;
    }
    return QDialog::eventFilter(obiekt, zdarzenie);
}

void TfrmAktualizacja::showEvent(QShowEvent *event)
{
    // The window is centred on the main window each time it is shown.
    move(srodekOkna(this, nullptr, oknoGlowne()));
    QDialog::showEvent(event);
}

void TfrmAktualizacja::closeEvent(QCloseEvent *event)
{
    if (!m_koniec)
        event->ignore();
}

void TfrmAktualizacja::reject()
{
    if (m_koniec)
        QDialog::reject();
}

OknaAktualizacji::OknaAktualizacji(const TfrmPictures &obrazki, StanAplikacji &stan)
    : m_obrazki(obrazki)
    , m_stan(stan)
{
}

bool OknaAktualizacji::PokazOknoAktualizacji(const std::function<bool(OknoAktualizacjiPort &okno)> &przebieg)
{
    TfrmAktualizacja okno(m_obrazki, m_stan, oknoGlowne(), przebieg);
    okno.ustawAkcje(QStringLiteral("sprawdzam wersję..."));
    okno.ustawPasek(0, 100);
    const bool zainstalowano = okno.exec() == QDialog::Accepted;
    // The program's own cursor is set again after the window closes, whatever the result.
    przywrocKursorProgramu();
    return zainstalowano;
}
