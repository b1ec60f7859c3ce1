/*
 * Makes a QListWidget draw itself. A delegate paints each line, a strip under the whole lines
 * paints the scroll arrows, and the palette's base brush carries the tiled background. The list
 * turns clicks, double clicks and key moves of the selection into its own signals. The free
 * helpers move the selection with wrap-around and emit the same click signal.
 */
#include "ui/drawn_list.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScrollBar>
#include <QStyledItemDelegate>

#include <utility>

namespace {

const QColor kKolorNazwy(0, 0, 255);
const QColor kKolorPodkreslenia(0, 128, 0);
const QColor kKolorStrzalki(0, 0, 255, 150);

// The strip below the whole lines: a small triangle pointing down while
// lines lie below the last one shown, one pointing up while lines lie above.
class PasekStrzalek : public QWidget
{
public:
    explicit PasekStrzalek(QAbstractScrollArea *lista)
        : QWidget(lista)
        , m_lista(lista)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        // Both the scroll position and the scroll range decide which arrows show, so a change in
        // either repaints the strip.
        connect(lista->verticalScrollBar(), &QScrollBar::valueChanged, this, qOverload<>(&QWidget::update));
        connect(lista->verticalScrollBar(), &QScrollBar::rangeChanged, this, qOverload<>(&QWidget::update));
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        // the list's picture goes on under the lines, as if the strip were part of them
        painter.setBrushOrigin(0, -y());
        painter.fillRect(rect(), m_lista->palette().base());
        const QScrollBar *pasek = m_lista->verticalScrollBar();
        painter.setRenderHint(QPainter::Antialiasing);
        const qreal srodek = width() / 2.0;
        // The up arrow, left of centre, shows while lines lie above; the down arrow, right of
        // centre, shows while the view can still scroll further down.
        if (pasek->value() > 0)
            rysujTrojkat(painter, srodek - 12, false);
        if (pasek->value() < pasek->maximum())
            rysujTrojkat(painter, srodek + 12, true);
    }

private:
    void rysujTrojkat(QPainter &painter, qreal x, bool wDol) const
    {
        const qreal gora = 2;
        // The tip stays at least 4 pixels from the base, so a strip only a few pixels high still
        // gets a small triangle.
        const qreal dol = qMax(gora + 4, height() - 2.0);
        QPainterPath trojkat;
        trojkat.moveTo(x - 7, wDol ? gora : dol);
        trojkat.lineTo(x + 7, wDol ? gora : dol);
        trojkat.lineTo(x, wDol ? dol : gora);
        trojkat.closeSubpath();
        painter.fillPath(trojkat, kKolorStrzalki);
    }

    QAbstractScrollArea *m_lista;
};

// Draws one line of the list: icon, name and, when selected, the white
// line with the double underline.
class RysowaniePozycji : public QStyledItemDelegate
{
public:
    explicit RysowaniePozycji(ListaRysowana *lista)
        : QStyledItemDelegate(lista)
        , m_lista(lista)
    {
    }

    QSize sizeHint(const QStyleOptionViewItem &, const QModelIndex &) const override
    {
        // Every line is kWysokoscPozycji high, which resizeEvent relies on to show whole lines
        // only.
        return {0, ListaRysowana::kWysokoscPozycji};
    }

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        const QRect r = option.rect;
        const QString nazwa = index.data(Qt::DisplayRole).toString();
        const bool zaznaczona = option.state & QStyle::State_Selected;
        painter->save();
        if (zaznaczona)
            painter->fillRect(r, Qt::white);

        int x = r.left();
        int prawa = r.right();
        const bool gracze = m_lista->rodzaj() == ListaRysowana::Rodzaj::Gracze;
        if (gracze) {
            const QPixmap ikona = m_lista->ikonaDla(nazwa);
            if (!ikona.isNull())
                painter->drawPixmap(r.left(), r.top() + (r.height() - ListaRysowana::kWysokoscIkony) / 2 + 1, ikona);
            x += ListaRysowana::kWciecieGracza;
            // Player names start after the icon and stop before the arrow buttons. For a line
            // spanning x 0 to 199, the text runs from 25 to 175, 151 pixels wide.
            prawa -= ListaRysowana::kMiejsceStrzalek;
        }

        painter->setFont(m_lista->font());
        painter->setPen(kKolorNazwy);
        // A name too wide for the line ends in "…" rather than running
        // under the list's arrows or out of the paper.
        const QString widoczna = painter->fontMetrics().elidedText(nazwa, Qt::ElideRight, prawa - x + 1);
        painter->drawText(QRect(x, r.top() + 1, prawa - x + 1, r.height() - 1), Qt::AlignLeft | Qt::AlignTop,
                          widoczna);

