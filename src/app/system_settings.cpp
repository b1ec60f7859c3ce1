/*
 * Runs the system options dialog over the desk and serves as its settings port. The dialog's live
 * changes to music, effect volume, pointer, voice sample and backdrop come back through this port
 * and go on to the functions the main window lends. The dialog's edits are made in an edit session
 * that is cancelled unless the answer is OK.
 */
#include "app/system_settings.h"

#include "desk/desk_window.h"
#include "desk/sound_players.h"
#include "platform/dialog_port.h"
#include "platform/movie_host.h"
#include "session/app_state.h"
#include "session/settings_edit.h"
#include "ui/modal_dialog.h"

#include <QDir>

#include <utility>

UstawieniaProgramu::UstawieniaProgramu(StanAplikacji &stan, const TfrmPictures &obrazki, DialogPort &dialogi,
                                       TfrmBiurko &biurko, SerwisPostepu &postep, Okna okna)
    : m_stan(stan)
    , m_obrazki(obrazki)
    , m_dialogi(dialogi)
    , m_biurko(biurko)
    , m_postep(postep)
    , m_okna(std::move(okna))
{
}

void UstawieniaProgramu::ustawAktualizacje(PrzyciskiAktualizacji aktualizacje)
{
    m_aktualizacje = std::move(aktualizacje);
}

void UstawieniaProgramu::UstawieniaSystemowe()
{
    // A missing backdrop folder gives an empty list rather than an error; hidden and system files
    // are listed too, in no particular order.
    const QDir draperie(m_stan.folderDraperii);
    const QStringList pliki = draperie.exists()
                                  ? draperie.entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Unsorted)
                                  : QStringList();
    EdycjaUstawien edycja(m_stan, *this, m_dialogi, m_biurko, m_postep, pliki);
    {
        // The dialog lives in its own scope, so it is destroyed before the desk is reshaped.
        TfrmOpcjeOgolnosystemowe okno(m_obrazki, m_stan, edycja, m_aktualizacje, &m_biurko);
        okno.exec();
        // Any answer other than OK rolls back the edit session's changes.
        if (okno.wynik != OdpowiedzOk)
            edycja.anuluj();
    }
    m_biurko.PrzeksztaltujBiurko();
    przywrocKursorProgramu();
}

bool UstawieniaProgramu::wczytajMuzyke(const QString &plik)
{
    OdtwarzaczeDzwiekow *dzwieki = m_okna.dzwieki();
    // With no sound players yet, loading counts as done; otherwise the music player's own result
    // is returned.
    return !dzwieki || dzwieki->SwMuzyczka->LoadMovie(0, plik);
}

bool UstawieniaProgramu::wywolajMuzyke(const QString &funkcja, const QStringList &argumenty)
{
    OdtwarzaczeDzwiekow *dzwieki = m_okna.dzwieki();
    if (!dzwieki)
        return true;
    // With no movie loaded in the music player the call fails, while having no players at all
    // counts as done.
    if (dzwieki->SwMuzyczka->moviePath().isEmpty())
        return false;
    dzwieki->SwMuzyczka->call(funkcja, argumenty);
    return true;
}

void UstawieniaProgramu::ustawGlosnoscEfektow(const QString &glosnosc)
{
    if (OdtwarzaczeDzwiekow *dzwieki = m_okna.dzwieki())
        dzwieki->SwDzwieki->SetVariable(QStringLiteral("_root.glosnosc_efektow"), glosnosc);
}

void UstawieniaProgramu::ustawKursor(int nrKursora)
{
    m_okna.kursor(nrKursora);
}

void UstawieniaProgramu::zagrajProbkeGlosu(int postac)
{
    m_okna.probkaGlosu(postac);
}

void UstawieniaProgramu::pokazDraperie()
{
    m_okna.draperia();
}
