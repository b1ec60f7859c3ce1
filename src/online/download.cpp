/*
 * Streams one download into a file while a local event loop runs. Arriving bytes are written and
 * move the bar, a timer polls the window's cancel flag so that cancelling works even while no
 * bytes come, and the transfer's finished signal ends the loop. The outcome is then judged:
 * cancellation first, then the transfer's result, its HTTP status and the write state.
 */
#include "online/download.h"

#include "online/update_window_port.h"
#include "platform/https_client.h"

#include <QEventLoop>
#include <QFile>
#include <QTimer>
#include <QUrl>

#include <algorithm>
#include <climits>

namespace {

// How often the cancel picture is looked at while no bytes come.
constexpr int kSprawdzanieAnulowania = 50;

} // namespace

WynikPobierania PobierzPlik(HttpsClient &klient, const QString &adres, const QString &plik, int wielkosc,
                            qint64 limit, OknoAktualizacjiPort &okno)
{
    okno.ustawPasek(0, wielkosc);
    QFile cel(plik);
    if (!cel.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return WynikPobierania::Blad;

    const std::unique_ptr<HttpsTransfer> transfer = klient.get(QUrl(adres), limit);
    bool zapisano = true;
    QEventLoop petla;
    QTimer anulowanie;
    const auto sprawdzAnulowanie = [&] {
        if (okno.anulowano())
            transfer->abort();
    };
    QObject::connect(&anulowanie, &QTimer::timeout, &petla, sprawdzAnulowanie);
    QObject::connect(transfer.get(), &HttpsTransfer::bytesArrived, &petla, [&](const QByteArray &bajty) {
        if (cel.write(bajty) != bajty.size()) {
            zapisano = false;
            transfer->abort();
            return;
        }
        // The position counts whole KiB, clamped to int: 3 MiB received gives 3072.
        okno.ustawPasek(int(std::min<qint64>(transfer->bytesReceived() / 1024, INT_MAX)), wielkosc);
        sprawdzAnulowanie();
    });
    QObject::connect(transfer.get(), &HttpsTransfer::finished, &petla, &QEventLoop::quit);
    anulowanie.start(kSprawdzanieAnulowania);
    // The loop is entered only while the transfer still runs, as only its finished signal quits
    // the loop.
    if (transfer->result() == HttpsTransfer::Result::Running)
        petla.exec();
    anulowanie.stop();

    // Flush runs even after a failed write, so the file is always closed, and a failed flush also
    // counts as a failed write.
    zapisano = cel.flush() && zapisano;
    cel.close();
    // Cancellation is checked before the result, so an aborted transfer is reported as cancelled,
    // not as failed.
    if (okno.anulowano())
        return WynikPobierania::Anulowano;
    const bool sukces = transfer->result() == HttpsTransfer::Result::Received && transfer->status() >= 200
                        && transfer->status() < 300;
    return sukces && zapisano ? WynikPobierania::Pobrano : WynikPobierania::Blad;
}
