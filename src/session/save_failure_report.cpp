/*
 * Reports a failed save. The reason for every failure is logged as a warning, but a message box
 * opens only when m_zgloszone.pierwszyRaz reports the file as new. That OK box is owned by the
 * desk and names what the file held. coZapisywano tells the files apart by comparing paths.
 */
#include "session/save_failure_report.h"

#include "platform/dialog_port.h"
#include "players/history.h"
#include "players/profiles.h"
#include "session/app_state.h"

#include <QDebug>

ZglaszanieBledowZapisu::ZglaszanieBledowZapisu(const StanAplikacji &stan, DialogPort &dialogi)
    : m_stan(stan)
    , m_dialogi(dialogi)
{
}

void ZglaszanieBledowZapisu::zglos(const BladZapisu &blad)
{
    qWarning().noquote() << blad.powod;
    // A file that was already reported stops here, after the warning, so repeated failed saves do
    // not stack dialogs.
    if (!m_zgloszone.pierwszyRaz(blad.plik))
        return;
    const QString co = coZapisywano(blad.plik, m_stan.folderProfili, m_stan.gracze.nazwaGracza);
    m_dialogi.PokazKomunikat(komunikatBleduZapisu(co, blad), Przyciski::Ok, Wlasciciel::Biurko, kTekstDrobny);
}

QString coZapisywano(const QString &plik, const QString &folderProfili, const QString &nazwaGracza)
{
    if (plik == plikProfili(folderProfili))
        return QStringLiteral("listy graczy");
    if (plik == folderProfili + QStringLiteral("fla.set"))
        return QStringLiteral("ustawień programu");
    if (jestPlikiemHistorii(plik))
        return QStringLiteral("historii wyników gracza ") + nazwaGracza;
    // Any path not matched above falls through to here, so an unrecognised file is reported as the
    // player's progress.
    return QStringLiteral("postępów gracza ") + nazwaGracza;
}
