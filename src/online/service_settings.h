#pragma once

#include <QString>

// The installation's settings for the maker's service, from the small INI
// file "serwis.ini" beside the program file (see the README). No real host
// is built in: a missing file or key gives the placeholders below.
struct UstawieniaSerwisu
{
    // The base of the update and message queries, without a trailing "/".
    QString adresSerwisu = QStringLiteral("https://serwis.kordela.example");
    // The maker's web site, home of the manual update page.
    QString adresStrony = QStringLiteral("https://www.kordela.example");
    // Certificate authorities (PEM) trusted besides the system's, for a
    // school's own mirror; empty for none.
    QString plikCertyfikatow;
    // The largest update archive, downloaded and unpacked.
    qint64 limitAktualizacji = qint64(1024) * 1024 * 1024;
};

// Reads folder + "serwis.ini" (the folder of the program file, ending in
// "/"). A relative certificate file is taken from that folder; a limit that
// is not a positive number of MiB keeps the default.
UstawieniaSerwisu WczytajUstawieniaSerwisu(const QString &folder);

// The manual update page of the options dialog: the web site with
// "/kd2_aktualizacja/?typ=" and the edition index.
QString adresRecznejAktualizacji(const UstawieniaSerwisu &ustawienia, int nrEdycji);
