#pragma once

#include <QHash>
#include <QMutex>
#include <QQmlAbstractUrlInterceptor>
#include <QQmlNetworkAccessManagerFactory>
#include <QString>
#include <QUrl>

// What movies may reach: the files inside the folders their players allow
// and Qt's own QML modules, and nothing on the network. The movies share one
// QML engine, which asks the sandbox about every URL it resolves (file URLs
// outside are turned into empty ones) and gets its network access from it
// (every request but an allowed file fails). The program gives every player
// the installation folder, so a movie reaches no more than it did with an
// engine of its own. The engine calls both from its loader threads, hence
// the lock.
class MovieSandbox : public QQmlAbstractUrlInterceptor, public QQmlNetworkAccessManagerFactory
{
public:
    MovieSandbox();

    // The folder a player allows its movies; an empty one withdraws it.
    void setAllowedFolder(const void *player, const QString &folder);
    bool allows(const QUrl &url) const;

    QUrl intercept(const QUrl &url, DataType type) override;
    QNetworkAccessManager *create(QObject *parent) override;

private:
    mutable QMutex m_mutex;
    QHash<const void *, QString> m_allowedFolders;
    const QString m_qtModules;
};
