#pragma once

#include "desk/update_window.h"
#include "online/service_settings.h"
#include "online/update_check.h"

#include <QString>
#include <QTimer>

#include <functional>

class DialogPort;
class TfrmPictures;
struct StanAplikacji;

// The update check as the program runs it: with the service settings of
// the program's own installation, after the desk is shown when czyAktu is
// on, and from the options dialog's check-now button (port()). After an
// installed update the new program is started and this one ends.
class AktualizacjeProgramu : private SprawdzanieAktualizacjiPort
{
public:
    AktualizacjeProgramu(StanAplikacji &stan, const TfrmPictures &obrazki, DialogPort &dialogi,
                         const QString &plikProgramu);

    // Start-up's check: it begins a moment after the desk is on screen and
    // runs while the desk is used; the offer appears when the service has
    // answered, and then the page the service names for this user
    // (`pokazStroneStartowa`, given linkTarget) unless the program is ending.
    void poStarcie(std::function<void()> pokazStroneStartowa);
    // The options dialog's two update buttons: the check now, and the
    // manual update page on the maker's web site.
    SprawdzanieAktualizacjiPort &port() { return *this; }
    QString stronaRecznejAktualizacji() const;
    const UstawieniaSerwisu &ustawienia() const { return m_ustawienia; }

private:
    // The check-now button's: its answer shows no start-up page.
    void SprawdzAktualizacje() override;
    void uruchomNowyProgram(DialogPort &dialogi);
    void zapiszLinkTarget(const QString &link);

    StanAplikacji &m_stan;
    QString m_plikProgramu;
    UstawieniaSerwisu m_ustawienia;
    OknaAktualizacji m_okna;
    SprawdzanieAktualizacji m_sprawdzanie;
    QTimer m_startSprawdzania;
    std::function<void()> m_pokazStroneStartowa;
    bool m_konczy = false;
};
