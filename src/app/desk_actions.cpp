/*
 * Handles the desk's keyboard actions and the helpers they use to find and answer open windows.
 * Each action first checks through dzialaBiurko that the desk and its run control are set. It then
 * looks at the open windows: the system options dialog comes first, then the page windows, then
 * the other program dialogs. Only when none of these is open does it reach the run control's
 * buttons. The window lists are rebuilt from QApplication's visible top-level widgets on every
 * call, so no list is kept between key presses.
 */
#include "app/desk_actions.h"

#include "desk/add_player_dialog.h"
#include "desk/desk_window.h"
#include "platform/dialog_port.h"
#include "session/app_state.h"
#include "session/click_sound.h"
#include "session/desk_screens.h"
#include "session/run_control.h"
#include "ui/modal_dialog.h"
#include "ui/skrim_button.h"
#include "ui/window_keys.h"

#include <QApplication>

#include <algorithm>
#include <utility>

namespace {

// The open program dialog that is the system options dialog.
T_frmModalne *otwarteOpcjeSystemowe()
{
    // The options dialog is also a T_frmModalne, so it is picked out by its role through a
    // cross-cast to OknoKlawiszy; the first match is returned.
    for (T_frmModalne *okno : otwarteOknaModalne()) {
        const auto *klawisze = dynamic_cast<const OknoKlawiszy *>(okno);
        if (klawisze && klawisze->rolaOkna() == RolaOkna::OpcjeSystemowe)
            return okno;
    }
    return nullptr;
}

void odpowiedzOknu(T_frmModalne *okno, int odpowiedz)
{
    // The click sound plays before the answer, as for a button press.
    GrajKlikniecie();
    okno->odpowiedz(odpowiedz);
}

} // namespace

QList<T_frmModalne *> otwarteOknaModalne()
{
    QList<T_frmModalne *> okna;
    // Hidden top-level dialogs are skipped, so a dialog that has been answered and hidden no
    // longer counts.
    for (QWidget *okno : QApplication::topLevelWidgets()) {
        if (auto *modalne = qobject_cast<T_frmModalne *>(okno); modalne && modalne->isVisible())
            okna.append(modalne);
    }
    return okna;
}

QList<QWidget *> otwarteOknaStron()
{
    QList<std::pair<RolaOkna, QWidget *>> strony;
    for (QWidget *okno : QApplication::topLevelWidgets()) {
        const auto *klawisze = dynamic_cast<const OknoKlawiszy *>(okno);
        // The options dialog is left out here because Enter and Escape deal with it before they
        // look at the page windows.
        if (klawisze && klawisze->rolaOkna() != RolaOkna::OpcjeSystemowe && okno->isVisible())
            strony.append({klawisze->rolaOkna(), okno});
    }
    // Sorting by role gives Escape's closing order. The stable sort keeps windows of the same role
    // in the order topLevelWidgets gave them.
    std::stable_sort(strony.begin(), strony.end(),
                     [](const auto &a, const auto &b) { return a.first < b.first; });
    QList<QWidget *> okna;
    for (const auto &strona : strony)
        okna.append(strona.second);
    return okna;
}

int OdpowiedzOknom(int odpowiedz)
{
    int odpowiedziane = 0;
    for (T_frmModalne *okno : otwarteOknaModalne()) {
        // The add-player dialog is skipped and does not count: ZakonczDodawanieGracza ends it
        // through its own buttons.
        if (qobject_cast<TfrmOknoModalneDodajGracza *>(okno))
            continue;
        odpowiedzOknu(okno, odpowiedz);
        ++odpowiedziane;
    }
    return odpowiedziane;
}

void ZakonczDodawanieGracza(bool ok)
{
    for (T_frmModalne *okno : otwarteOknaModalne()) {
        auto *dodawanie = qobject_cast<TfrmOknoModalneDodajGracza *>(okno);
        // When OK is not enabled, nothing is pressed and the dialog stays open.
        if (!dodawanie)
            continue;
        // OK takes a name and a mode; until both are given it cannot be pressed.
        if (!ok)
            dodawanie->bAnuluj->click();
        else if (dodawanie->bOk->isEnabled())
            dodawanie->bOk->click();
    }
}

