/*
 * Builds an update context marked as in place, whose connection trusts the settings' extra
 * certificates and sends the program's file name as agent.
 */
#include "online/update_context.h"

#include <QFileInfo>

KontekstAktualizacji KontekstAktualizacji::zUstawien(const UstawieniaSerwisu &ustawienia, const QString &plikProgramu)
{
    KontekstAktualizacji kontekst{ustawienia, plikProgramu, HttpsSettings{}, true};
    kontekst.polaczenie.extraCaFile = ustawienia.plikCertyfikatow;
    kontekst.polaczenie.userAgent = QFileInfo(plikProgramu).fileName().toUtf8();
    return kontekst;
}
