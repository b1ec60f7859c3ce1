#pragma once

#include <QString>

class DialogPort;
class OknaAktualizacjiPort;
class OknoAktualizacjiPort;
struct KontekstAktualizacji;

// A newer version the service offers.
struct Oferta
{
    QString adres;    // the archive
    QString wielkosc; // in KiB as the service sent it, for the bar only
    QString wersja;
    QString sha256;   // empty when the service sent none
};

// The bar's maximum for the size the service sent: 10000 when it is
// missing, not a number, or not above 0.
int wielkoscPaska(const QString &wielkosc);

// Asks the user whether to download the offered version and, on yes, runs
// the update window: the download, then the install. A failure is told
// once the window has closed; a cancel is not. True when the update was
// installed and the program should restart into it. A system installation
// is only told of the version.
bool ZaproponujAktualizacje(const Oferta &oferta, const KontekstAktualizacji &kontekst, DialogPort &dialogi,
                            OknaAktualizacjiPort &okna);

enum class WynikAktualizacji { Zainstalowano, Anulowano, NiePobrano, Odrzucono, Wycofano, Uszkodzono };

// The update window's one run: download "kd2.cab" beside the program file
// and install it.
WynikAktualizacji WykonajAktualizacje(const Oferta &oferta, const KontekstAktualizacji &kontekst,
                                      OknoAktualizacjiPort &okno);