        if (zaznaczona) {
            // Two lines, the upper one reaching two pixels further left; the
            // lower one lies on the next line's first row, which holds no text.
            const int szerokosc = painter->fontMetrics().horizontalAdvance(widoczna);
            // dol is the first row of the next line; the upper stroke lies on this line's last
            // row.
            const int dol = r.top() + r.height();
            // The strokes end two pixels past the text; the upper one starts two pixels before it
            // and the lower one at the text's start.
            const int koniec = x + 2 + szerokosc - 1;
            painter->setPen(kKolorPodkreslenia);
            painter->drawLine(x - 2, dol - 1, koniec, dol - 1);
            painter->drawLine(x, dol, koniec, dol);
        }
        painter->restore();
    }

private:
    ListaRysowana *m_lista;
};

} // namespace

ListaRysowana::ListaRysowana(Rodzaj rodzaj, QWidget *rodzic)
    : QListWidget(rodzic)
    , m_rodzaj(rodzaj)
    , m_pasekStrzalek(new PasekStrzalek(this))
{
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setUniformItemSizes(true);
    setItemDelegate(new RysowaniePozycji(this));
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(17);
    setFont(font);
}

void ListaRysowana::ustawTlo(const QPixmap &kafelek)
{
    QPalette paleta = palette();
    // A null tile falls back to plain white.
    paleta.setBrush(QPalette::Base, kafelek.isNull() ? QBrush(Qt::white) : QBrush(kafelek));
    setPalette(paleta);
    viewport()->update();
}

void ListaRysowana::ustawTlo(std::function<QPixmap()> kafelek)
{
    m_tloPrzyPokazaniu = std::move(kafelek);
    // A list already on screen gets its picture now, since no show event will come to lay it.
    if (isVisible())
        polozOdlozoneTlo();
}

void ListaRysowana::showEvent(QShowEvent *event)
{
    polozOdlozoneTlo();
    QListWidget::showEvent(event);
}

void ListaRysowana::polozOdlozoneTlo()
{
    if (m_tloPrzyPokazaniu)
        ustawTlo(std::exchange(m_tloPrzyPokazaniu, nullptr)());
}

void ListaRysowana::ustawIkonyTrybow(const QList<QPixmap> &ikony)
{
    m_ikony = ikony;
    viewport()->update();
}

void ListaRysowana::ustawTrybGracza(TrybGracza trybGracza)
{
    m_trybGracza = std::move(trybGracza);
    viewport()->update();
}

QPixmap ListaRysowana::ikonaDla(const QString &nazwa) const
{
    if (!m_trybGracza)
        return {};
    const std::optional<QString> tryb = m_trybGracza(nazwa);
    if (!tryb)
        return {};
    // Mode "1" takes icon 1 and any other text takes icon 0. value() gives a null picture when the
    // icon list is too short.
    return m_ikony.value(*tryb == u"1" ? 1 : 0);
}

void ListaRysowana::mouseReleaseEvent(QMouseEvent *event)
{
    QListWidget::mouseReleaseEvent(event);
    // The signal is emitted after the base class has handled the release, so its handlers see the
    // line the click chose.
    if (event->button() == Qt::LeftButton)
        Q_EMIT klikniety();
}

void ListaRysowana::mouseDoubleClickEvent(QMouseEvent *event)
{
    QListWidget::mouseDoubleClickEvent(event);
    if (event->button() == Qt::LeftButton)
        Q_EMIT dwukrotnieKlikniety();
}

void ListaRysowana::keyPressEvent(QKeyEvent *event)
{
    // Only a key that changed the current line counts as a click; for example, Down on the last
    // line emits nothing.
    const int przed = currentRow();
    QListWidget::keyPressEvent(event);
    if (currentRow() != przed)
        Q_EMIT klikniety();
}

void ListaRysowana::selectionChanged(const QItemSelection &selected, const QItemSelection &deselected)
{
    QListWidget::selectionChanged(selected, deselected);
    // the underline reaches into the next line, which a per-item update misses
    viewport()->update();
}

void ListaRysowana::resizeEvent(QResizeEvent *event)
{
    // The bottom margin takes the height's remainder, so the viewport holds whole lines and the
    // arrow strip fills what is left. A height of 200 gives 10 lines of 19 and a 10-pixel strip.
    const int reszta = height() % kWysokoscPozycji;
    setViewportMargins(0, 0, 0, reszta);
    m_pasekStrzalek->setGeometry(0, height() - reszta, width(), reszta);
    QListWidget::resizeEvent(event);
}

bool WybierzNastepny(ListaRysowana *lista)
{
    const int ile = lista->count();
    if (ile == 0)
        return false;
    const int wiersz = lista->currentRow();
    lista->setCurrentRow(wiersz >= ile - 1 ? 0 : wiersz + 1);
    Q_EMIT lista->klikniety();
    return true;
}

bool WybierzPoprzedni(ListaRysowana *lista)
{
    const int ile = lista->count();
    if (ile == 0)
        return false;
    const int wiersz = lista->currentRow();
    lista->setCurrentRow(wiersz <= 0 ? ile - 1 : wiersz - 1);
    Q_EMIT lista->klikniety();
    return true;
}
