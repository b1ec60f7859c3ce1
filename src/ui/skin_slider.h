#pragma once

#include <QPixmap>
#include <QSlider>

class TfrmPictures;

// A horizontal slider drawn with the skin's track and knob (their greyed
// forms while disabled), 0..100 unless set otherwise. A press anywhere on
// the track moves the knob there; the arrow keys step it as usual.
class SuwakSkory : public QSlider
{
    Q_OBJECT

public:
    SuwakSkory(const TfrmPictures &obrazki, QWidget *rodzic);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    int wartoscPod(int x) const;

    QPixmap m_tor;
    QPixmap m_torSzary;
    QPixmap m_galka;
    QPixmap m_galkaSzara;
    bool m_ciagniety = false;
};
