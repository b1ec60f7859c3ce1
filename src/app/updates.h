#pragma once

#include "desk/update_window.h"
#include "online/service_settings.h"
#include "online/update_check.h"

#include <QString>
#include <QTimer>

class DialogPort;
class TfrmPictures;
struct StanAplikacji;

// The update check as the program runs it: with the service settings of
// the file beside the program file, after the desk is shown when czyAktu is
// on, and from the options dialog's check-now button (port()). After an
// installed update the new program is started and this one ends.
class AktualizacjeProgramu
{
public:
    AktualizacjeProgramu(StanAplikacji &stan, const TfrmPictures &obrazki, DialogPort &dialogi,
                         const QString &plikProgramu);

    // Start-up's check: it begins a moment after the desk is on screen and
    // runs while the desk is used; the offer appears when the service has
    // answered.
    void poStarcie();
    // The options dialog's two update buttons: the check now, and the
    // manual update page on the maker's web site.
    SprawdzanieAktualizacjiPort &port() { return m_sprawdzanie; }
    QString stronaRecznejAktualizacji() const;

private:
    void uruchomNowyProgram(DialogPort &dialogi);

    StanAplikacji &m_stan;
    QString m_plikProgramu;
    UstawieniaSerwisu m_ustawienia;
    OknaAktualizacji m_okna;
    SprawdzanieAktualizacji m_sprawdzanie;
    QTimer m_startSprawdzania;
};
