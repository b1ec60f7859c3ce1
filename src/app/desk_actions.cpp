#include "desk_actions.h"

#include "add_player_dialog.h"
#include "app_state.h"
#include "click_sound.h"
#include "dialog_port.h"
#include "modal_dialog.h"
#include "run_control.h"
#include "skrim_button.h"

#include <QApplication>

#include <array>

namespace {

// The windows that take Enter and Escape before the desk, by class: the
// presentation window of the desk, and the system options dialog and the
// web page windows that join it later under these names.
constexpr const char *kOpcjeSystemowe = "TfrmOpcjeOgolnosystemowe";
constexpr std::array kOknaStron = {"TfrmNewsletter", "TfrmHelp", "TfrmOknoDemo", "TfrmZrodla", "TfrmOProgramie"};

T_frmModalne *otwarteOpcjeSystemowe()
{
    for (T_frmModalne *okno : otwarteOknaModalne()) {
        if (okno->inherits(kOpcjeSystemowe))
            return okno;
    }
    return nullptr;
}

// A press of the button, as the mouse would make it.
void nacisnij(TSkrimButton *przycisk)
{
    GrajKlikniecie();
    Q_EMIT przycisk->clicked();
}

void odpowiedzOknu(T_frmModalne *okno, int odpowiedz)
{
    GrajKlikniecie();
    okno->odpowiedz(odpowiedz);
}

} // namespace

QList<T_frmModalne *> otwarteOknaModalne()
{
    QList<T_frmModalne *> okna;
    for (QWidget *okno : QApplication::topLevelWidgets()) {
        if (auto *modalne = qobject_cast<T_frmModalne *>(okno); modalne && modalne->isVisible())
            okna.append(modalne);
    }
    return okna;
}

QList<QWidget *> otwarteOknaStron()
{
    const QWidgetList wszystkie = QApplication::topLevelWidgets();
    QList<QWidget *> okna;
    for (const char *klasa : kOknaStron) {
        for (QWidget *okno : wszystkie) {
            if (okno->isVisible() && okno->inherits(klasa))
                okna.append(okno);
        }
    }
    return okna;
}

int OdpowiedzOknom(int odpowiedz)
{
    int odpowiedziane = 0;
    for (T_frmModalne *okno : otwarteOknaModalne()) {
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
        if (!dodawanie)
            continue;
        // OK takes a name and a mode; until both are given it cannot be pressed.
        if (!ok)
            nacisnij(dodawanie->bAnuluj);
        else if (dodawanie->bOk->isEnabled())
            nacisnij(dodawanie->bOk);
    }
}

std::optional<TNowyGracz> PokazDodawanieGracza(const TfrmPictures &obrazki, StanAplikacji &stan, QWidget *biurko)
{
    TfrmOknoModalneDodajGracza okno(obrazki, stan, biurko);
    okno.Przygotuj();
    okno.exec();
    if (okno.wynik != OdpowiedzOk)
        return std::nullopt;
    return TNowyGracz{okno.podanaNazwa, okno.wybranyTryb};
}

TAkcjeBiurka::TAkcjeBiurka(StanAplikacji &stan)
    : m_stan(stan)
{
}

void TAkcjeBiurka::ustawBiurko(TfrmBiurko *biurko, TSterowanieGra *sterowanie)
{
    m_biurko = biurko;
    m_sterowanie = sterowanie;
}

bool TAkcjeBiurka::AkcjaEnter()
{
    if (!dzialaBiurko())
        return false;
    if (T_frmModalne *opcje = otwarteOpcjeSystemowe()) {
        odpowiedzOknu(opcje, OdpowiedzOk);
        return true;
    }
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
    default:
        break;
    }
    return true;
}

bool TAkcjeBiurka::AkcjaEscape()
{
    if (!dzialaBiurko())
        return false;
    if (T_frmModalne *opcje = otwarteOpcjeSystemowe()) {
        odpowiedzOknu(opcje, OdpowiedzAnuluj);
        return true;
    }
    const QList<QWidget *> strony = otwarteOknaStron();
    if (!strony.isEmpty()) {
        strony.first()->close();
    } else if (!m_stan.oknoModalneOtwarte()) {
        m_sterowanie->bZamknijClick();
    } else {
        OdpowiedzOknom(OdpowiedzNie);
        ZakonczDodawanieGracza(false);
    }
    return true;
}

bool TAkcjeBiurka::WybierzPoprzedni()
{
    return dzialaBiurko() && otwarteOknaStron().isEmpty() && m_biurko->WybierzPoprzedni();
}

bool TAkcjeBiurka::WybierzNastepny()
{
    return dzialaBiurko() && otwarteOknaStron().isEmpty() && m_biurko->WybierzNastepny();
}

bool TAkcjeBiurka::AkcjaPauza()
{
    if (!dzialaBiurko() || m_stan.oknoModalneOtwarte() || m_stan.ekranBiurka != kEkranGra)
        return false;
    if (m_stan.czyPauza)
        m_sterowanie->bDalejClick();
    else
        m_sterowanie->bPauzaClick();
    return true;
}

bool TAkcjeBiurka::AkcjaTak()
{
    return dzialaBiurko() && m_stan.oknoModalneOtwarte() && OdpowiedzOknom(OdpowiedzTak) > 0;
}

bool TAkcjeBiurka::AkcjaNie()
{
    return dzialaBiurko() && m_stan.oknoModalneOtwarte() && OdpowiedzOknom(OdpowiedzNie) > 0;
}
