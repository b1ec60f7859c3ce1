/*
 * A popup list of picture-and-text lines opened under a widget. rozwin copies the lines, sizes and
 * places the popup, then marks the requested line. Two fields carry the state: m_pierwsza, the
 * first line shown, and m_zaznaczona, the marked line. zaznacz clamps the mark and scrolls
 * m_pierwsza just enough to keep it in view, the wheel scrolls without moving the mark, and
 * paintEvent draws from m_pierwsza. Pointer moves mark the line under the pointer through
 * pozycjaPod. A left release, Enter, Space or Escape ends in wybierz, which hides the list and
 * emits wybrano only for an index of 0 or more.
 */
#include "ui/drop_list.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include <algorithm>

namespace {

const QColor kPapier(0xFF, 0xF8, 0xE6);
const QColor kRamka(0x6E, 0x3F, 0x1C);
const QColor kAtrament(0x1B, 0x3F, 0x9E);
const QColor kZaznaczenie(0x3A, 0x7B, 0xD5);
constexpr int kMargines = 4;

} // namespace

ListaRozwijana::ListaRozwijana(QWidget *rodzic)
    : QWidget(rodzic, Qt::Popup | Qt::FramelessWindowHint)
{
    setMouseTracking(true);
    QFont font;
    font.setFamilies({QStringLiteral("Verdana"), QStringLiteral("DejaVu Sans")});
    font.setPixelSize(12);
    font.setBold(true);
    setFont(font);
}

void ListaRozwijana::rozwin(QWidget *pod, const QList<Pozycja> &pozycje, int wybrana)
{
    m_pozycje = pozycje;
    int szerokosc = pod->width();
    for (const Pozycja &p : m_pozycje)
        szerokosc = std::max(szerokosc, p.obraz.width() + fontMetrics().horizontalAdvance(p.tekst) + 5 * kMargines);
    const int linie = std::min(int(m_pozycje.size()), kWidocznePozycje);
    // The height is the shown lines plus one frame pixel at top and bottom. For example, 3 lines
    // give 68 and 15 lines give 10 × 22 + 2 = 222. An empty list still gets one line's height.
    resize(szerokosc, std::max(1, linie) * kWysokoscPozycji + 2);
    move(pod->mapToGlobal(QPoint(0, pod->height())));
    // The list is reset to the top before zaznacz, so the marked line is scrolled in from there.
    // With 20 lines and wybrana 14, m_pierwsza becomes 14 − 10 + 1 = 5.
    m_pierwsza = 0;
    zaznacz(wybrana);
    show();
    setFocus();
}

int ListaRozwijana::pozycjaPod(QPoint punkt) const
{
    if (!rect().contains(punkt))
        return -1;
    // The 1 skips the top frame row. With y = 45 and m_pierwsza = 5, the result is 5 + 44 / 22 =
    // 7.
    const int indeks = m_pierwsza + (punkt.y() - 1) / kWysokoscPozycji;
    // The empty space below the last line of a short list gives -1 here.
    return indeks >= 0 && indeks < m_pozycje.size() ? indeks : -1;
}

void ListaRozwijana::zaznacz(int indeks)
{
    // On an empty list the mark keeps its previous value.
    if (m_pozycje.isEmpty())
        return;
    // Clamping keeps Up on the first line and Down on the last line where they are.
    m_zaznaczona = std::clamp(indeks, 0, int(m_pozycje.size()) - 1);
    if (m_zaznaczona < m_pierwsza)
        m_pierwsza = m_zaznaczona;
    else if (m_zaznaczona >= m_pierwsza + kWidocznePozycje)
        m_pierwsza = m_zaznaczona - kWidocznePozycje + 1;
    update();
}

void ListaRozwijana::wybierz(int indeks)
{
    // The list is hidden before wybrano is emitted, so slots run with the popup already closed.
    hide();
    if (indeks >= 0)
        Q_EMIT wybrano(indeks);
}

