/*
 * Decides which URLs the movies' QML engine may load: qrc resources, and local files whose
 * resolved path lies inside the allowed folder or Qt's QML module folder. intercept turns a local
 * URL that fails this test into an empty one. create hands out a network manager that redirects
 * any other refused request to a scheme nothing serves.
 */
#include "platform/movie_sandbox.h"

#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QMutexLocker>
#include <QNetworkAccessManager>
#include <QNetworkRequest>

namespace {

// Links resolved, so that a link inside the folder cannot lead out of it.
QString realPath(const QString &path)
{
    const QFileInfo info(path);
    const QString canonical = info.canonicalFilePath();
    // canonicalFilePath is empty for a path that does not exist, so the cleaned absolute path is
    // used instead. Cleaning still removes ".." steps.
    return canonical.isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) : canonical;
}

bool isInside(const QString &path, const QString &folder)
{
    // Matching on the folder plus '/' keeps /opt/app from admitting /opt/application. An empty
    // folder admits nothing.
    return !folder.isEmpty() && (path == folder || path.startsWith(folder + u'/'));
}

class RefusingNetworkAccessManager : public QNetworkAccessManager
{
public:
    RefusingNetworkAccessManager(const MovieSandbox &sandbox, QObject *parent)
        : QNetworkAccessManager(parent), m_sandbox(sandbox)
    {
    }

protected:
    QNetworkReply *createRequest(Operation operation, const QNetworkRequest &request, QIODevice *data) override
    {
        if (m_sandbox.allows(request.url()))
            return QNetworkAccessManager::createRequest(operation, request, data);
        // No manager serves this scheme: the reply fails at once and nothing
        // leaves the machine.
        QNetworkRequest refused(request);
        refused.setUrl(QUrl(QStringLiteral("refused:")));
        return QNetworkAccessManager::createRequest(operation, refused, data);
    }

private:
    const MovieSandbox &m_sandbox;
};

} // namespace

MovieSandbox::MovieSandbox()
    : m_qtModules(realPath(QLibraryInfo::path(QLibraryInfo::QmlImportsPath)))
{
}

void MovieSandbox::setAllowedFolder(const QString &folder)
{
    const QMutexLocker lock(&m_mutex);
    // Resolved here so that allows compares resolved paths with resolved paths. An empty folder
    // clears it, leaving only qrc and Qt's modules allowed.
    m_allowedFolder = folder.isEmpty() ? QString() : realPath(folder);
}

bool MovieSandbox::allows(const QUrl &url) const
{
    if (url.scheme() == u"qrc")
        return true;
    if (!url.isLocalFile())
        return false;
    const QString path = realPath(url.toLocalFile());
    const QMutexLocker lock(&m_mutex);
    return isInside(path, m_allowedFolder) || isInside(path, m_qtModules);
}

QUrl MovieSandbox::intercept(const QUrl &url, DataType)
{
    // Other schemes go on to the network access, which refuses them.
    if (url.isLocalFile() && !allows(url))
        return QUrl();
    return url;
}

QNetworkAccessManager *MovieSandbox::create(QObject *parent)
{
    return new RefusingNetworkAccessManager(*this, parent);
}
