#pragma once

#include <QList>
#include <QMenu>
#include <QPixmap>
#include <QPointer>
#include <QWidget>

class QKeySequence;
class QShortcut;

// A two-state picture button (normal and mouse over) that can close its
// dialog with a result, answer Enter or Escape, or drop down a menu.
class TVeltonButton : public QWidget
{
    Q_OBJECT

public:
    explicit TVeltonButton(QWidget *parent = nullptr);

    QPixmap pictureOff() const { return m_off; }
    QPixmap pictureOn() const { return m_on; }
    QPixmap pictureDisabled() const { return m_disabled; }
    void setPictureOff(const QPixmap &picture);
    void setPictureOn(const QPixmap &picture);
    void setPictureDisabled(const QPixmap &picture);

    // Shown instead of a click, under the button, when it holds an item.
    QMenu *dropdownMenu() const { return m_menu; }
    void setDropdownMenu(QMenu *menu);

    // A click on a button with a non-zero result ends its dialog with it.
    int modalResult() const { return m_modalResult; }
    void setModalResult(int result) { m_modalResult = result; }

    // Enter clicks a Default button, Escape a Cancel button, in its window.
    bool isDefault() const { return m_default; }
    void setDefault(bool on);
    bool isCancel() const { return m_cancel; }
    void setCancel(bool on);

    // With AutoSize (on by default) the size follows PictureOff.
    bool autoSize() const { return m_autoSize; }
    void setAutoSize(bool autoSize);

    bool isHovered() const { return m_hover; }

    // The picture painted for the current state, before centring.
    QPixmap currentPicture() const;

    // Plays the click sound, emits clicked() and ends the dialog with
    // ModalResult when it is not zero.
    void click();

Q_SIGNALS:
    void clicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void pictureChanged();
    QPixmap blankPicture() const;
    QShortcut *keyShortcut(const QKeySequence &key);

    QPixmap m_off;
    QPixmap m_on;
    QPixmap m_disabled;
    QPointer<QMenu> m_menu;
    int m_modalResult = 0;
    bool m_default = false;
    bool m_cancel = false;
    bool m_autoSize = true;
    bool m_hover = false;
    bool m_pressed = false;
    QList<QShortcut *> m_defaultKeys;
    QShortcut *m_cancelKey = nullptr;
};
