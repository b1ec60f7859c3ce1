/*
 * HttpsClient makes each GET through one shared network manager, with the system's proxies, a TLS
 * setup made per request and redirects held until approved. It hands each reply to an
 * HttpsTransfer, which watches the reply's signals and three single-shot timers. A timer, a
 * refused redirect, a size check, abort() and the reply's end all go through end(), which keeps
 * only the first result, lets go of the reply and emits finished once.
 */
#include "platform/https_client.h"

#include <QNetworkAccessManager>
#include <QNetworkProxyFactory>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSslCertificate>
#include <QSslConfiguration>

namespace {

constexpr int kMostRedirects = 5;

bool isHttps(const QUrl &url)
{
    return url.isValid() && url.scheme() == QLatin1String("https") && !url.host().isEmpty();
}

// Asks the system for every address, so that a proxy set for the session
// (or an exception for the local network) holds for our transfers too.
class SystemProxies : public QNetworkProxyFactory
{
public:
    QList<QNetworkProxy> queryProxy(const QNetworkProxyQuery &query) override
    {
        return systemProxyForQuery(query);
    }
};

// The HTTP status errors: the response arrived, only its status says no.
bool isStatusError(QNetworkReply::NetworkError error)
{
    const int code = int(error);
    // Qt numbers the error codes for 4xx statuses from 201 to 299 and for 5xx statuses from 401 to
    // 499; the protocol errors between them are not counted.
    return (code >= 201 && code < 300) || (code >= 401 && code < 500);
}

} // namespace

HttpsTransfer::HttpsTransfer(QNetworkReply *reply, const HttpsSettings &settings, qint64 sizeLimit)
    : m_reply(reply)
    , m_sizeLimit(sizeLimit)
{
    for (QTimer *timer : {&m_connectTimer, &m_wholeTimer, &m_stallTimer})
        timer->setSingleShot(true);
    connect(&m_connectTimer, &QTimer::timeout, this, [this] { end(Result::TimedOut); });
    connect(&m_wholeTimer, &QTimer::timeout, this, [this] { end(Result::TimedOut); });
    connect(&m_stallTimer, &QTimer::timeout, this, [this] { end(Result::TimedOut); });
    m_connectTimer.start(settings.connectTimeoutMs);
    if (settings.wholeTimeoutMs > 0)
        m_wholeTimer.start(settings.wholeTimeoutMs);
    m_stallTimer.setInterval(settings.stallTimeoutMs);
    m_stallTimer.start();

    // Any sign of a standing connection ends the connect wait.
    const auto connected = [this] {
        m_connectTimer.stop();
        restartStallTimer();
    };
    connect(reply, &QNetworkReply::encrypted, this, connected);
    connect(reply, &QNetworkReply::requestSent, this, connected);
    connect(reply, &QNetworkReply::metaDataChanged, this, [this, connected] {
        connected();
        m_status = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        const QVariant length = m_reply->header(QNetworkRequest::ContentLengthHeader);
        // An announced length over the limit ends the transfer on the headers alone, before any
        // body byte is passed on.
        if (length.isValid() && length.toLongLong() > m_sizeLimit)
            end(Result::TooLarge);
    });
    connect(reply, &QNetworkReply::redirected, this, &HttpsTransfer::onRedirected);
    connect(reply, &QNetworkReply::readyRead, this, &HttpsTransfer::onReadyRead);
    connect(reply, &QNetworkReply::finished, this, &HttpsTransfer::onReplyFinished);
}

HttpsTransfer::HttpsTransfer(Result refusal)
{
    // Deferred to the event loop so the caller can connect to finished first; a signal emitted
    // here would reach no one.
    QTimer::singleShot(0, this, [this, refusal] { end(refusal); });
}

HttpsTransfer::~HttpsTransfer()
{
    if (m_reply) {
        // Disconnected first, so the signals that abort() may raise do not reach this object while
        // it is being destroyed.
        m_reply->disconnect(this);
        m_reply->abort();
        m_reply->deleteLater();
    }
}

void HttpsTransfer::abort()
{
    end(Result::Aborted);
}

