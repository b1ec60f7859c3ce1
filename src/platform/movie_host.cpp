#include "platform/movie_host.h"

#include "platform/movie_bridge.h"
#include "platform/movie_sandbox.h"

#include <QDir>
#include <QFileInfo>
#include <QJSValue>
#include <QMetaMethod>
#include <QMouseEvent>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlProperty>
#include <QQuickItem>
#include <QQuickWidget>
#include <QVBoxLayout>
#include <QXmlStreamReader>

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
int movieFunctionIndex(const QQuickItem *root, const QString &function)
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

// Brackets movie code the main thread runs, for the watchdog.
class MovieRun
{
public:
    MovieRun(MovieWatchdog &watchdog, WatchedMovie *movie, MovieWatchdog::Run run)
        : m_watchdog(watchdog)
    {
        m_watchdog.enter(movie, run);
    }
    ~MovieRun() { m_watchdog.leave(); }
    MovieRun(const MovieRun &) = delete;
    MovieRun &operator=(const MovieRun &) = delete;

private:
    MovieWatchdog &m_watchdog;
};

QString stopText(MovieStop reason)
{
    return reason == MovieStop::TimeLimit ? QStringLiteral("its code ran on for too long")
                                          : QStringLiteral("its code took too much memory");
}

// XML cannot carry most control characters, U+FFFE, U+FFFF or a lone
// surrogate: one of them in a text would void the whole call, so it is
// dropped. A CR goes as a reference, since a reader turns a raw CR into LF.
QString escaped(const QString &value)
{
    QString text;
    text.reserve(value.size());
    for (qsizetype i = 0; i < value.size(); ++i) {
        const char16_t c = value[i].unicode();
        if (c == u'&')
            text += QStringLiteral("&amp;");
        else if (c == u'<')
            text += QStringLiteral("&lt;");
        else if (c == u'>')
            text += QStringLiteral("&gt;");
        else if (c == u'\r')
            text += QStringLiteral("&#13;");
        else if (QChar::isHighSurrogate(c) && i + 1 < value.size() && value[i + 1].isLowSurrogate())
            text += value.sliced(i++, 2);
        else if (c == u'\t' || c == u'\n' || (c >= 0x20 && !QChar::isSurrogate(c) && c != 0xFFFE && c != 0xFFFF))
            text += QChar(c);
    }
    return text;
}

} // namespace

MovieHost::MovieHost(QWidget *parent)
    : QWidget(parent)
    , m_sandbox(std::make_unique<MovieSandbox>())
    , m_watchdog(MovieWatchdog::shared())
    , m_view(new QQuickWidget(this))
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_view);
    m_view->setResizeMode(QQuickWidget::SizeRootObjectToView);
    m_view->installEventFilter(this);

    // Set before the engine loads anything: it takes both at its first load.
    QQmlEngine *engine = m_view->engine();
    m_engine = engine;
    engine->setNetworkAccessManagerFactory(m_sandbox.get());
    engine->addUrlInterceptor(m_sandbox.get());
    auto *bridge = new MovieBridge(this);
    connect(
        bridge, &MovieBridge::commandSent, this,
        [this](const QString &command, const QString &args) {
            const MovieRun run(*m_watchdog, this, MovieWatchdog::Run::Command);
            Q_EMIT OnFSCommand(command, args);
        },
        Qt::DirectConnection);
    engine->rootContext()->setContextProperty(QStringLiteral("host"), bridge);
    m_watchdog->add(this);

    setWMode(m_wmode);
}

MovieHost::~MovieHost()
{
    m_watchdog->remove(this);
    delete m_view;
}

void MovieHost::setAllowedFolder(const QString &folder)
{
    m_sandbox->setAllowedFolder(folder);
    m_hasAllowedFolder = !folder.isEmpty();
}

bool MovieHost::LoadMovie(int layer, const QString &swfPath)
{
    Q_UNUSED(layer) // one movie per host
    unload();
    m_loadError.clear();
    if (swfPath.isEmpty())
        return false;

    const QString qmlPath = qmlTwin(swfPath);
    if (!QFileInfo::exists(qmlPath))
        return refuse(qmlPath, QStringLiteral("no such file"));
    if (!m_hasAllowedFolder)
        m_sandbox->setAllowedFolder(QFileInfo(qmlPath).absolutePath());

    const QUrl url = QUrl::fromLocalFile(qmlPath);
    {
        // Compiled here so that its errors show once, in one message; the
        // view then finds it compiled.
        QQmlComponent component(m_view->engine(), url);
        if (component.isLoading())
            return refuse(qmlPath, QStringLiteral("it needs something from the network"));
        if (component.isError()) {
            QStringList errors;
            for (const QQmlError &error : component.errors())
                errors << error.toString();
            return refuse(qmlPath, errors.join(u'\n'));
        }
    }
    m_loading = true;
    {
        const MovieRun run(*m_watchdog, this, MovieWatchdog::Run::Call);
        m_view->setSource(url);
    }
    m_loading = false;
    if (!m_loadError.isEmpty())
        return false; // stopped while it loaded
    if (!m_view->rootObject()) {
        unload();
        return refuse(qmlPath, QStringLiteral("its root is not a visual item"));
    }
    m_moviePath = qmlPath;
    m_watchdog->setLoaded(this, true);
    return true;
}

