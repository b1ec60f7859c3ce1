/*
 * Builds the skinned colour dialog from two painted planes and a sample. Each plane draws itself
 * from the dialog's current colour and turns presses and drags into fractions of its size. The
 * dialog maps those fractions to HSV and passes them to ustawKolor, which stores the colour,
 * updates the sample and its hex code, and repaints both planes. wybierzDowolnyKolor runs the
 * dialog modally and returns the colour only on OK.
 */
#include "ui/colour_picker.h"

#include "platform/dialog_port.h"
#include "ui/skin_picture_store.h"
#include "ui/skrim_button.h"

#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <functional>

namespace {

// Fixed places on the 456×286 face; the buttons are moved down to row 240 after UlozPrzyciski has
// laid them out.
constexpr int kGoraPrzyciskow = 240;
const QRect kMiejscePola(24, 54, 256, 160);
const QRect kMiejscePaska(292, 54, 24, 160);
const QRect kMiejsceProbki(336, 54, 96, 72);

// A painted area that reports where the mouse presses and drags, as
// fractions of its width and height.
class Plaszczyzna : public QWidget
{
public:
    using Rysuj = std::function<void(QPainter &, const QRect &)>;
    using Wskaz = std::function<void(qreal, qreal)>;

    Plaszczyzna(QWidget *rodzic, Rysuj rysuj, Wskaz wskaz)
        : QWidget(rodzic)
        , m_rysuj(std::move(rysuj))
        , m_wskaz(std::move(wskaz))
    {
        setCursor(Qt::CrossCursor);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        m_rysuj(painter, rect());
    }
    void mousePressEvent(QMouseEvent *event) override { wskaz(event); }
    void mouseMoveEvent(QMouseEvent *event) override
    {
        if (event->buttons() & Qt::LeftButton)
            wskaz(event);
    }

private:
    void wskaz(QMouseEvent *event)
    {
        const QPointF p = event->position();
        // Dividing by the side minus one maps the first pixel to 0 and the last to 1, and qMax
        // avoids a zero divisor for a one-pixel side. Clamping keeps drags past an edge at the
        // ends. For example, x = 127.5 on a plane 256 wide gives 127.5 / 255 = 0.5.
        m_wskaz(std::clamp(p.x() / qMax(1, width() - 1), 0.0, 1.0), std::clamp(p.y() / qMax(1, height() - 1), 0.0, 1.0));
    }