void HttpsTransfer::restartStallTimer()
{
    if (m_result == Result::Running)
        m_stallTimer.start();
}

void HttpsTransfer::onRedirected(const QUrl &target)
{
    if (!isHttps(target)) {
        end(Result::NotHttps);
        return;
    }
    // Under the user-verified redirect policy the reply waits for this signal; without it the
    // redirect is not followed, and end() above aborts the reply.
    Q_EMIT m_reply->redirectAllowed();
}

void HttpsTransfer::onReadyRead()
{
    if (m_result != Result::Running)
        return;
    m_connectTimer.stop();
    const QByteArray bytes = m_reply->readAll();
    m_received += bytes.size();
    // Checked on the running total before emitting: with a limit of 1000, 800 bytes already
    // received and a 300-byte chunk, the total of 1100 ends the transfer and the chunk is never
    // passed on.
    if (m_received > m_sizeLimit) {
        end(Result::TooLarge);
        return;
    }
    restartStallTimer();
    if (!bytes.isEmpty())
        Q_EMIT bytesArrived(bytes);
}

void HttpsTransfer::onReplyFinished()
{
    if (m_result != Result::Running)
        return;
    // Drains the bytes that came with the finish; that read may itself end the transfer as too
    // large.
    onReadyRead();
    if (m_result != Result::Running)
        return;
    const QNetworkReply::NetworkError error = m_reply->error();
    const bool responded = m_status > 0 && (error == QNetworkReply::NoError || isStatusError(error));
    // A connection closed before the announced length is a cut-off body,
    // even when the network layer reports no error.
    const QVariant length = m_reply->header(QNetworkRequest::ContentLengthHeader);
    // With no Content-Length, any length counts as whole; with 5000 announced and 4000 received,
    // the result is Failed.
    const bool whole = !length.isValid() || m_received == length.toLongLong();
    end(responded && whole ? Result::Received : Result::Failed);
}

void HttpsTransfer::end(Result result)
{
    if (m_result != Result::Running)
        return;
    m_result = result;
    m_connectTimer.stop();
    m_wholeTimer.stop();
    m_stallTimer.stop();
    if (m_reply) {
        m_reply->disconnect(this);
        if (m_reply->isRunning())
            m_reply->abort();
        // deleteLater is used because end() may be running inside one of the reply's own signals;
        // setting the pointer to null keeps the destructor from touching the reply again.
        m_reply->deleteLater();
        m_reply = nullptr;
    }
    Q_EMIT finished();
}

HttpsClient::HttpsClient(HttpsSettings settings)
    : m_settings(std::move(settings))
    , m_manager(std::make_unique<QNetworkAccessManager>())
{
    m_manager->setProxyFactory(new SystemProxies);
    m_manager->setRedirectPolicy(QNetworkRequest::UserVerifiedRedirectPolicy);
}

HttpsClient::~HttpsClient() = default;

std::unique_ptr<HttpsTransfer> HttpsClient::get(const QUrl &url, qint64 sizeLimit)
{
    if (!isHttps(url))
        return std::unique_ptr<HttpsTransfer>(new HttpsTransfer(HttpsTransfer::Result::NotHttps));

    QNetworkRequest request(url);
    request.setMaximumRedirectsAllowed(kMostRedirects);
    // The body is taken as sent, so that its length can be checked against
    // the announced one.
    request.setRawHeader("Accept-Encoding", "identity");
    if (!m_settings.userAgent.isEmpty())
        request.setHeader(QNetworkRequest::UserAgentHeader, m_settings.userAgent);
    // A fresh copy of the defaults is made for each request; an unreadable CA file adds no
    // certificates and leaves the system's as they are.
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    if (!m_settings.extraCaFile.isEmpty())
        tls.addCaCertificates(QSslCertificate::fromPath(m_settings.extraCaFile, QSsl::Pem));
    request.setSslConfiguration(tls);
    return std::unique_ptr<HttpsTransfer>(new HttpsTransfer(m_manager->get(request), m_settings, sizeLimit));
}