void MovieHost::unload()
{
    {
        // What the old movie does as it goes is its code too.
        const MovieRun run(*m_watchdog, this, MovieWatchdog::Run::Call);
        m_view->setSource(QUrl());
    }
    m_watchdog->setLoaded(this, false);
    m_moviePath.clear();
    // The next movie starts from its file, with nothing of this one kept.
    m_view->engine()->clearComponentCache();
}

bool MovieHost::refuse(const QString &qmlPath, const QString &reason)
{
    m_loadError = reason;
    qWarning("Movie %s is not loaded: %s", qUtf8Printable(qmlPath), qUtf8Printable(reason));
    return false;
}

void MovieHost::stopMovie(MovieStop reason)
{
    qWarning("Movie %s was stopped: %s", qUtf8Printable(m_view->source().toLocalFile()),
             qUtf8Printable(stopText(reason)));
    unload();
    // What a growing movie took goes back now, not at some later collection.
    m_engine->collectGarbage();
    if (m_loading) {
        m_loadError = QStringLiteral("stopped while loading: ") + stopText(reason);
        return;
    }
    QMetaObject::invokeMethod(this, [this, reason] { Q_EMIT movieStopped(reason); }, Qt::QueuedConnection);
}

void MovieHost::Play()
{
    QQuickItem *root = m_view->rootObject();
    if (!root)
        return;
    QQmlProperty playing(root, QStringLiteral("playing"));
    if (playing.isValid()) {
        const MovieRun run(*m_watchdog, this, MovieWatchdog::Run::Call);
        playing.write(true);
    }
}

QString MovieHost::CallFunction(const QString &request)
{
    QQuickItem *root = m_view->rootObject();
    QString function;
    QStringList arguments;
    if (!root || !rozbierzZapytanie(request, function, arguments))
        return QString();
    const int index = movieFunctionIndex(root, function);
    if (index < 0)
        return QString();
    QVariant result;
    {
        const MovieRun run(*m_watchdog, this, MovieWatchdog::Run::Call);
        result = callFunction(root, index, arguments);
    }
    // undefined, null and no return value at all give no reply, nor does a
    // movie the watchdog stopped during the call
    if (!result.isValid() || result.isNull() || !m_view->rootObject())
        return QString();
    return odpowiedzWywolania(result.toString());
}

QString MovieHost::call(const QString &function, const QStringList &arguments)
{
    return trescOdpowiedzi(CallFunction(zapytanieWywolania(function, arguments)));
}

bool MovieHost::SetVariable(const QString &name, const QString &value)
{
    QQuickItem *root = m_view->rootObject();
    if (!root)
        return false;
    const QString property = name.startsWith(rootPrefix) ? name.mid(rootPrefix.size()) : name;
    const MovieRun run(*m_watchdog, this, MovieWatchdog::Run::Call);
    return QQmlProperty::write(root, property, value);
}

void MovieHost::setWMode(const QString &mode)
{
    m_wmode = mode;
    const bool transparent = mode.compare(QStringLiteral("Transparent"), Qt::CaseInsensitive) == 0;
    m_view->setAttribute(Qt::WA_AlwaysStackOnTop, transparent);
    m_view->setAttribute(Qt::WA_TranslucentBackground, transparent);
    m_view->setClearColor(transparent ? QColor(Qt::transparent) : palette().color(QPalette::Window));
}

void MovieHost::mousePressEvent(QMouseEvent *event)
{
    // A press the movie did not take ends here, as on any control: it does
    // not fall through to the window beneath.
    event->accept();
}

bool MovieHost::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_view && (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick)
        && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton)
        Q_EMIT OnClick();
    return QWidget::eventFilter(watched, event);
}

QString zapytanieWywolania(const QString &function, const QStringList &arguments)
{
    QString request = QStringLiteral("<invoke name=\"") + function + QStringLiteral("\" returntype=\"xml\"><arguments>");
    for (const QString &argument : arguments)
        request += QStringLiteral("<string>") + escaped(argument) + QStringLiteral("</string>");
    return request + QStringLiteral("</arguments></invoke>");
}

bool rozbierzZapytanie(const QString &request, QString &function, QStringList &arguments)
{
    QXmlStreamReader xml(request);
    if (!xml.readNextStartElement() || xml.name() != QLatin1String("invoke"))
        return false;
    const QString name = xml.attributes().value(QLatin1String("name")).toString();
    QStringList values;
    while (xml.readNextStartElement()) {
        if (xml.name() != QLatin1String("arguments"))
            return false;
        while (xml.readNextStartElement()) {
            if (xml.name() != QLatin1String("string"))
                return false;
            values << xml.readElementText();
        }
    }
    while (!xml.atEnd())
        xml.readNext();
    if (xml.hasError() || name.isEmpty())
        return false;
    function = name;
    arguments = values;
    return true;
}

QString odpowiedzWywolania(const QString &value)
{
    return QStringLiteral("<string>") + escaped(value) + QStringLiteral("</string>");
}

QString trescOdpowiedzi(const QString &reply)
{
    QXmlStreamReader xml(reply);
    if (!xml.readNextStartElement() || xml.name() != QLatin1String("string"))
        return QString();
    const QString text = xml.readElementText();
    return xml.hasError() ? QString() : text;
}
