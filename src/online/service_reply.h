#pragma once

#include <QByteArray>
#include <QString>

// The service answers with name=value lines, one per line or separated by
// "^": nr_wersji=2.0.1.7^adres_url=…^wielkosc=5120^linkTarget=^nr_komunikatu=3

// The reply body as text: decoded by its byte-order mark, or as
// Windows-1250 when it has none; its lines joined with line breaks, and
// trimmed.
QString tekstOdpowiedzi(const QByteArray &tresc);

// The value of the first line, after every "^" became a line break, whose
// part before its first "=" is the name, ignoring case; empty when there is
// none.
QString wartoscOdpowiedzi(const QString &odpowiedz, const QString &nazwa);

// The values this program uses.
struct OdpowiedzSerwisu
{
    QString nr_wersji;     // the newest version
    QString adres_url;     // the update archive
    QString wielkosc;      // its size in KiB, only for the progress bar
    QString linkTarget;    // a page to show at start-up
    QString nr_komunikatu; // a message number
    // The archive's SHA-256 in hexadecimal. Not every service sends it; when
    // it does, the archive must match.
    QString sha256;
};

OdpowiedzSerwisu OdczytajOdpowiedz(const QString &odpowiedz);
