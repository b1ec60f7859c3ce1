#include "app/shortcuts.h"

#include "session/app_state.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>

#include <array>

namespace {

struct TKlawiszAkcji
{
    Qt::Key klawisz;
    TAkcjaKlawisza akcja;
};

constexpr std::array kMapaKlawiszy = {
    TKlawiszAkcji{Qt::Key_Return, TAkcjaKlawisza::Enter},
    TKlawiszAkcji{Qt::Key_Enter, TAkcjaKlawisza::Enter},
    TKlawiszAkcji{Qt::Key_Escape, TAkcjaKlawisza::Escape},
    TKlawiszAkcji{Qt::Key_Up, TAkcjaKlawisza::Poprzedni},
    TKlawiszAkcji{Qt::Key_Down, TAkcjaKlawisza::Nastepny},
    TKlawiszAkcji{Qt::Key_F5, TAkcjaKlawisza::Pauza},
    TKlawiszAkcji{Qt::Key_N, TAkcjaKlawisza::Nie},
};

// The "yes" letter of each language row: pl, en, de, fr.
constexpr std::array kLiteryTak = {Qt::Key_T, Qt::Key_Y, Qt::Key_J, Qt::Key_O};

bool prawyPrzycisk(const QEvent *zdarzenie)
{
    switch (zdarzenie->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
        return static_cast<const QMouseEvent *>(zdarzenie)->button() == Qt::RightButton;
    case QEvent::ContextMenu:
        return true;
    default:
        return false;
    }
}

// Whether the widget lies in a window that keeps its own keys, or in a
// dialog opened over one.
bool wOknieZWlasnymiKlawiszami(const QObject *odbiorca)
{
    for (const QWidget *okno = static_cast<const QWidget *>(odbiorca)->window(); okno;
         okno = okno->parentWidget() ? okno->parentWidget()->window() : nullptr) {
        if (okno->property("wlasneKlawisze").toBool())
            return true;
    }
    return false;
}

} // namespace

std::optional<TAkcjaKlawisza> AkcjaKlawisza(int klawisz, int nrJezyka)
{
    for (const TKlawiszAkcji &wpis : kMapaKlawiszy) {
        if (wpis.klawisz == klawisz)
            return wpis.akcja;
    }
    if (nrJezyka >= 0 && std::size_t(nrJezyka) < kLiteryTak.size() && kLiteryTak[std::size_t(nrJezyka)] == klawisz)
        return TAkcjaKlawisza::Tak;
    return std::nullopt;
}

TObslugaKomunikatow::TObslugaKomunikatow(TAkcjeKlawiszy &akcje, const StanAplikacji &stan, QObject *rodzic)
    : QObject(rodzic)
    , m_akcje(akcje)
    , m_stan(stan)
{
}

void TObslugaKomunikatow::ustawOknoNauczyciela(std::function<void()> otworz)
{
    m_oknoNauczyciela = std::move(otworz);
}

bool TObslugaKomunikatow::eventFilter(QObject *obiekt, QEvent *zdarzenie)
{
    return ObsluzKomunikat(obiekt, zdarzenie) || QObject::eventFilter(obiekt, zdarzenie);
}

bool TObslugaKomunikatow::ObsluzKomunikat(QObject *odbiorca, QEvent *zdarzenie)
{
    if (prawyPrzycisk(zdarzenie))
        return true;
    // A key press reaches the filter once for the window and once for each
    // widget it is offered to; the first widget is where it counts.
    // ShortcutOverride passes, so that edit fields keep their own keys.
    if (zdarzenie->type() != QEvent::KeyPress || !odbiorca->isWidgetType() || wOknieZWlasnymiKlawiszami(odbiorca))
        return false;
    // An open drop-down list takes its own keys (Enter chooses, Escape closes it).
    if (QApplication::activePopupWidget())
        return false;
    const int klawisz = static_cast<QKeyEvent *>(zdarzenie)->key();
    if (klawisz == Qt::Key_F9 && m_oknoNauczyciela && m_stan.otwarteOknaModalne == 0) {
        m_oknoNauczyciela();
        return true;
    }
    const std::optional<TAkcjaKlawisza> akcja = AkcjaKlawisza(klawisz, m_stan.nrJezyka);
    return akcja && wykonaj(*akcja);
}

bool TObslugaKomunikatow::wykonaj(TAkcjaKlawisza akcja)
{
    switch (akcja) {
    case TAkcjaKlawisza::Enter:
        return m_akcje.AkcjaEnter();
    case TAkcjaKlawisza::Escape:
        return m_akcje.AkcjaEscape();
    case TAkcjaKlawisza::Poprzedni:
        return m_akcje.WybierzPoprzedni();
    case TAkcjaKlawisza::Nastepny:
        return m_akcje.WybierzNastepny();
    case TAkcjaKlawisza::Pauza:
        return m_akcje.AkcjaPauza();
    case TAkcjaKlawisza::Tak:
        return m_akcje.AkcjaTak();
    case TAkcjaKlawisza::Nie:
        return m_akcje.AkcjaNie();
    }
    return false;
}
