#include "online/update_check.h"

#include "online/service_reply.h"
#include "online/update_offer.h"
#include "online/version_compare.h"
#include "platform/https_client.h"
#include "platform/placeholder_host.h"

SprawdzanieAktualizacji::SprawdzanieAktualizacji(KontekstAktualizacji kontekst, Program program, DialogPort &dialogi,
                                                 OknaAktualizacjiPort &okna)
    : m_kontekst(std::move(kontekst))
    , m_program(std::move(program))
    , m_dialogi(dialogi)
    , m_okna(okna)
{
}

SprawdzanieAktualizacji::~SprawdzanieAktualizacji() = default;

void SprawdzanieAktualizacji::SprawdzAktualizacje()
{
    // A placeholder service would cost a name lookup and the loading of the
    // TLS library and certificates (some 5 MiB) only to fail.
    if (trwa() || isPlaceholderHost(QUrl(m_kontekst.ustawienia.adresSerwisu)))
        return;
    // Made on first use: the certificates are read when a check starts, not
    // while the program starts.
    if (!m_klient)
        m_klient = std::make_unique<HttpsClient>(m_kontekst.polaczenie);
    const QString adres = adresZapytania(m_kontekst.ustawienia.adresSerwisu, m_program.daneZapytania());
    m_zapytanie = ZapytajSerwis(*m_klient, adres, [this](bool odebrano, const QString &odpowiedz) {
        // The transfer is the sender of this call: it goes once the call is over.
        m_zapytanie.release()->deleteLater();
        ObsluzOdpowiedz(odebrano, odpowiedz);
    });
}

void SprawdzanieAktualizacji::ObsluzOdpowiedz(bool odebrano, const QString &odpowiedz)
{
    if (!odebrano || !m_program.czyAktu())
        return;
    const OdpowiedzSerwisu wartosci = OdczytajOdpowiedz(odpowiedz);
    const QString adres = wartosci.adres_url.trimmed();
    bool zainstalowano = false;
    if (CzyNowszaWersja(wartosci.nr_wersji, m_program.daneZapytania().wer) && !adres.isEmpty()) {
        const Oferta oferta{adres, wartosci.wielkosc, wartosci.nr_wersji.trimmed(), wartosci.sha256};
        zainstalowano = ZaproponujAktualizacje(oferta, m_kontekst, m_dialogi, m_okna);
    }
    m_program.zapiszLinkTarget(wartosci.linkTarget);
    if (zainstalowano)
        m_program.zakonczPoAktualizacji();
}
