/*
 * Builds the update query address from the service base and the program's details, and starts a
 * GET for it. The body is gathered piece by piece and handed, decoded, to the callback when the
 * transfer finishes.
 */
#include "online/service_query.h"

#include "online/service_reply.h"
#include "platform/https_client.h"

#include <QUrl>

namespace {

// A reply is a few lines; a larger body is not our service's.
constexpr qint64 kNajwiekszaOdpowiedz = 64 * 1024;

} // namespace

QString adresZapytania(const QString &adresSerwisu, const DaneZapytania &dane)
{
    return adresSerwisu + QStringLiteral("/komunikacja/kd/") + QStringLiteral("?wer=") + dane.wer
           + QStringLiteral("&rodz=kd2") + QStringLiteral("&typ=") + dane.kodEdycji + QStringLiteral("_NEW")
           + QStringLiteral("&rtei=") + dane.rtei + QStringLiteral("&rtus=") + dane.rtus;
}

std::unique_ptr<HttpsTransfer> ZapytajSerwis(HttpsClient &klient, const QString &adres,
                                             std::function<void(bool odebrano, const QString &odpowiedz)> gotowe)
{
    std::unique_ptr<HttpsTransfer> transfer = klient.get(QUrl(adres), kNajwiekszaOdpowiedz);
    HttpsTransfer *t = transfer.get();
    // The body buffer is shared through a shared_ptr, so it lives as long as the two handlers that
    // use it.
    auto tresc = std::make_shared<QByteArray>();
    QObject::connect(t, &HttpsTransfer::bytesArrived, t, [tresc](const QByteArray &bajty) { tresc->append(bajty); });
    // The transfer is the context of both connections, so destroying it disconnects them and the
    // callback never runs.
    QObject::connect(t, &HttpsTransfer::finished, t, [t, tresc, gotowe = std::move(gotowe)] {
        const bool odebrano = t->result() == HttpsTransfer::Result::Received;
        gotowe(odebrano, odebrano ? tekstOdpowiedzi(*tresc) : QString());
    });
    return transfer;
}
