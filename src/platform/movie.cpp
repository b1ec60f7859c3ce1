#include "platform/movie.h"

#include "platform/movie_bridge.h"
#include "platform/movie_engine.h"
#include "platform/movie_sandbox.h"

#include <QDir>
#include <QFileInfo>
#include <QJSValue>
#include <QMetaMethod>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlProperty>
#include <QQuickItem>

#include <utility>
#include <vector>

namespace {

const QString rootPrefix = QStringLiteral("_root.");

// The program names movies by their .swf path; the movie is the .qml beside it.
QString qmlTwin(const QString &swfPath)
{
    const QFileInfo swf(swfPath);
    return swf.dir().filePath(swf.completeBaseName() + QStringLiteral(".qml"));
}

// Only functions the movie itself declares may be called: a request must
// never reach what every item has (deleteLater, grabToImage, …). QML names
// begin with a small letter, so a call named with a capital ("SetTyp")
// reaches the function with a small first letter ("setTyp").
int movieFunctionIndex(const QObject *root, const QString &function)
{
    const QMetaObject *meta = root->metaObject();
    QByteArray name = function.toUtf8();
    if (!name.isEmpty())
        name[0] = char(QChar::toLower(uint(uchar(name[0]))));
    for (int index = meta->methodCount() - 1; index >= QQuickItem::staticMetaObject.methodCount(); --index) {
        const QMetaMethod method = meta->method(index);
        if (method.methodType() != QMetaMethod::Signal && method.access() == QMetaMethod::Public
            && method.name() == name)
            return index;
    }
    return -1;
}

// Missing arguments arrive as undefined and extra ones are dropped, so a
// movie declares only the parameters it uses. The direct meta-call is what
// invokeMethod does with Qt::DirectConnection, without its limit of ten
// arguments (the options panel's "create_opcja" takes thirteen).
QVariant callFunction(QObject *root, int index, const QStringList &arguments)
{
    const QMetaMethod method = root->metaObject()->method(index);
    std::vector<QVariant> values(method.parameterCount());
    std::vector<void *> argv(values.size() + 1, nullptr);
    for (size_t i = 0; i < values.size(); ++i) {
        if (i < size_t(arguments.size()))
            values[i] = arguments[qsizetype(i)];
        const QMetaType type = method.parameterMetaType(int(i));
        if (type == QMetaType::fromType<QVariant>()) {
            argv[i + 1] = &values[i];
        } else {
            values[i].convert(type);
            argv[i + 1] = values[i].data();
        }
    }
    QVariant result;
    const QMetaType returnType = method.returnMetaType();
    if (returnType == QMetaType::fromType<QVariant>())
        argv[0] = &result;
    else if (returnType.isValid() && returnType.id() != QMetaType::Void) {
        result = QVariant(returnType);
        argv[0] = result.data();
    }
    QMetaObject::metacall(root, QMetaObject::InvokeMetaMethod, index, argv.data());
    if (result.metaType() == QMetaType::fromType<QJSValue>())
        result = result.value<QJSValue>().toVariant();
    return result;
}

// Brackets movie code the main thread runs, for the watchdog. A movie found
// stuck and waiting to be stopped is not run at all.
class MovieRun
{
public:
    MovieRun(MovieWatchdog &watchdog, WatchedMovie *movie, MovieWatchdog::Run run)
        : m_watchdog(watchdog)
        , m_allowed(watchdog.enter(movie, run))
    {
    }
    ~MovieRun() { m_watchdog.leave(); }
    MovieRun(const MovieRun &) = delete;
    MovieRun &operator=(const MovieRun &) = delete;

    bool allowed() const { return m_allowed; }

private:
    MovieWatchdog &m_watchdog;
    const bool m_allowed;
};

QString stopText(MovieStop reason)
{
    return reason == MovieStop::TimeLimit ? QStringLiteral("its code ran on for too long")
                                          : QStringLiteral("its code took too much memory");
}

} // namespace

Movie::Movie(QObject *parent)
    : QObject(parent)
    , m_engine(MovieEngine::shared())
    , m_watchdog(MovieWatchdog::shared())
    , m_bridge(new MovieBridge(this))
{
    connect(
        m_bridge, &MovieBridge::commandSent, this,
        [this](const QString &command, const QString &args) {
            const MovieRun run(*m_watchdog, this, MovieWatchdog::Run::Command);
            Q_EMIT OnFSCommand(command, args);
        },
        Qt::DirectConnection);
    m_watchdog->add(this);
}

Movie::~Movie()
{
    unload();
    m_watchdog->remove(this);
    m_engine->sandbox().setAllowedFolder(this, QString());
}

void Movie::setAllowedFolder(const QString &folder)
{
    m_engine->sandbox().setAllowedFolder(this, folder);
    m_hasAllowedFolder = !folder.isEmpty();
}

QQuickItem *Movie::rootItem() const
{
    return qobject_cast<QQuickItem *>(m_root.data());
}

void Movie::addEventTarget(QObject *target)
{
    m_watchdog->setEventOwner(target, this);
}

