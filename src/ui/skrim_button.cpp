#include "ui/skrim_button.h"

#include "session/click_sound.h"
#include "ui/picture_units.h"
#include "ui/skin_picture_store.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPointer>

TSkrimButton::TSkrimButton(QWidget *parent)
    : QWidget(parent)
{
}

void TSkrimButton::setPictureEnabled(const QPixmap &picture)
{
    m_enabled = picture;
    fitSize();
}

void TSkrimButton::setPictureOver(const QPixmap &picture)
{
    m_over = picture;
}

void TSkrimButton::setPictureDown(const QPixmap &picture)
{
    m_down = picture;
}

void TSkrimButton::setPictureDisabled(const QPixmap &picture)
{
    m_disabled = picture;
}

void TSkrimButton::setPictures(const TfrmPictures &store, const QString &baseName)
{
    setPictureEnabled(store.picture(baseName));
    setPictureOver(store.picture(baseName + QStringLiteral("Over")));
    setPictureDown(store.picture(baseName + QStringLiteral("Down")));
    setPictureDisabled(store.picture(baseName + QStringLiteral("Disabled")));
}

void TSkrimButton::setEnabledState(bool enabled)
{
    QWidget::setEnabled(enabled);
    display(enabled ? m_enabled : m_disabled);
}

void TSkrimButton::setAutoSize(bool autoSize)
{
    m_autoSize = autoSize;
    fitSize();
}

void TSkrimButton::paintEvent(QPaintEvent *)
{
    if (m_shown.isNull())
        return;
    QPainter painter(this);
    // Enlarged evenly where the desk is drawn at more than its size.
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(0, 0, m_shown);
}

void TSkrimButton::enterEvent(QEnterEvent *event)
{
    QWidget::enterEvent(event);
    if (isEnabled())
        display(m_over);
}

void TSkrimButton::leaveEvent(QEvent *event)
{
    QWidget::leaveEvent(event);
    if (isEnabled())
        display(m_enabled);
}

// Disabled by any means (setEnabled, a disabled parent), the button shows
// its disabled picture, so that it never looks clickable while it is not.
void TSkrimButton::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::EnabledChange)
        display(isEnabled() ? m_enabled : m_disabled);
}

void TSkrimButton::mousePressEvent(QMouseEvent *event)
{
    QWidget::mousePressEvent(event);
    if (!isEnabled())
        return;
    if (event->button() == Qt::LeftButton)
        m_pressed = true;
    display(m_down);
}

void TSkrimButton::mouseReleaseEvent(QMouseEvent *event)
{
    QWidget::mouseReleaseEvent(event);
    if (!isEnabled())
        return;
    const bool click = m_pressed && event->button() == Qt::LeftButton
                       && rect().contains(event->position().toPoint());
    if (event->button() == Qt::LeftButton)
        m_pressed = false;
    if (click) {
        // a click handler may close the window that owns the button
        const QPointer<TSkrimButton> alive(this);
        this->click();
        if (!alive)
            return;
    }
    // The click may have disabled the button (a level chosen, a game
    // started): it must not go on looking clickable.
    display(isEnabled() ? m_over : m_disabled);
}

void TSkrimButton::click()
{
    if (m_clickSound)
        GrajKlikniecie();
    Q_EMIT clicked();
}

void TSkrimButton::display(const QPixmap &picture)
{
    m_shown = picture;
    update();
}

void TSkrimButton::fitSize()
{
    if (m_autoSize && !m_enabled.isNull())
        resize(unitSize(m_enabled));
}
