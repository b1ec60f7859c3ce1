#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QTimer>
#include <QUrl>

#include <memory>

class QNetworkAccessManager;
class QNetworkReply;

// How the program talks to its service: only "https:" addresses, never a
// redirect that leaves HTTPS, and every transfer ends by itself.
struct HttpsSettings
{
    // A PEM file of certificate authorities trusted besides the system's
    // (a school's own mirror); empty for none.
    QString extraCaFile;
    QByteArray userAgent;
    // Until the secure connection stands.
    int connectTimeoutMs = 5000;
    // The whole transfer; 0 for none (a download may take long, but never
    // stalls: see stallTimeoutMs).
    int wholeTimeoutMs = 15000;
    // The longest wait for the next bytes once connected.
    int stallTimeoutMs = 15000;
};

// One GET. The body arrives through bytesArrived as it comes; finished is
// emitted once, after which result() tells how it ended.
class HttpsTransfer : public QObject
{
    Q_OBJECT

public:
    enum class Result {
        Running,
        Received,        // a response came whole (any status; see status())
        NotHttps,        // the address or a redirect left HTTPS: nothing was fetched from it
        TimedOut,
        TooLarge,        // the body passes the limit
        Failed,          // no connection, a refused certificate, a cut-off body
        Aborted,         // abort() was called
    };

    ~HttpsTransfer() override;

    Result result() const { return m_result; }
    // The HTTP status of the last response, 0 when none arrived.
    int status() const { return m_status; }
    qint64 bytesReceived() const { return m_received; }

    // Stops the transfer; finished follows at once.
    void abort();

Q_SIGNALS:
    void bytesArrived(const QByteArray &bytes);
    void finished();

private:
    friend class HttpsClient;
    HttpsTransfer(QNetworkReply *reply, const HttpsSettings &settings, qint64 sizeLimit);
    HttpsTransfer(Result refusal); // ends at the next turn of the event loop

    void onRedirected(const QUrl &target);
    void onReadyRead();
    void onReplyFinished();
    void end(Result result);
    void restartStallTimer();

    QNetworkReply *m_reply = nullptr;
    qint64 m_sizeLimit = 0;
    qint64 m_received = 0;
    int m_status = 0;
    Result m_result = Result::Running;
    QTimer m_connectTimer;
    QTimer m_wholeTimer;
    QTimer m_stallTimer;
};

// Starts the GETs of one part of the program; all its transfers share the
// settings. The system's proxy settings are used.
class HttpsClient
{
public:
    explicit HttpsClient(HttpsSettings settings);
    ~HttpsClient();

    // Starts a GET of the address whose body may hold at most sizeLimit
    // bytes. An address that is not "https:" is refused without a
    // connection (the transfer still ends through finished).
    std::unique_ptr<HttpsTransfer> get(const QUrl &url, qint64 sizeLimit);

private:
    HttpsSettings m_settings;
    std::unique_ptr<QNetworkAccessManager> m_manager;
};
