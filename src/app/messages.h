#pragma once

#include "online/message_check.h"
#include "online/service_settings.h"

#include <QTimer>
#include <QUrl>

class TfrmBiurko;
struct StanAplikacji;

// The service's messages as the program runs them: the check starts a
// moment after the desk is on screen and runs while the desk is used; when
// it finds a message the user has not opened, the desk's badge is told. The
// badge's click marks the message as opened and gives its page.
class WiadomosciProgramu
{
public:
    WiadomosciProgramu(StanAplikacji &stan, const UstawieniaSerwisu &ustawienia, const QString &plikProgramu);

    void poStarcie(TfrmBiurko *biurko);
    // Marks nrWiadomosci as opened and gives the message page; empty while
    // the web site is a placeholder.
    QUrl OtworzWiadomosc();

private:
    StanAplikacji &m_stan;
    UstawieniaSerwisu m_ustawienia;
    PlikiPokazanych m_pliki;
    SprawdzanieWiadomosci m_sprawdzanie;
    TfrmBiurko *m_biurko = nullptr;
    QTimer m_start;
};
