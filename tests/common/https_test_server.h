#pragma once

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

// The local HTTPS server of https_test_server.py, with a test certificate
// authority made when it starts. One per test program: start() it from
// SetUpTestSuite. The test program is built with HTTPS_TEST_SERVER (the
// script) and PYTHON3 (the interpreter).
class HttpsTestServer
{
public:
    ~HttpsTestServer() { stop(); }

    // False, with the reason on the test output, when it did not come up
    // within ten seconds.
    bool start()
    {
        m_process.setProgram(QStringLiteral(PYTHON3));
        m_process.setArguments({QStringLiteral(HTTPS_TEST_SERVER), m_folder.path()});
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.start();
        if (!m_process.waitForStarted(10000) || !m_process.waitForReadyRead(10000)) {
            ADD_FAILURE() << "the test server did not start";
            return false;
        }
        m_ports = QJsonDocument::fromJson(m_process.readLine()).object();
        return !m_ports.isEmpty();
    }

    void stop()
    {
        if (m_process.state() == QProcess::NotRunning)
            return;
        m_process.closeWriteChannel();
        if (!m_process.waitForFinished(5000))
            m_process.kill();
        m_process.waitForFinished(5000);
    }

    // The test authority's certificate (PEM), trusted by the client under test.
    QString caFile() const { return m_ports.value(QStringLiteral("ca")).toString(); }
    int port(const char *name) const { return m_ports.value(QString::fromLatin1(name)).toInt(); }
    QString https(const QString &path, const char *portName = "tls") const
    {
        return QStringLiteral("https://127.0.0.1:%1%2").arg(port(portName)).arg(path);
    }
    QString http(const QString &path) const { return QStringLiteral("http://127.0.0.1:%1%2").arg(port("plain")).arg(path); }

    // What /komunikacja/kd/ answers from now on.
    void setReply(const QByteArray &bytes) const { write(m_folder.filePath(QStringLiteral("odpowiedz")), bytes); }
    // A file served under /plik/<name> and /wolno/<name>.
    void addFile(const QString &name, const QByteArray &bytes) const
    {
        write(m_folder.filePath(QStringLiteral("pliki/") + name), bytes);
    }
    // The service queries received so far, as path and query, one a line.
    QStringList queries() const
    {
        QFile log(m_folder.filePath(QStringLiteral("zapytania.log")));
        if (!log.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(log.readAll()).split(u'\n', Qt::SkipEmptyParts);
    }
    void clearQueries() const { QFile::remove(m_folder.filePath(QStringLiteral("zapytania.log"))); }

private:
    static void write(const QString &path, const QByteArray &bytes)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    QTemporaryDir m_folder;
    QProcess m_process;
    QJsonObject m_ports;
};

// A test suite whose tests share one server: starting it costs a Python
// process and a new certificate authority.
class WithHttpsTestServer : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        server = new HttpsTestServer;
        ASSERT_TRUE(server->start());
    }
    static void TearDownTestSuite()
    {
        delete server;
        server = nullptr;
    }

    static inline HttpsTestServer *server = nullptr;
};