void ListaRozwijana::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(rect(), kPapier);
    const int koniec = std::min(int(m_pozycje.size()), m_pierwsza + kWidocznePozycje);
    for (int i = m_pierwsza; i < koniec; ++i) {
        // Lines sit one pixel inside the frame on every side.
        const QRect linia(1, 1 + (i - m_pierwsza) * kWysokoscPozycji, width() - 2, kWysokoscPozycji);
        const bool zaznaczona = i == m_zaznaczona;
        if (zaznaczona)
            painter.fillRect(linia, kZaznaczenie);
        const Pozycja &p = m_pozycje[i];
        int x = linia.left() + kMargines;
        if (!p.obraz.isNull()) {
            // The picture is centred vertically in its line.
            painter.drawPixmap(x, linia.top() + (linia.height() - p.obraz.height()) / 2, p.obraz);
            x += p.obraz.width() + kMargines;
        }
        painter.setPen(zaznaczona ? QColor(Qt::white) : kAtrament);
        painter.drawText(QRect(x, linia.top(), linia.right() - x, linia.height()), Qt::AlignLeft | Qt::AlignVCenter,
                         p.tekst);
    }
    if (m_pozycje.size() > kWidocznePozycje) {
        // A thin bar tells how far down the list the lines shown are.
        const int wysokosc = height() - 2;
        // The bar's length is in proportion to the share of lines shown, and at least 12. With
        // height 222 and 20 lines, it is 220 × 10 / 20 = 110, and gora runs from 1 at the top to 1
        // + 110 × 10 / 10 = 111 when m_pierwsza is 10.
        const int dlugosc = std::max(12, wysokosc * kWidocznePozycje / int(m_pozycje.size()));
        const int gora = 1 + (wysokosc - dlugosc) * m_pierwsza / int(m_pozycje.size() - kWidocznePozycje);
        // The bar is the frame colour at partial opacity, 3 pixels wide and 2 pixels in from the
        // right edge.
        painter.fillRect(QRect(width() - 5, gora, 3, dlugosc), QColor(kRamka.red(), kRamka.green(), kRamka.blue(), 120));
    }
    painter.setPen(QPen(kRamka, 1));
    painter.setBrush(Qt::NoBrush);
    // The rectangle is shrunk by one pixel so the 1-pixel pen stays inside the widget.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void ListaRozwijana::mouseMoveEvent(QMouseEvent *event)
{
    const int indeks = pozycjaPod(event->position().toPoint());
    // The mark changes only when the line under the pointer differs, so a move within one line
    // causes no repaint.
    if (indeks >= 0 && indeks != m_zaznaczona)
        zaznacz(indeks);
}

void ListaRozwijana::mouseReleaseEvent(QMouseEvent *event)
{
    // Only the left button chooses or closes.
    if (event->button() != Qt::LeftButton)
        return;
    const QPoint punkt = event->position().toPoint();
    // A click outside a popup comes here too: it closes the list untouched.
    wybierz(rect().contains(punkt) ? pozycjaPod(punkt) : -1);
}

void ListaRozwijana::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Up: zaznacz(m_zaznaczona - 1); break;
    case Qt::Key_Down: zaznacz(m_zaznaczona + 1); break;
    case Qt::Key_Home: zaznacz(0); break;
    case Qt::Key_End: zaznacz(int(m_pozycje.size()) - 1); break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    // If nothing was ever marked, m_zaznaczona is -1, and Enter closes the list without emitting.
    case Qt::Key_Space: wybierz(m_zaznaczona); break;
    case Qt::Key_Escape: wybierz(-1); break;
    // Other keys go to QWidget's handling.
    default: QWidget::keyPressEvent(event); break;
    }
}

void ListaRozwijana::wheelEvent(QWheelEvent *event)
{
    // Each wheel event scrolls exactly one line: up when the delta is positive, down otherwise,
    // whatever its size. The mark does not move and may leave the view.
    const int krok = event->angleDelta().y() > 0 ? -1 : 1;
    // The furthest first line leaves a full page shown; it is 0 when all the lines fit.
    const int najdalej = std::max(0, int(m_pozycje.size()) - kWidocznePozycje);
    m_pierwsza = std::clamp(m_pierwsza + krok, 0, najdalej);
    update();
}
