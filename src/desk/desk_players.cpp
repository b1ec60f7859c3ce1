/*
 * Runs the desk's player screen: it fills the player list from the profiles in the state, adds and
 * deletes profiles, and selects a player when a list row is picked. After each profile change it
 * reloads the profiles from the profile folder, refills the list, selects a row and then runs
 * lbListaGraczyClick. That handler makes the picked name the player in the state, loads that
 * player's progress and shows the statistics. Adding and deleting end with przywrocKursor, because
 * both can show dialogs. The next and previous moves work on whichever list belongs to the current
 * screen.
 */
#include "desk/desk_window.h"

#include "content/code_tables.h"
#include "platform/dialog_port.h"
#include "players/profiles.h"
#include "session/app_state.h"
#include "session/player_order.h"
#include "session/progress_service.h"
#include "ui/drawn_list.h"
#include "ui/skin_picture_store.h"
#include "ui/skrim_button.h"

#include <QLabel>
#include <QScrollBar>

namespace {

// The placeholder line the start command puts into an empty player list.
const QString kPustyWiersz = QStringLiteral(" ");

// Two line breaks that put a blank line between a message's heading and the player name under it.
const QString kOdstep = QStringLiteral("\r\n\r\n");

// The profile of a list entry: the exact name first, so that two names that
// differ only in letter case each keep their own profile; then any case.
qsizetype profilWpisu(const QStringList &nazwy, const QString &wpis)
{
    // The exact match wins before any case-insensitive one. With names {"Ala", "ala"} and the
    // entry "ala", this gives 1, not 0. Otherwise the first name equal in any case is returned,
    // and -1 comes back when nothing matches, including on an empty list.
    const qsizetype dokladny = nazwy.indexOf(wpis);
    if (dokladny >= 0)
        return dokladny;
    for (qsizetype i = 0; i < nazwy.size(); ++i) {
        if (nazwy[i].compare(wpis, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

} // namespace

void TfrmBiurko::wypelnijListeGraczy()
{
    // The names keep the file's order in the state; the list shows them sorted.
    lbListaGraczy->clear();
    lbListaGraczy->addItems(nazwyWKolejnosciListy(m_stan.gracze.nazwyGraczy));
}

void TfrmBiurko::bDodajClick()
{
    // With no add dialog set nothing happens at all, not even the pointer restore at the end.
    if (!m_oknoDodawania)
        return;
    TGracze &gracze = m_stan.gracze;
    const std::optional<NowyGracz> nowy = m_oknoDodawania();
    // A name that is already taken is turned away before DodajProfil is called, with the same text
    // as the NazwaIstnieje refusal.
    if (nowy && NazwaIstnieje(gracze, nowy->nazwa)) {
        m_dialogi.PokazKomunikat(m_stan.teksty.BLAD_TA_SAMA_NAZWA_PROFILU + u':' + kOdstep + nowy->nazwa,
                                 Przyciski::Ok, Wlasciciel::Biurko, kTekstZwykly);
    } else if (nowy) {
        // DodajProfil can still refuse, for example for a bad name or a full list; zglosOdmowe
        // turns the refusal into a message.
        const TNowyProfil profil = DodajProfil(m_stan.folderProfili, gracze, nowy->nazwa, nowy->tryb);
        if (!profil.dodano()) {
            zglosOdmowe(int(profil.odmowa), nowy->nazwa, profil.blad);
        } else {
            // The new profile is made active before the reload, so the reloaded state keeps it as
            // the current player.
            gracze.aktywnyGracz = profil.id;
            gracze.nazwaGracza = nowy->nazwa;
            // The reload must come before the list is refilled, or the new name would be missing
            // from nazwyGraczy and from the list.
            WczytajProfile(m_stan.folderProfili, gracze);
            wypelnijListeGraczy();
            pokazNazweGracza(nowy->nazwa);
            m_postep.wczytaj();
            pokazPowitanieNowego();
            // zaznaczGracza matches the exact row text, so an empty name falls back to the first
            // row.
            if (nowy->nazwa.isEmpty())
                zaznaczPierwszegoGracza();
            else
                zaznaczGracza(nowy->nazwa);
            // Runs the selection handler, which sets the player in the state, enables the buttons
            // and loads the progress.
            lbListaGraczyClick();
            // lbListaGraczyClick ends in PokazStatystyki, which shows the statistics buttons. This
            // second call replaces them with the new player's welcome.
            pokazPowitanieNowego();
        }
    } else if (lbListaGraczy->count() == 1 && lbListaGraczy->item(0)->text() == kPustyWiersz) {
        // Cancelled while there is no player at all: back to the welcome view.
        m_stan.ekranBiurka = kEkranPowitanie;
        OdswiezBiurko();
        PrzeksztaltujBiurko();
        lbListaGraczy->clear();
    }
    przywrocKursor();
}

// The int is read back as a TOdmowaProfilu. Brak and BladZapisu both give the write-error text
// built from blad.
void TfrmBiurko::zglosOdmowe(int odmowa, const QString &nazwa, const BladZapisu &blad)
{
    QString tekst;
    switch (TOdmowaProfilu(odmowa)) {
    case TOdmowaProfilu::NazwaIstnieje:
        tekst = m_stan.teksty.BLAD_TA_SAMA_NAZWA_PROFILU + u':' + kOdstep + nazwa;
        break;
    case TOdmowaProfilu::NiepoprawnaNazwa:
        tekst = QStringLiteral("Imię gracza może mieć od 1 do 15 znaków: litery bez polskich znaków, cyfry, "
                               "„-” i „_”.");
        break;
    case TOdmowaProfilu::BrakWolnegoId:
        tekst = QStringLiteral("Nie można dodać gracza: lista graczy jest pełna.");
        break;
    case TOdmowaProfilu::BladZapisu:
    case TOdmowaProfilu::Brak:
        tekst = komunikatBleduZapisu(QStringLiteral("nowego gracza ") + nazwa, blad);
        break;
    }
    m_dialogi.PokazKomunikat(tekst, Przyciski::Ok, Wlasciciel::Biurko, kTekstZwykly);
}

void TfrmBiurko::pokazPowitanieNowego()
{
    // A new player has no achievements yet, so the header takes the "new" picture. The welcome
    // text is filled with the language code, the edition code and the player name.
    pTwojeOsiagniecia->setPixmap(m_obrazki.picture(QStringLiteral("pTwojeOsiagnieciaNowy")));
    pokazHtml(tekstPowitaniaNowego(m_stan.teksty.TEKST_POWITANIE_NOWY, kodJezyka(m_stan.nrJezyka),
                                   kodEdycji(m_stan.nrEdycji), m_stan.gracze.nazwaGracza));
    // These are the controls PokazStatystyki shows; the welcome view hides every one of them,
    // together with the notebook scroll bar.
    for (TSkrimButton *staty : {bStatyLatwy, bStatySredni, bStatyTrudny, bStatyUzytkownika, bStatyNauka, bNauczyciel})
        staty->hide();
    sbNotatnik->hide();
}

void TfrmBiurko::bUsunClick()
{
    TGracze &gracze = m_stan.gracze;
    const QString nazwa = gracze.nazwaGracza;
    // Deletion asks twice. The second question is only asked after a yes to the first, because &&
    // stops early.
    const int pierwsze = m_dialogi.PokazKomunikat(m_stan.teksty.USUN_PROFIL_1 + u' ' + nazwa + u'?',
                                                  Przyciski::Pytanie, Wlasciciel::Biurko, kTekstZwykly);
    if (pierwsze == OdpowiedzTak
        && m_dialogi.PokazKomunikat(m_stan.teksty.USUN_PROFIL_2 + u' ' + nazwa + kOdstep + m_stan.teksty.USUN_PROFIL_3,
                                    Przyciski::Pytanie, Wlasciciel::Biurko, kTekstZwykly)
               == OdpowiedzTak) {
        BladZapisu blad;
        // The active profile is deleted, which lbListaGraczyClick set from the selected row. On
        // failure only the message is shown and the list is left as it was.
        if (!UsunProfil(m_stan.folderProfili, gracze.aktywnyGracz, &blad)) {
            m_dialogi.PokazKomunikat(komunikatBleduZapisu(QStringLiteral("usunięcia gracza ") + nazwa, blad),
                                     Przyciski::Ok, Wlasciciel::Biurko, kTekstZwykly);
        } else {
            WczytajProfile(m_stan.folderProfili, gracze);
            wypelnijListeGraczy();
            // value(0) gives an empty name when no profile remains.
            gracze.nazwaGracza = gracze.nazwyGraczy.value(0);
            pokazNazweGracza(gracze.nazwaGracza);
            zaznaczPierwszegoGracza();
            lbListaGraczyClick();
        }
    }
    przywrocKursor();
}

void TfrmBiurko::bZmienUserClick()
{
    TGracze &gracze = m_stan.gracze;
    // Profiles are reread from the folder each time the players screen opens, so that it shows
    // what is on disk.
    WczytajProfile(m_stan.folderProfili, gracze);
    wypelnijListeGraczy();
    if (!gracze.nazwaGracza.isEmpty())
        zaznaczGracza(gracze.nazwaGracza);
    else
        zaznaczPierwszegoGracza();
    lbListaGraczyClick();
    // The screen is switched only after the list and the selection are ready, so the refresh and
    // the shaping see them.
    m_stan.ekranBiurka = kEkranGracze;
    OdswiezBiurko();
    PrzeksztaltujBiurko();
}

void TfrmBiurko::przyciskiUsuwania(bool wlaczone)
{
    // Both delete buttons always change together.
    bUsun->setEnabledState(wlaczone);
    bUsunEx->setEnabledState(wlaczone);
}

void TfrmBiurko::lbListaGraczyClick()
{
    TGracze &gracze = m_stan.gracze;
    const QList<QListWidgetItem *> zaznaczone = lbListaGraczy->selectedItems();
    // With nothing selected, both delete and next are disabled.
    przyciskiUsuwania(!zaznaczone.isEmpty());
    bDalej->setEnabledState(!zaznaczone.isEmpty());
    if (!zaznaczone.isEmpty()) {
        // The row text is mapped back to a profile index. When no profile matches, the state and
        // the statistics stay as they were.
        const qsizetype profil = profilWpisu(gracze.nazwyGraczy, zaznaczone.first()->text());
        if (profil >= 0) {
            WybierzGracza(gracze, gracze.nazwyGraczy[profil]);
            pokazNazweGracza(gracze.nazwaGracza);
            m_postep.wczytaj();
            PokazStatystyki();
        }
    }
    // The last profile cannot be deleted.
    if (lbListaGraczy->count() <= 1)
        przyciskiUsuwania(false);
    lbListaGraczy->viewport()->update();
}

bool TfrmBiurko::WybierzNastepny()
{
    // False tells the caller the key was not used. This happens while a program dialog is open,
    // and on every screen other than the two with lists.
    if (m_stan.oknoModalneOtwarte())
        return false;
    if (m_stan.ekranBiurka == kEkranCwiczenia)
        return ::WybierzNastepny(lbListaGier);
    if (m_stan.ekranBiurka == kEkranGracze)
        return ::WybierzNastepny(lbListaGraczy);
    return false;
}

bool TfrmBiurko::WybierzPoprzedni()
{
    if (m_stan.oknoModalneOtwarte())
        return false;
    if (m_stan.ekranBiurka == kEkranCwiczenia)
        return ::WybierzPoprzedni(lbListaGier);
    if (m_stan.ekranBiurka == kEkranGracze)
        return ::WybierzPoprzedni(lbListaGraczy);
    return false;
}
