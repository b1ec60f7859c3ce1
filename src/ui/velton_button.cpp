/*
 * A picture button that paints its disabled, hovered or normal picture centred in its area. A left
 * press released inside it, or an Enter or Escape shortcut, becomes click(). click() plays the
 * click sound and emits clicked(). If the button still exists and its result is non-zero, it then
 * ends its QDialog. Each picture setter and setAutoSize go through pictureChanged, which resizes
 * and repaints. A dropdown menu holding an action replaces the click on release.
 */
#include "ui/velton_button.h"

#include "session/click_sound.h"
#include "ui/grey_picture.h"
#include "ui/picture_units.h"

#include <QDialog>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QShortcut>

TVeltonButton::TVeltonButton(QWidget *parent)
    : QWidget(parent)
{
    setFocusPolicy(Qt::StrongFocus);
}

void TVeltonButton::setPictureOff(const QPixmap &picture)
{
    m_off = picture;
    pictureChanged();
}

void TVeltonButton::setPictureOn(const QPixmap &picture)
{
    m_on = picture;
    pictureChanged();
}

void TVeltonButton::setPictureDisabled(const QPixmap &picture)
{
    m_disabled = picture;
    pictureChanged();
}

void TVeltonButton::setDropdownMenu(QMenu *menu)
{
    m_menu = menu;
}

void TVeltonButton::setDefault(bool on)
{
    m_default = on;
    // Old shortcuts are deleted first, so a repeated setDefault(true) leaves one Return and one
    // keypad Enter shortcut, not two that would each click.
    qDeleteAll(m_defaultKeys);
    m_defaultKeys.clear();
    if (on)
        m_defaultKeys = {keyShortcut(Qt::Key_Return), keyShortcut(Qt::Key_Enter)};
}

void TVeltonButton::setCancel(bool on)
{
    m_cancel = on;
    delete m_cancelKey;
    m_cancelKey = on ? keyShortcut(Qt::Key_Escape) : nullptr;
}

void TVeltonButton::setAutoSize(bool autoSize)
{
    m_autoSize = autoSize;
    pictureChanged();
}

QPixmap TVeltonButton::currentPicture() const
{
    // Without a disabled picture the off picture is greyed; while hovered an empty m_on gives a
    // null picture, which paintEvent skips.
    if (!isEnabled())
        return m_disabled.isNull() ? greyPicture(m_off) : m_disabled;
    if (m_hover)
        return m_on;
    return m_off.isNull() ? blankPicture() : m_off;
}

void TVeltonButton::click()
{
    // A clicked() handler may delete the button; the guard stops m_modalResult from being read
    // afterwards.
    const QPointer<TVeltonButton> alive(this);
    GrajKlikniecie();
    Q_EMIT clicked();
    if (!alive || m_modalResult == 0)
        return;
    // The result takes effect after the handler, as a dialog's modal loop
    // only looks at it once the click has been handled.
    if (auto *dialog = qobject_cast<QDialog *>(window()))
        dialog->done(m_modalResult);
}

void TVeltonButton::paintEvent(QPaintEvent *)
{
    const QPixmap picture = currentPicture();
    if (picture.isNull())
        return;
    QPainter painter(this);
    // Centred by unit size: a 100×40 button with an 80×20 picture draws it at (10, 10).
    const QSize units = unitSize(picture);
    painter.drawPixmap((width() - units.width()) / 2, (height() - units.height()) / 2, picture);
}

void TVeltonButton::enterEvent(QEnterEvent *event)
{
    QWidget::enterEvent(event);
    m_hover = true;
    update();
}

void TVeltonButton::leaveEvent(QEvent *event)
{
    QWidget::leaveEvent(event);
    m_hover = false;
    update();
}

void TVeltonButton::mousePressEvent(QMouseEvent *event)
{
    QWidget::mousePressEvent(event);
    if (event->button() == Qt::LeftButton)
        m_pressed = true;
}

void TVeltonButton::mouseReleaseEvent(QMouseEvent *event)
{
    // The release of any mouse button opens the menu at the bottom-left corner and never clicks;
    // clearing m_pressed keeps that press from counting on a later release.
    if (m_menu && !m_menu->actions().isEmpty()) {
        m_pressed = false;
        m_menu->popup(mapToGlobal(QPoint(0, height())));
        return;
    }
    QWidget::mouseReleaseEvent(event);
    if (event->button() != Qt::LeftButton)
        return;
    // A release outside the rectangle, or one without a left press here first, does not click.
    const bool wasPressed = m_pressed;
    m_pressed = false;
    if (wasPressed && rect().contains(event->position().toPoint()))
        click();
}

void TVeltonButton::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::EnabledChange)
        update();
}

void TVeltonButton::pictureChanged()
{
    if (m_autoSize && !m_off.isNull())
        resize(unitSize(m_off));
    update();
}

QPixmap TVeltonButton::blankPicture() const
{
    QPixmap blank(size());
    // A zero-size button gives a null pixmap, which paintEvent draws as nothing.
    if (blank.isNull())
        return blank;
    blank.fill(Qt::white);
    QPainter painter(&blank);
    painter.setPen(QPen(Qt::black, 1, Qt::DotLine));
    // Shrinking by one keeps the 1-pixel right and bottom lines inside the pixmap.
    painter.drawRect(blank.rect().adjusted(0, 0, -1, -1));
    return blank;
}

// A window-wide key that clicks the button; Qt only lets it act while the
// button is visible and enabled, that is, while it could take the focus.
QShortcut *TVeltonButton::keyShortcut(const QKeySequence &key)
{
    auto *shortcut = new QShortcut(key, this);
    shortcut->setContext(Qt::WindowShortcut);
    connect(shortcut, &QShortcut::activated, this, &TVeltonButton::click);
    return shortcut;
}
