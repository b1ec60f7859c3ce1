/*
 * A horizontal QSlider from 0 to 100, painted from four skin pictures: the track and the knob,
 * each with a disabled variant chosen by isEnabled. A left press jumps the value to the pointer
 * and starts a drag, which m_ciagniety carries through pointer moves until the left release.
 * wartoscPod and paintEvent use the same travel, the width minus the knob's width, so the value
 * picked and the knob drawn agree.
 */
#include "ui/skin_slider.h"

#include "ui/picture_units.h"
#include "ui/skin_picture_store.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyle>

SuwakSkory::SuwakSkory(const TfrmPictures &obrazki, QWidget *rodzic)
    : QSlider(Qt::Horizontal, rodzic)
    , m_tor(obrazki.picture(QStringLiteral("pSuwakTor")))
    , m_torSzary(obrazki.picture(QStringLiteral("pSuwakTorDisabled")))
    , m_galka(obrazki.picture(QStringLiteral("pSuwak")))
    , m_galkaSzara(obrazki.picture(QStringLiteral("pSuwakDisabled")))
{
    setRange(0, 100);
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
}

int SuwakSkory::wartoscPod(int x) const
{
    const int galka = unitSize(m_galka).width();
    const int droga = width() - galka;
    // The pointer is taken as the knob's centre, and positions past either end clamp to the range.
    // For example, a width of 200 with a 20-wide knob gives a travel of 180, and x = 110 gives
    // about 56.
    return QStyle::sliderValueFromPosition(minimum(), maximum(), x - galka / 2, droga);
}

void SuwakSkory::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QPixmap &tor = isEnabled() ? m_tor : m_torSzary;
    const int wysokoscToru = unitSize(tor).height();
    // The track is stretched across the full width at its own height, centred vertically.
    painter.drawPixmap(QRect(0, (height() - wysokoscToru) / 2, width(), wysokoscToru), tor);
    const QPixmap &galka = isEnabled() ? m_galka : m_galkaSzara;
    const QSize rozmiarGalki = unitSize(galka);
    // This is the same travel as in wartoscPod, so the knob lands under the pointer.
    const int x = QStyle::sliderPositionFromValue(minimum(), maximum(), value(), width() - rozmiarGalki.width());
    painter.drawPixmap(x, (height() - rozmiarGalki.height()) / 2, galka);
    // A dotted frame shows keyboard focus.
    if (hasFocus()) {
        painter.setPen(QPen(QColor(0x3A, 0x7B, 0xD5, 140), 1, Qt::DotLine));
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

void SuwakSkory::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        // Other buttons are ignored, so the event goes on to the parent.
        event->ignore();
        return;
    }
    m_ciagniety = true;
    // While the slider is down, QSlider reports sliderPressed and later sliderReleased to its
    // listeners.
    setSliderDown(true);
    setValue(wartoscPod(event->position().toPoint().x()));
}

void SuwakSkory::mouseMoveEvent(QMouseEvent *event)
{
    // Moves count only after a left press on the slider.
    if (m_ciagniety)
        setValue(wartoscPod(event->position().toPoint().x()));
}

void SuwakSkory::mouseReleaseEvent(QMouseEvent *event)
{
    // A release of another button, or one without a press, changes nothing.
    if (event->button() != Qt::LeftButton || !m_ciagniety)
        return;
    m_ciagniety = false;
    setSliderDown(false);
}
