#include "platform/movie_host.h"

#include "platform/movie_engine.h"

#include <QMouseEvent>
#include <QQuickItem>
#include <QQuickWidget>
#include <QVBoxLayout>

MovieHost::MovieHost(QWidget *parent)
    : QWidget(parent)
    , m_engine(MovieEngine::shared())
    , m_movie(std::make_unique<Movie>())
    , m_view(new QQuickWidget(m_engine->engine(), this))
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_view);
    m_view->setResizeMode(QQuickWidget::SizeRootObjectToView);
    m_view->installEventFilter(this);
    m_movie->addEventTarget(m_view);
    m_movie->addEventTarget(m_view->quickWindow());

    connect(m_movie.get(), &Movie::OnFSCommand, this, &MovieHost::OnFSCommand, Qt::DirectConnection);
    connect(m_movie.get(), &Movie::movieStopped, this, &MovieHost::movieStopped);
    connect(m_movie.get(), &Movie::loaded, this, &MovieHost::showRoot);
    setWMode(m_wmode);
}

MovieHost::~MovieHost()
{
    m_movie.reset();
    delete m_view;
}

void MovieHost::showRoot(QQuickItem *root)
{
    // The movie keeps the item and the component; the view only shows it.
    m_view->setContent(QUrl::fromLocalFile(m_movie->moviePath()), nullptr, root);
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
