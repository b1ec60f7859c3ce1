#pragma once

#include <QPixmap>
#include <QString>
#include <QWidget>

class TfrmPictures;

// A picture that can be clicked, with one picture per state: enabled,
// mouse over, pressed and disabled. Setting a picture does not change what
// is shown until the next state event (enter, leave, press, release, or a
// call of setEnabledState).
class TSkrimButton : public QWidget
{
    Q_OBJECT

public:
    explicit TSkrimButton(QWidget *parent = nullptr);

    QPixmap pictureEnabled() const { return m_enabled; }
    QPixmap pictureOver() const { return m_over; }
    QPixmap pictureDown() const { return m_down; }
    QPixmap pictureDisabled() const { return m_disabled; }
    void setPictureEnabled(const QPixmap &picture);
    void setPictureOver(const QPixmap &picture);
    void setPictureDown(const QPixmap &picture);
    void setPictureDisabled(const QPixmap &picture);

    // Takes baseName, baseName + "Over", + "Down", + "Disabled" from the
    // store; a picture the store lacks becomes empty.
    void setPictures(const TfrmPictures &store, const QString &baseName);

    // Enables or disables the button and shows the enabled or the disabled
    // picture, also when the state does not change.
    void setEnabledState(bool enabled);

    // With AutoSize (on by default) the size follows the enabled picture.
    bool autoSize() const { return m_autoSize; }
    void setAutoSize(bool autoSize);

    int tag() const { return m_tag; }
    void setTag(int tag) { m_tag = tag; }

    // A button whose handler plays the click sound itself, at its own moment
    // (after a question, only when closing), or plays none, does not click.
    void setClickSound(bool clickSound) { m_clickSound = clickSound; }
    // A click, as the mouse makes it: the click sound, then clicked().
    void click();

    QPixmap displayedPicture() const { return m_shown; }

Q_SIGNALS:
    void clicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void display(const QPixmap &picture);
    void fitSize();

    bool m_clickSound = true;
    QPixmap m_enabled;
    QPixmap m_over;
    QPixmap m_down;
    QPixmap m_disabled;
    QPixmap m_shown;
    bool m_autoSize = true;
    bool m_pressed = false;
    int m_tag = 0;
};
