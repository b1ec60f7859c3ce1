#pragma once

#include <QMutex>
#include <QQmlAbstractUrlInterceptor>
#include <QQmlNetworkAccessManagerFactory>
#include <QString>
#include <QUrl>

// What a movie may reach: the files inside one folder and Qt's own QML
// modules, and nothing on the network. The QML engine asks it about every
// URL it resolves (file URLs outside are turned into empty ones) and gets
// its network access from it (every request but an allowed file fails).
// The engine calls both from its loader threads, hence the lock.
class MovieSandbox : public QQmlAbstractUrlInterceptor, public QQmlNetworkAccessManagerFactory
{
public:
    MovieSandbox();

    void setAllowedFolder(const QString &folder);
    bool allows(const QUrl &url) const;

    QUrl intercept(const QUrl &url, DataType type) override;
    QNetworkAccessManager *create(QObject *parent) override;

private:
    mutable QMutex m_mutex;
    QString m_allowedFolder;
    const QString m_qtModules;
};