std::optional<NowyGracz> PokazDodawanieGracza(const TfrmPictures &obrazki, StanAplikacji &stan, QWidget *biurko)
{
    TfrmOknoModalneDodajGracza okno(obrazki, stan, biurko);
    okno.Przygotuj();
    okno.exec();
    // The dialog lives on the stack, and exec blocks until it is answered. Only the OK answer
    // gives a player.
    if (okno.wynik != OdpowiedzOk)
        return std::nullopt;
    return NowyGracz{okno.podanaNazwa, okno.wybranyTryb};
}

AkcjeBiurka::AkcjeBiurka(StanAplikacji &stan)
    : m_stan(stan)
{
}

bool AkcjeBiurka::dzialaBiurko() const
{
    // m_biurko is a QPointer, so this turns false once the desk is destroyed, even if the run
    // control is still set.
    return m_biurko && m_sterowanie;
}

void AkcjeBiurka::ustawBiurko(TfrmBiurko *biurko, SterowanieGra *sterowanie)
{
    m_biurko = biurko;
    m_sterowanie = sterowanie;
}

bool AkcjeBiurka::AkcjaEnter()
{
    if (!dzialaBiurko())
        return false;
    // This must come before the general dialog case, because the options dialog is a modal dialog
    // too and would otherwise get "yes".
    if (T_frmModalne *opcje = otwarteOpcjeSystemowe()) {
        odpowiedzOknu(opcje, OdpowiedzOk);
        return true;
    }
    // Returning false leaves Enter unhandled here, so the open page window receives it.
    if (!otwarteOknaStron().isEmpty())
        return false;
    if (m_stan.oknoModalneOtwarte()) {
        OdpowiedzOknom(OdpowiedzTak);
        ZakonczDodawanieGracza(true);
        return true;
    }
    switch (m_stan.ekranBiurka) {
    case kEkranPowitanie:
    case kEkranCwiczenia:
        m_sterowanie->bStartClick();
        break;
    case kEkranGracze:
    case kEkranGra:
    case kEkranOpcjeCwiczen:
    case kEkranOpcjeGry:
        m_sterowanie->bDalejClick();
        break;
    // On an unlisted screen Enter does nothing but is still reported as handled.
    default:
        break;
    }
    return true;
}

bool AkcjeBiurka::AkcjaEscape()
{
    if (!dzialaBiurko())
        return false;
    if (T_frmModalne *opcje = otwarteOpcjeSystemowe()) {
        odpowiedzOknu(opcje, OdpowiedzAnuluj);
        return true;
    }
    const QList<QWidget *> strony = otwarteOknaStron();
    if (!strony.isEmpty()) {
        // Each press closes one window; further presses close the next ones in order.
        strony.first()->close();
    } else if (!m_stan.oknoModalneOtwarte()) {
        m_sterowanie->bZamknijClick();
    } else {
        OdpowiedzOknom(OdpowiedzNie);
        ZakonczDodawanieGracza(false);
    }
    return true;
}

bool AkcjeBiurka::WybierzPoprzedni()
{
    // The desk's own result is returned, so a selection that does not move lets the key go on.
    return dzialaBiurko() && otwarteOknaStron().isEmpty() && m_biurko->WybierzPoprzedni();
}

bool AkcjeBiurka::WybierzNastepny()
{
    return dzialaBiurko() && otwarteOknaStron().isEmpty() && m_biurko->WybierzNastepny();
}

bool AkcjeBiurka::AkcjaPauza()
{
    if (!dzialaBiurko() || m_stan.oknoModalneOtwarte() || m_stan.ekranBiurka != kEkranGra)
        return false;
    // A finished game has nothing to pause, as its greyed Pauza says.
    if (!m_stan.czyPauza && !m_stan.czyGraTrwa)
        return false;
    // While paused, next resumes the game.
    if (m_stan.czyPauza)
        m_sterowanie->bDalejClick();
    else
        m_sterowanie->bPauzaClick();
    return true;
}

bool AkcjeBiurka::AkcjaTak()
{
    // If every open dialog is the add-player dialog, none is answered and the key is not reported
    // as handled.
    return dzialaBiurko() && m_stan.oknoModalneOtwarte() && OdpowiedzOknom(OdpowiedzTak) > 0;
}

bool AkcjeBiurka::AkcjaNie()
{
    return dzialaBiurko() && m_stan.oknoModalneOtwarte() && OdpowiedzOknom(OdpowiedzNie) > 0;
}
