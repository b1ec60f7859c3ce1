#include "desk/desk_window.h"

#include "options/system_options.h"
#include "session/app_state.h"
#include "session/desk_shape.h"
#include "ui/main_window_registry.h"
#include "ui/screen_of.h"
#include "ui/skin_picture_store.h"

#include <QMouseEvent>
#include <QPainter>
#include <QScreen>

// The desk's layers. The picture of the current view has soft edges,
// shadows and holes through which the backdrop shows. A top-level window can
// be translucent only under a compositor, which an X11 desktop may lack
// (transparent pixels then show black), so the desk is not a window of its
// own: it is a child of the full-screen main window and paints the view
// picture as its background, and Qt's backing store blends the picture's
// alpha over the main window's backdrop. Its children are the controls. A
// mask made of the picture's non-transparent pixels and the rectangles of
// the visible controls passes a click on a fully transparent pixel to the
// main window; a press on the picture itself drags the desk. Without a
// backdrop (kind 0, or any kind outside 1..4) the main window shrinks to
// 1 × 1 pixel, so the desk becomes a frameless window of its own, cut by the
// same mask: its soft edges are hard there.

bool TfrmBiurko::jakoOknoWlasne() const
{
    return !jestDraperia(m_stan.opcje.typdrap);
}

void TfrmBiurko::ustawWarstwy()
{
    QWidget *glowne = oknoGlowne();
    if (!glowne || glowne == this)
        return;
    const bool wlasne = jakoOknoWlasne();
    if (wlasne == isWindow() && parentWidget() == glowne)
        return;
    const bool widoczne = !isHidden();
    const QPoint naEkranie = isWindow() ? pos() : parentWidget()->mapToGlobal(pos());
    if (wlasne) {
        setParent(glowne, Qt::Window | Qt::FramelessWindowHint);
        move(naEkranie);
    } else {
        setParent(glowne, Qt::Widget);
        move(glowne->mapFromGlobal(naEkranie));
    }
    if (widoczne)
        show();
}

void TfrmBiurko::UksztaltujBiurko()
{
    ustawWarstwy();
    ustawMaske();
}

void TfrmBiurko::PrzeksztaltujBiurko()
{
    QWidget *glowne = oknoGlowne();
    if (!glowne)
        return;
    ustawWarstwy();
    OdswiezWarstwe();
    ustawMaske();
    update();
    const QScreen *ekran = ekranOkna(glowne);
    if (pelnyEkranDlaBiurka(ekran->geometry().size(), ekran->availableGeometry(), m_stan.opcje.typdrap) && !glowne->isFullScreen())
        glowne->showFullScreen();
    glowne->activateWindow();
}

void TfrmBiurko::OdswiezWarstwe()
{
    const QString nazwa = obrazWidoku(m_stan.ekranBiurka, biezacyPoziom());
    // The store keeps no view picture: it is read again only for a new view.
    if (nazwa == m_nazwaWarstwy && !m_warstwa.isNull())
        return;
    m_nazwaWarstwy = nazwa;
    // The old view's picture goes first: two at once would be 6 MiB.
    m_warstwa = QPixmap();
    if (!m_nazwaWarstwy.isEmpty())
        m_warstwa = m_obrazki.picture(m_nazwaWarstwy);
    if (!m_regionyObrazow.contains(m_nazwaWarstwy))
        m_regionyObrazow.insert(m_nazwaWarstwy, regionNieprzezroczysty(m_warstwa.toImage()));
}

void TfrmBiurko::ustawMaske()
{
    QList<QRect> widoczne;
    for (QObject *dziecko : children()) {
        auto *kontrolka = qobject_cast<QWidget *>(dziecko);
        if (kontrolka && !kontrolka->isWindow() && !kontrolka->isHidden())
            widoczne.append(kontrolka->geometry());
    }
    setMask(regionBiurka(m_regionyObrazow.value(m_nazwaWarstwy), widoczne));
}

void TfrmBiurko::paintEvent(QPaintEvent *)
{
    if (m_warstwa.isNull())
        return;
    QPainter painter(this);
    // Enlarged evenly where the desk is drawn at more than its size.
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(0, 0, m_warstwa);
}

void TfrmBiurko::mousePressEvent(QMouseEvent *event)
{
    // Only the picture drags the desk, not a control that let the press by.
    if (event->button() == Qt::LeftButton && !childAt(event->position().toPoint())) {
        m_przeciaganie.zacznij(this, event->globalPosition().toPoint());
        event->accept();
        return;
    }
    QWidget::mousePressEvent(event);
}

void TfrmBiurko::mouseMoveEvent(QMouseEvent *event)
{
    if (m_przeciaganie.przesun(event->globalPosition().toPoint()))
        return;
    QWidget::mouseMoveEvent(event);
}

void TfrmBiurko::mouseReleaseEvent(QMouseEvent *event)
{
    m_przeciaganie.zakoncz();
    QWidget::mouseReleaseEvent(event);
}