    Rysuj m_rysuj;
    Wskaz m_wskaz;
};

QImage obrazPola(QSize rozmiar)
{
    QImage obraz(rozmiar, QImage::Format_RGB32);
    for (int y = 0; y < rozmiar.height(); ++y) {
        // Saturation falls from 255 on the top row to 0 on the bottom one, hue runs from 0 to 359
        // left to right, and value stays full. In the 256×160 field, row 159 gives saturation 0
        // and column 255 gives hue 359.
        const int nasycenie = 255 - y * 255 / qMax(1, rozmiar.height() - 1);
        for (int x = 0; x < rozmiar.width(); ++x)
            obraz.setPixel(x, y, QColor::fromHsv(x * 359 / qMax(1, rozmiar.width() - 1), nasycenie, 255).rgb());
    }
    return obraz;
}

void ramka(QPainter &painter, const QRect &obszar)
{
    painter.setPen(QPen(QColor(0x6E, 0x3F, 0x1C), 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(obszar.adjusted(0, 0, -1, -1));
}

} // namespace

OknoKoloru::OknoKoloru(const TfrmPictures &obrazki, StanAplikacji &stan, QColor poczatkowy, QWidget *wlasciciel)
    : T_frmModalne(obrazki, stan, wlasciciel)
    , probka(new QLabel(this))
    , lblKod(new QLabel(this))
    , m_kolor(poczatkowy.isValid() ? poczatkowy : QColor(Qt::gray))
{
    setFixedSize(kSzerokoscKoloru, kWysokoscKoloru);
    pTlo->setGeometry(rect());
    pTlo->setPixmap(obrazki.picture(QStringLiteral("pTloKoloru")));
    lTresc->hide();
    edEnter->hide();

    const QImage barwy = obrazPola(kMiejscePola.size());
    pole = new Plaszczyzna(
        this,
        [this, barwy](QPainter &painter, const QRect &obszar) {
            painter.drawImage(0, 0, barwy);
            // The marker inverts the field's mapping: hue 180 lands at x = 180 * 255 / 359 = 127,
            // and saturation 255 lands on the top row.
            const QPoint punkt(m_kolor.hsvHue() * (obszar.width() - 1) / 359,
                               (255 - m_kolor.hsvSaturation()) * (obszar.height() - 1) / 255);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setPen(QPen(Qt::black, 2));
            // A black ring under a white one keeps the marker visible on both light and dark parts
            // of the field.
            painter.drawEllipse(QPointF(punkt), 6, 6);
            painter.setPen(QPen(Qt::white, 1.5));
            painter.drawEllipse(QPointF(punkt), 6, 6);
            ramka(painter, obszar);
        },
        [this](qreal x, qreal y) {
            // The field keeps the current value but raises it to at least 40, so a pick made while
            // the colour is black or near black still shows a hue.
            ustawKolor(QColor::fromHsv(qRound(x * 359), qRound((1 - y) * 255), qMax(m_kolor.value(), 40)));
        });
    pole->setGeometry(kMiejscePola);

    pasekJasnosci = new Plaszczyzna(
        this,
        [this](QPainter &painter, const QRect &obszar) {
            QLinearGradient jasnosc(0, 0, 0, obszar.height());
            jasnosc.setColorAt(0, QColor::fromHsv(m_kolor.hsvHue(), m_kolor.hsvSaturation(), 255));
            jasnosc.setColorAt(1, Qt::black);
            painter.fillRect(obszar, jasnosc);
            // Value 255 maps to the top row and 0 to the bottom. Value 128 on the 160-high strip
            // gives y = 127 * 159 / 255 = 79.
            const int y = (255 - m_kolor.value()) * (obszar.height() - 1) / 255;
            painter.setPen(QPen(Qt::white, 2));
            painter.drawLine(0, y, obszar.width(), y);
            ramka(painter, obszar);
        },
        [this](qreal, qreal y) {
            // The strip changes only the value, keeping the hue and saturation.
            ustawKolor(QColor::fromHsv(m_kolor.hsvHue(), m_kolor.hsvSaturation(), qRound((1 - y) * 255)));
        });
    pasekJasnosci->setGeometry(kMiejscePaska);

    probka->setGeometry(kMiejsceProbki);
    probka->setFrameShape(QFrame::Box);
    probka->setAutoFillBackground(true);
    lblKod->setGeometry(kMiejsceProbki.left(), kMiejsceProbki.bottom() + 8, kMiejsceProbki.width(), 20);
    lblKod->setAlignment(Qt::AlignCenter);
    QFont font;
    font.setFamilies({QStringLiteral("Verdana"), QStringLiteral("DejaVu Sans")});
    font.setPixelSize(12);
    font.setBold(true);
    lblKod->setFont(font);

    UlozPrzyciski(Przyciski::Ok | Przyciski::Anuluj);
    // Only the buttons' height is replaced; UlozPrzyciski has already set their horizontal places.
    for (TSkrimButton *przycisk : {bOk, bAnuluj})
        przycisk->move(przycisk->x(), kGoraPrzyciskow);
    // Passing the starting colour through ustawKolor puts the sample, the code and both planes in
    // step before the first paint.
    ustawKolor(m_kolor);
}

void OknoKoloru::ustawKolor(QColor kolor)
{
    // A grey has no hue of its own: keep the one the user pointed at.
    const int barwa = kolor.hsvHue() < 0 ? qMax(m_kolor.hsvHue(), 0) : kolor.hsvHue();
    m_kolor = QColor::fromHsv(barwa, kolor.hsvSaturation(), kolor.value());
    QPalette paleta = probka->palette();
    paleta.setColor(QPalette::Window, m_kolor);
    probka->setPalette(paleta);
    // name() gives the #RRGGBB form, shown here in upper case.
    lblKod->setText(m_kolor.name().toUpper());
    pole->update();
    pasekJasnosci->update();
}

std::optional<QColor> wybierzDowolnyKolor(const TfrmPictures &obrazki, StanAplikacji &stan, QColor poczatkowy,
                                          QWidget *wlasciciel)
{
    OknoKoloru okno(obrazki, stan, poczatkowy, wlasciciel);
    okno.exec();
    // Any answer other than OK, Escape included, gives no colour.
    if (okno.wynik != OdpowiedzOk)
        return std::nullopt;
    return okno.kolor();
}
