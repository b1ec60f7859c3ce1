/*
 * Draws a choice row from a label placed right of the mark and sized to its text, and a mark
 * painted from one of four skin pictures picked by enabled state and selection. The label lets
 * mouse events pass through, so press and release land on the row itself. The row emits its click
 * signal on a left release inside it.
 */
#include "ui/choice_row.h"

#include "ui/picture_units.h"
#include "ui/skin_picture_store.h"

#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

namespace {

constexpr int kWysokoscWiersza = 17;
constexpr int kOdstep = 5;
constexpr int kNajmniejszyRozmiar = 9;
const QColor kKolorTekstu(0x1B, 0x3F, 0x9E);
const QColor kKolorSzary(0x8A, 0x8F, 0x98);

} // namespace

WierszWyboru::WierszWyboru(const TfrmPictures &obrazki, const QString &znacznik, QWidget *rodzic)
    : QWidget(rodzic)
    , etykieta(new QLabel(this))
    , m_nie(obrazki.picture(znacznik))
    , m_tak(obrazki.picture(znacznik + QStringLiteral("Zaznaczony")))
    , m_nieSzary(obrazki.picture(znacznik + QStringLiteral("Disabled")))
    , m_takSzary(obrazki.picture(znacznik + QStringLiteral("ZaznaczonyDisabled")))
{
    QFont font;
    font.setFamilies({QStringLiteral("Verdana"), QStringLiteral("DejaVu Sans Condensed")});
    font.setPixelSize(11);
    font.setBold(true);
    etykieta->setFont(font);
    etykieta->setAttribute(Qt::WA_TransparentForMouseEvents);
    etykieta->setAttribute(Qt::WA_TranslucentBackground);
    // The label starts 5 pixels past the mark's width, so the text sits clear of the mark.
    etykieta->move(unitSize(m_nie).width() + kOdstep, 0);
    setCursor(Qt::PointingHandCursor);
    dopasuj();
}

void WierszWyboru::ustawTekst(const QString &tekst)
{
    etykieta->setText(tekst);
    dopasuj();
}

void WierszWyboru::ograniczSzerokosc(int szerokosc)
{
    QFont font = etykieta->font();
    font.setFamilies({QStringLiteral("DejaVu Sans Condensed")});
    // Each pass sets a size and re-fits the row, stopping once it fits or after the 9-pixel pass.
    // Starting from 11 pixels, the tries are 11, 10 and 9, so a row still too wide at 9 pixels
    // stays too wide. The first pass only swaps in the condensed face.
    for (int piksele = font.pixelSize(); width() > szerokosc && piksele >= kNajmniejszyRozmiar; --piksele) {
        font.setPixelSize(piksele);
        etykieta->setFont(font);
        dopasuj();
    }
}

void WierszWyboru::ustawZaznaczenie(bool zaznaczony)
{
    m_zaznaczony = zaznaczony;
    update();
}

void WierszWyboru::dopasuj()
{
    etykieta->adjustSize();
    etykieta->resize(etykieta->width(), kWysokoscWiersza);
    QPalette paleta = etykieta->palette();
    paleta.setColor(QPalette::WindowText, isEnabled() ? kKolorTekstu : kKolorSzary);
    etykieta->setPalette(paleta);
    // With no text, the row is just the mark's width; otherwise it ends at the label's right edge.
    resize(etykieta->text().isEmpty() ? unitSize(m_nie).width() : etykieta->geometry().right() + 1, kWysokoscWiersza);
}

void WierszWyboru::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::EnabledChange) {
        dopasuj();
        update();
    }
}

void WierszWyboru::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QPixmap &znak = isEnabled() ? (m_zaznaczony ? m_tak : m_nie) : (m_zaznaczony ? m_takSzary : m_nieSzary);
    painter.drawPixmap(0, (height() - unitSize(znak).height()) / 2, znak);
}

void WierszWyboru::mousePressEvent(QMouseEvent *event)
{
    // Accepting the press keeps the release coming to this row rather than to its parent.
    event->accept();
}

void WierszWyboru::mouseReleaseEvent(QMouseEvent *event)
{
    // A release outside the row drops the click, as a button does.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        Q_EMIT klikniety();
}
