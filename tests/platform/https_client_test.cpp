/*
 * Runs HttpsClient transfers against a local test server and checks the result each one ends with.
 * fetch builds a client from HttpsSettings and starts a GET with a byte limit. It gathers
 * bytesArrived chunks into the body and runs an event loop until finished or ten seconds, then
 * reads result and status from the transfer. The suite adds a 100000-byte and a 3000000-byte file
 * to the server once, before any test.
 */
#include "platform/https_client.h"

#include "https_test_server.h"

#include <QEventLoop>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

using Result = HttpsTransfer::Result;

class HttpsClientTest : public WithHttpsTestServer
{
protected:
    static void SetUpTestSuite()
    {
        WithHttpsTestServer::SetUpTestSuite();
        server->addFile(QStringLiteral("maly"), QByteArray(100000, 'm'));
        server->addFile(QStringLiteral("duzy"), QByteArray(3000000, 'd'));
    }

    // Time limits short enough for a test, long enough for a slow machine.
    static HttpsSettings settings()
    {
        HttpsSettings s;
        // The server's certificate authority is trusted only through this file; the last test
        // clears it to show it is needed.
        s.extraCaFile = server->caFile();
        s.connectTimeoutMs = 1000;
        // Left at 0 here; only the slow-body case sets 500 ms, so that transfer ends by this
        // limit.
        s.wholeTimeoutMs = 0;
        s.stallTimeoutMs = 1000;
        return s;
    }

    struct Outcome
    {
        Result result = Result::Running;
        int status = 0;
        QByteArray body;
    };

    // Runs the transfer to its end, or for at most ten seconds.
    static Outcome fetch(const QString &address, const HttpsSettings &s = settings(), qint64 limit = 10'000'000)
    {
        HttpsClient client(s);
        // The transfer is owned here and destroyed on return, after result and status have been
        // read.
        const std::unique_ptr<HttpsTransfer> transfer = client.get(QUrl(address), limit);
        Outcome outcome;
        QObject::connect(transfer.get(), &HttpsTransfer::bytesArrived,
                         [&outcome](const QByteArray &bytes) { outcome.body += bytes; });
        QEventLoop loop;
        QObject::connect(transfer.get(), &HttpsTransfer::finished, &loop, &QEventLoop::quit);
        // The timer takes the loop as its context, so it is cancelled with the loop and cannot
        // quit a later one.
        QTimer::singleShot(10000, &loop, &QEventLoop::quit);
        loop.exec();
        outcome.result = transfer->result();
        outcome.status = transfer->status();
        return outcome;
    }
};

TEST_F(HttpsClientTest, AWholeBodyArrivesAndAnErrorStatusStillCountsAsAResponse)
{
    const Outcome file = fetch(server->https(QStringLiteral("/plik/maly")));
    EXPECT_EQ(file.result, Result::Received);
    EXPECT_EQ(file.status, 200);
    EXPECT_EQ(file.body, QByteArray(100000, 'm'));

    const Outcome missing = fetch(server->https(QStringLiteral("/status/404")));
    EXPECT_EQ(missing.result, Result::Received);
    EXPECT_EQ(missing.status, 404);

    const Outcome redirected = fetch(server->https(QStringLiteral("/do-https/maly")));
    EXPECT_EQ(redirected.result, Result::Received) << "a redirect that stays on HTTPS is followed";
    EXPECT_EQ(redirected.body.size(), 100000);
}

TEST_F(HttpsClientTest, EveryFaultEndsTheTransferWithItsOwnResult)
{
    HttpsSettings whole = settings();
    whole.wholeTimeoutMs = 500;
    // Each fault maps to one result. A plain-HTTP address or redirect gives NotHttps. An untrusted
    // certificate or a cut body gives Failed. Silence and slow bodies give TimedOut. A body over
    // the limit gives TooLarge, whether its length was announced or only counted as it arrived.
    const struct
    {
        const char *what;
        QString address;
        HttpsSettings settings;
        qint64 limit;
        Result result;
    } cases[] = {
        {"plain HTTP", server->http(QStringLiteral("/komunikacja/kd/?wer=1")), settings(), 10'000'000, Result::NotHttps},
        {"a redirect to plain HTTP", server->https(QStringLiteral("/do-http/maly")), settings(), 10'000'000,
         Result::NotHttps},
        {"an untrusted certificate", server->https(QStringLiteral("/plik/maly"), "rogue"), settings(), 10'000'000,
         Result::Failed},
        {"a server that never answers the handshake", QStringLiteral("https://127.0.0.1:%1/").arg(server->port("hang")),
         settings(), 10'000'000, Result::TimedOut},
        {"a server that never answers the request", server->https(QStringLiteral("/cisza")), settings(), 10'000'000,
         Result::TimedOut},
        {"a slow body past the whole time", server->https(QStringLiteral("/wolno/duzy")), whole, 10'000'000,
         Result::TimedOut},
        {"a body cut off", server->https(QStringLiteral("/urwany")), settings(), 10'000'000, Result::Failed},
        {"an announced body over the limit", server->https(QStringLiteral("/plik/duzy")), settings(), 1'000'000,
         Result::TooLarge},
        {"an unannounced body over the limit", server->https(QStringLiteral("/bez-dlugosci?n=3000000")), settings(),
         1'000'000, Result::TooLarge},
    };
    for (const auto &c : cases)
        EXPECT_EQ(fetch(c.address, c.settings, c.limit).result, c.result) << c.what;
    // No plain-HTTP queries reached the server, so NotHttps was decided before any request was
    // sent, after the redirect too.
    EXPECT_TRUE(server->queries().isEmpty()) << "nothing was asked over plain HTTP";
}

TEST_F(HttpsClientTest, TheTestAuthorityIsTrustedOnlyWhenNamed)
{
    HttpsSettings systemOnly = settings();
    // With only the system authorities, the test server's certificate is unknown and the transfer
    // fails.
    systemOnly.extraCaFile.clear();
    EXPECT_EQ(fetch(server->https(QStringLiteral("/plik/maly")), systemOnly).result, Result::Failed);
}

} // namespace
