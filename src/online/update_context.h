#pragma once

#include "online/service_settings.h"
#include "platform/https_client.h"

#include <QString>

// Where the update comes from and goes to.
struct KontekstAktualizacji
{
    UstawieniaSerwisu ustawienia;
    // The running program's file; its folder is the installation the
    // archive unpacks over.
    QString plikProgramu;
    // The certificate file and the program's name as agent come from the
    // settings; the time limits are the query's (a download has no limit on
    // its whole time, only on a stall).
    HttpsSettings polaczenie;
    // False for a system installation: the package manager updates it, so a
    // newer version is only told of.
    bool wMiejscu = true;

    static KontekstAktualizacji zUstawien(const UstawieniaSerwisu &ustawienia, const QString &plikProgramu);
};