bool Movie::LoadMovie(int layer, const QString &swfPath)
{
    Q_UNUSED(layer) // one movie per player
    unload();
    m_loadError.clear();
    if (swfPath.isEmpty())
        return false;

    const QString qmlPath = qmlTwin(swfPath);
    if (!QFileInfo::exists(qmlPath))
        return refuse(qmlPath, QStringLiteral("no such file"));
    if (!m_hasAllowedFolder)
        m_engine->sandbox().setAllowedFolder(this, QFileInfo(qmlPath).absolutePath());

    // Compiled first, so that its errors show once, in one message.
    QQmlEngine *engine = m_engine->engine();
    m_component = std::make_unique<QQmlComponent>(engine, QUrl::fromLocalFile(qmlPath), QQmlComponent::PreferSynchronous);
    const auto errorsOf = [](const QQmlComponent &component) {
        QStringList errors;
        for (const QQmlError &error : component.errors())
            errors << error.toString();
        return errors.join(u'\n');
    };
    if (m_component->isLoading()) {
        m_component.reset();
        return refuse(qmlPath, QStringLiteral("it needs something from the network"));
    }
    if (m_component->isError()) {
        const QString errors = errorsOf(*m_component);
        m_component.reset();
        return refuse(qmlPath, errors);
    }
    m_context = new QQmlContext(engine->rootContext(), this);
    m_context->setContextProperty(QStringLiteral("host"), m_bridge);
    m_watchdog->setEventOwner(m_context, this);
    m_watchdog->setLoaded(this, true);
    m_loading = true;
    {
        const MovieRun run(*m_watchdog, this, MovieWatchdog::Run::Call);
        m_root = m_component->create(m_context);
    }
    m_loading = false;
    if (!m_loadError.isEmpty())
        return false; // stopped while it loaded
    if (!m_root) {
        const QString errors = errorsOf(*m_component);
        unload();
        return refuse(qmlPath, errors);
    }
    if (!rootItem()) {
        unload();
        return refuse(qmlPath, QStringLiteral("its root is not a visual item"));
    }
    m_moviePath = qmlPath;
    Q_EMIT loaded(rootItem());
    return true;
}

void Movie::unload()
{
    if (!m_context)
        return;
    QQmlContext *context = std::exchange(m_context, nullptr);
    {
        // What the old movie does as it goes is its code too.
        const MovieRun run(*m_watchdog, this, MovieWatchdog::Run::Call);
        delete m_root.data();
    }
    m_watchdog->setLoaded(this, false);
    m_watchdog->setEventOwner(context, nullptr);
    delete context;
    m_component.reset();
    m_moviePath.clear();
    // The next movie starts from its files, with nothing of this one kept.
    m_engine->forgetCompiledFiles();
}

bool Movie::refuse(const QString &qmlPath, const QString &reason)
{
    m_loadError = reason;
    qWarning("Movie %s is not loaded: %s", qUtf8Printable(qmlPath), qUtf8Printable(reason));
    return false;
}

QJSEngine *Movie::movieEngine() const
{
    return m_engine->engine();
}

void Movie::stopMovie(MovieStop reason)
{
    const QString path = m_component ? m_component->url().toLocalFile() : m_moviePath;
    qWarning("Movie %s was stopped: %s", qUtf8Printable(path), qUtf8Printable(stopText(reason)));
    unload();
    // What a growing movie took goes back now, not at some later collection.
    m_engine->engine()->collectGarbage();
    if (m_loading) {
        m_loadError = QStringLiteral("stopped while loading: ") + stopText(reason);
        return;
    }
    QMetaObject::invokeMethod(this, [this, reason] { Q_EMIT movieStopped(reason); }, Qt::QueuedConnection);
}

void Movie::Play()
{
    const MovieRun run(*m_watchdog, this, MovieWatchdog::Run::Call);
    if (!run.allowed() || !m_root)
        return;
    QQmlProperty playing(m_root, QStringLiteral("playing"));
    if (playing.isValid())
        playing.write(true);
}

QString Movie::CallFunction(const QString &request)
{
    QString function;
    QStringList arguments;
    if (!m_root || !rozbierzZapytanie(request, function, arguments))
        return QString();
    const int index = movieFunctionIndex(m_root, function);
    if (index < 0)
        return QString();
    QVariant result;
    {
        const MovieRun run(*m_watchdog, this, MovieWatchdog::Run::Call);
        // The watchdog may stop a movie as the call begins: look again.
        if (!run.allowed() || !m_root)
            return QString();
        result = callFunction(m_root, index, arguments);
    }
    // undefined, null and no return value at all give no reply, nor does a
    // movie the watchdog stopped during the call
    if (!result.isValid() || result.isNull() || !m_root)
        return QString();
    return odpowiedzWywolania(result.toString());
}

QString Movie::call(const QString &function, const QStringList &arguments)
{
    return trescOdpowiedzi(CallFunction(zapytanieWywolania(function, arguments)));
}

bool Movie::SetVariable(const QString &name, const QString &value)
{
    const MovieRun run(*m_watchdog, this, MovieWatchdog::Run::Call);
    if (!run.allowed() || !m_root)
        return false;
    const QString property = name.startsWith(rootPrefix) ? name.mid(rootPrefix.size()) : name;
    return QQmlProperty::write(m_root, property, value);
}
