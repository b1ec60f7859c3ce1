/*
 * Reads the service settings from "serwis.ini" in the given folder over the built-in defaults. It
 * tidies each address and resolves the certificate path, and it builds the manual update page
 * address from them.
 */
#include "online/service_settings.h"

#include "platform/ini_file.h"

#include <QDir>

namespace {

const QString kSekcja = QStringLiteral("Serwis");

QString bezKoncowegoUkosnika(QString adres)
{
    while (adres.endsWith(u'/'))
        adres.chop(1);
    return adres;
}

} // namespace

UstawieniaSerwisu WczytajUstawieniaSerwisu(const QString &folder)
{
    UstawieniaSerwisu ustawienia;
    const IniFile plik(folder + QStringLiteral("serwis.ini"));
    ustawienia.adresSerwisu = bezKoncowegoUkosnika(
        plik.readString(kSekcja, QStringLiteral("adresSerwisu"), ustawienia.adresSerwisu).trimmed());
    ustawienia.adresStrony = bezKoncowegoUkosnika(
        plik.readString(kSekcja, QStringLiteral("adresStrony"), ustawienia.adresStrony).trimmed());
    const QString certyfikaty = plik.readString(kSekcja, QStringLiteral("certyfikaty"), QString()).trimmed();
    if (!certyfikaty.isEmpty())
        ustawienia.plikCertyfikatow = QDir(folder).absoluteFilePath(certyfikaty);
    const int limitMiB = plik.readInteger(kSekcja, QStringLiteral("limitAktualizacjiMiB"), 0);
    if (limitMiB > 0)
        ustawienia.limitAktualizacji = qint64(limitMiB) * 1024 * 1024;
    return ustawienia;
}

QString adresRecznejAktualizacji(const UstawieniaSerwisu &ustawienia, int nrEdycji)
{
    return ustawienia.adresStrony + QStringLiteral("/kd2_aktualizacja/?typ=") + QString::number(nrEdycji);
}
