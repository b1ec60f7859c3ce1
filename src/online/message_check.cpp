#include "online/message_check.h"

#include "online/message_reply.h"
#include "online/service_query.h"
#include "platform/placeholder_host.h"

#include <QUrl>

SprawdzanieWiadomosci::SprawdzanieWiadomosci(HttpsSettings polaczenie, PlikiPokazanych pliki,
                                             std::function<void(int nrWiadomosci)> nowaWiadomosc)
    : m_polaczenie(std::move(polaczenie))
    , m_pliki(std::move(pliki))
    , m_nowaWiadomosc(std::move(nowaWiadomosc))
{
}

SprawdzanieWiadomosci::~SprawdzanieWiadomosci() = default;

void SprawdzanieWiadomosci::SprawdzWiadomosci(const QString &adres)
{
    // A placeholder service is never asked, as by the update check.
    if (trwa() || isPlaceholderHost(QUrl(adres)))
        return;
    if (!m_klient)
        m_klient = std::make_unique<HttpsClient>(m_polaczenie);
    m_zapytanie = ZapytajSerwis(*m_klient, adres, [this](bool odebrano, const QString &odpowiedz) {
        // The transfer is the sender of this call: it goes once the call is over.
        m_zapytanie.release()->deleteLater();
        ObsluzOdpowiedz(odebrano, odpowiedz);
    });
}

void SprawdzanieWiadomosci::ObsluzOdpowiedz(bool odebrano, const QString &odpowiedz)
{
    if (!odebrano)
        return;
    const std::optional<int> numer = numerWiadomosci(odpowiedz);
    if (numer && !CzyWiadomoscPokazana(m_pliki, *numer))
        m_nowaWiadomosc(*numer);
}
