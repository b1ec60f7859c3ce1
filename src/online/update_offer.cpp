/*
 * Offers a newer version to the user and runs the update in the update window. The archive is
 * downloaded beside the program file and then installed. Each outcome becomes a message, shown
 * once the window has closed. A system installation is only told of the version, and install
 * failures also print their reason to standard error.
 */
#include "online/update_offer.h"

#include "online/download.h"
#include "online/install_plan.h"
#include "online/update_context.h"
#include "online/update_install.h"
#include "online/update_window_port.h"
#include "platform/dialog_port.h"

#include <QFileInfo>

#include <cstdio>

namespace {

constexpr int kRozmiarTekstu = 10;
// The bar's maximum when the service sent no usable size.
constexpr int kDomyslnaWielkosc = 10000;

const QString kNiePobrano = QStringLiteral("Nie udało się ściągnąć pliku aktualizacji.\n\rProszę spróbować za pare minut.");
const QString kOdrzucono = QStringLiteral("Pobrany plik aktualizacji jest uszkodzony\r\n"
                                          "albo niepewny i nie został zainstalowany.\r\n"
                                          "Program się nie zmienił.");
const QString kWycofano = QStringLiteral("Nie udało się zainstalować aktualizacji.\r\n"
                                         "Program pozostał w poprzedniej wersji.");
const QString kUszkodzono = QStringLiteral("Nie udało się zainstalować aktualizacji\r\n"
                                           "ani przywrócić wszystkich plików. Program\r\n"
                                           "spróbuje to naprawić przy następnym starcie.");
const QString kZainstalowanyWSystemie = QStringLiteral("Program jest zainstalowany w systemie:\r\n"
                                                       "zaktualizuje go menedżer pakietów\r\n"
                                                       "albo administrator komputera.");

// Not shown to the user: what went wrong, for whoever reads the output.
void zapiszPowod(const QString &powod)
{
    std::fprintf(stderr, "The update was not installed: %s\n", qUtf8Printable(powod));
}

QString komunikatPo(WynikAktualizacji wynik)
{
    // Success and cancel give an empty string, so no message follows them.
    switch (wynik) {
    case WynikAktualizacji::Zainstalowano:
    case WynikAktualizacji::Anulowano:
        break;
    case WynikAktualizacji::NiePobrano:
        return kNiePobrano;
    case WynikAktualizacji::Odrzucono:
        return kOdrzucono;
    case WynikAktualizacji::Wycofano:
        return kWycofano;
    case WynikAktualizacji::Uszkodzono:
        return kUszkodzono;
    }
    return QString();
}

} // namespace

int wielkoscPaska(const QString &wielkosc)
{
    bool liczba = false;
    const int wartosc = wielkosc.toInt(&liczba);
    // "5120" gives 5120; "", "abc", "0" and "-3" all give 10000.
    return liczba && wartosc > 0 ? wartosc : kDomyslnaWielkosc;
}

bool ZaproponujAktualizacje(const Oferta &oferta, const KontekstAktualizacji &kontekst, DialogPort &dialogi,
                            OknaAktualizacjiPort &okna)
{
    const QString nowa = QStringLiteral("Pojawiła się nowa wersja programu  (") + oferta.wersja
                         + QStringLiteral(").") + QStringLiteral("\r\n");
    // A system installation gets an OK-only notice and never downloads.
    if (!kontekst.wMiejscu) {
        dialogi.PokazKomunikat(nowa + kZainstalowanyWSystemie, Przyciski::Ok, Wlasciciel::Biurko, kRozmiarTekstu);
        return false;
    }
    const QString pytanie = nowa + QStringLiteral("Czy chcesz ją teraz pobrać?");
    // Any answer other than OdpowiedzTak ends the offer with nothing downloaded.
    if (dialogi.PokazKomunikat(pytanie, Przyciski::Pytanie, Wlasciciel::Biurko, kRozmiarTekstu) != OdpowiedzTak)
        return false;
    // Stays Anulowano if the window never runs przebieg, which gives no message and no restart.
    WynikAktualizacji wynik = WynikAktualizacji::Anulowano;
    // The lambda's return decides whether the window closes with OK; the window's own result is
    // ignored here, because wynik carries the detail.
    okna.PokazOknoAktualizacji([&](OknoAktualizacjiPort &okno) {
        wynik = WykonajAktualizacje(oferta, kontekst, okno);
        return wynik == WynikAktualizacji::Zainstalowano;
    });
    const QString komunikat = komunikatPo(wynik);
    if (!komunikat.isEmpty())
        dialogi.PokazKomunikat(komunikat, Przyciski::Ok, Wlasciciel::Brak, kRozmiarTekstu);
    return wynik == WynikAktualizacji::Zainstalowano;
}

WynikAktualizacji WykonajAktualizacje(const Oferta &oferta, const KontekstAktualizacji &kontekst,
                                      OknoAktualizacjiPort &okno)
{
    okno.ustawAkcje(QStringLiteral("pobieram nową wersję..."));
    // A copy of the query's settings with the whole-transfer limit cleared, since a download may
    // take as long as it needs and only a stall ends it.
    HttpsSettings polaczenie = kontekst.polaczenie;
    polaczenie.wholeTimeoutMs = 0;
    HttpsClient klient(polaczenie);
    // The download and the install both use MiejscaAktualizacji for the same folder, so they agree
    // on where the archive lies.
    const MiejscaAktualizacji miejsca(QFileInfo(kontekst.plikProgramu).absolutePath() + u'/');
    // The size the service sent only scales the bar, while the settings' limit caps the download
    // itself.
    switch (PobierzPlik(klient, oferta.adres, miejsca.archiwum, wielkoscPaska(oferta.wielkosc),
                        kontekst.ustawienia.limitAktualizacji, okno)) {
    case WynikPobierania::Pobrano:
        break;
    case WynikPobierania::Anulowano:
        return WynikAktualizacji::Anulowano;
    case WynikPobierania::Blad:
        return WynikAktualizacji::NiePobrano;
    }

    okno.ustawAkcje(QStringLiteral("aktualizuję..."));
    okno.pokazRozpakowanie(0);
    // The unpacked files may take up to the same limit that capped the download.
    const ZadanieInstalacji zadanie{kontekst.plikProgramu, oferta.sha256,
                                    quint64(kontekst.ustawienia.limitAktualizacji),
                                    [&okno](int procent) { okno.pokazRozpakowanie(procent); }};
    QString powod;
    const WynikInstalacji wynik = ZainstalujAktualizacje(zadanie, powod);
    // Only failures print a reason, since success leaves powod unset.
    if (wynik != WynikInstalacji::Zainstalowano)
        zapiszPowod(powod);
    switch (wynik) {
    case WynikInstalacji::Zainstalowano:
        return WynikAktualizacji::Zainstalowano;
    case WynikInstalacji::Odrzucono:
        return WynikAktualizacji::Odrzucono;
    case WynikInstalacji::Wycofano:
        return WynikAktualizacji::Wycofano;
    case WynikInstalacji::Uszkodzono:
        return WynikAktualizacji::Uszkodzono;
    }
    // Reached only for a value outside the four known results, which is answered as rolled back.
    return WynikAktualizacji::Wycofano;
}
