#pragma once

#include "desk/update_window.h"
#include "online/update_check.h"

#include <QString>

class DialogPort;
class TfrmPictures;
struct StanAplikacji;

// The update check as the program runs it: with the service settings of
// the file beside the program file, after the desk is shown when czyAktu is
// on, and from the options dialog's check-now button (port()). An installed
// update ends the event loop; main then starts the new program.
class AktualizacjeProgramu
{
public:
    AktualizacjeProgramu(StanAplikacji &stan, const TfrmPictures &obrazki, DialogPort &dialogi,
                         const QString &plikProgramu);

    // Start-up's check: it runs while the desk is used, and the offer
    // appears when the service has answered.
    void poStarcie();
    SprawdzanieAktualizacjiPort &port() { return m_sprawdzanie; }

    // True once an update is installed: the program ends and starts this file.
    bool ponownyStart() const { return m_ponownyStart; }
    QString plikProgramu() const { return m_plikProgramu; }

private:
    StanAplikacji &m_stan;
    QString m_plikProgramu;
    OknaAktualizacji m_okna;
    SprawdzanieAktualizacji m_sprawdzanie;
    bool m_ponownyStart = false;
};
