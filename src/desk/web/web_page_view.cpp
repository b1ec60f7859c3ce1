#include "desk/web/web_page_view.h"

#include "desk/web/no_connection_page.h"

#include <QApplication>
#include <QMouseEvent>
#include <QWebEngineLoadingInfo>
#include <QWebEnginePage>
#include <QWebEngineSettings>

namespace {

// The engine's code for a load that gave way to another one: nothing failed.
constexpr int kPrzerwane = -3;

} // namespace

WidokStronyWeb::WidokStronyWeb(QWidget *rodzic)
    : QWebEngineView(rodzic)
{
    // No tab focus; a click gives it the keys, so that the page scrolls by them.
    setFocusPolicy(Qt::ClickFocus);
    settings()->setAttribute(QWebEngineSettings::ErrorPageEnabled, false);
    connect(page(), &QWebEnginePage::loadingChanged, this, &WidokStronyWeb::ladowanie);
}

WidokStronyWeb::~WidokStronyWeb() = default;

void WidokStronyWeb::nawiguj(const QUrl &adres)
{
    m_adres = adres;
    m_stronaZastepcza = false;
    load(adres);
}

void WidokStronyWeb::pokazBrakPolaczenia(const QUrl &adres)
{
    m_adres = adres;
    m_stronaZastepcza = true;
    // Shown under the address, so that its link tries it.
    setHtml(stronaBrakuPolaczenia(adres), adres);
}

void WidokStronyWeb::poZaladowaniu(std::function<void(bool strona)> gotowe)
{
    m_gotowe = std::move(gotowe);
}

void WidokStronyWeb::bezPrawegoPrzycisku()
{
    if (m_bezPrawegoPrzycisku)
        return;
    m_bezPrawegoPrzycisku = true;
    // The whole thread's mouse goes through here, as the inner widgets that
    // take it are the engine's and change with each page.
    qApp->installEventFilter(this);
}

bool WidokStronyWeb::eventFilter(QObject *obiekt, QEvent *zdarzenie)
{
    switch (zdarzenie->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick: {
        auto *widzet = qobject_cast<QWidget *>(obiekt);
        if (static_cast<QMouseEvent *>(zdarzenie)->button() == Qt::RightButton && widzet
            && (widzet == this || isAncestorOf(widzet)))
            return true;
        break;
    }
    default:
        break;
    }
    return QWebEngineView::eventFilter(obiekt, zdarzenie);
}

void WidokStronyWeb::ladowanie(const QWebEngineLoadingInfo &info)
{
    switch (info.status()) {
    case QWebEngineLoadingInfo::LoadSucceededStatus:
        if (m_gotowe)
            m_gotowe(!m_stronaZastepcza);
        break;
    case QWebEngineLoadingInfo::LoadFailedStatus:
        if (info.errorCode() != kPrzerwane && !m_stronaZastepcza)
            pokazBrakPolaczenia(m_adres);
        break;
    default:
        break;
    }
}
