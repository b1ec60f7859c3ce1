/*
 * Lays out a PDF report from top to bottom with one QPainter on the given QPdfWriter, keeping the
 * current height in m_y and the page count in m_strony. Each drawing method asks
 * zmiescLubNowaStrona whether its block fits below m_y and starts a new page if not, then draws
 * and moves m_y down. The painter stays active until it is destroyed, so the writer must outlive
 * this object and all drawing must happen while the object exists.
 */
#include "teacher/pdf_pages.h"

#include "teacher/figures_text.h"

#include <QChart>
#include <QGraphicsScene>
#include <QPdfWriter>
#include <QTextOption>

#include <numeric>

namespace {

constexpr double kOdstep = 10;
constexpr double kWysokoscWiersza = 15;
const QColor kTloNaglowkaTabeli(0xdd, 0xe3, 0xea);
const QColor kLiniaTabeli(0xa0, 0xa8, 0xb4);

} // namespace

StronyRaportu::StronyRaportu(QPdfWriter &pdf)
    : m_pdf(pdf)
{
    // Points: fonts and sizes read as on paper.
    m_pdf.setResolution(72);
    // Begun after the resolution is set, so width(), height() and the painter's coordinates are in
    // points. Beginning on a QPdfWriter opens the first page, which is why m_strony starts at 1.
    m_malarz.begin(&m_pdf);
}

double StronyRaportu::szerokosc() const
{
    return m_pdf.width();
}

void StronyRaportu::nowaStrona()
{
    m_pdf.newPage();
    ++m_strony;
    m_y = 0;
}

void StronyRaportu::zmiescLubNowaStrona(double wysokosc)
{
    // A block at the very top of a page never moves on: one taller than a page is drawn and
    // overflows instead of producing empty pages.
    if (m_y > 0 && m_y + wysokosc > m_pdf.height())
        nowaStrona();
}

void StronyRaportu::tytul(const QString &tekst, const QString &podtytul)
{
    m_malarz.setFont(czcionkaRaportu(18, true));
    m_malarz.setPen(Qt::black);
    m_malarz.drawText(QRectF(0, m_y, szerokosc(), 26), Qt::AlignLeft | Qt::AlignVCenter, tekst);
    // The title box is 26 points high, with 2 more points below it.
    m_y += 28;
    m_malarz.setFont(czcionkaRaportu(10));
    m_malarz.setPen(QColor(0x44, 0x44, 0x44));
    m_malarz.drawText(QRectF(0, m_y, szerokosc(), 16), Qt::AlignLeft | Qt::AlignVCenter, podtytul);
    m_y += 16 + kOdstep;
    m_malarz.setPen(kLiniaTabeli);
    // The separator runs through the middle of the gap below the subtitle.
    m_malarz.drawLine(QPointF(0, m_y - kOdstep / 2), QPointF(szerokosc(), m_y - kOdstep / 2));
}

void StronyRaportu::naglowek(const QString &tekst)
{
    // A heading never stands alone at the foot of a page.
    zmiescLubNowaStrona(20 + 3 * kWysokoscWiersza);
    m_y += kOdstep / 2;
    m_malarz.setFont(czcionkaRaportu(12, true));
    m_malarz.setPen(Qt::black);
    m_malarz.drawText(QRectF(0, m_y, szerokosc(), 20), Qt::AlignLeft | Qt::AlignVCenter, tekst);
    m_y += 20 + kOdstep / 2;
}

void StronyRaportu::akapit(const QString &tekst)
{
    m_malarz.setFont(czcionkaRaportu(10));
    m_malarz.setPen(Qt::black);
    QTextOption opcje(Qt::AlignLeft);
    opcje.setWrapMode(QTextOption::WordWrap);
    // The 1000-point box is only a measuring frame at the page width; what matters is the wrapped
    // height, which the fit check then uses.
    const QRectF miara = m_malarz.boundingRect(QRectF(0, 0, szerokosc(), 1000), tekst, opcje);
    zmiescLubNowaStrona(miara.height());
    m_malarz.drawText(QRectF(0, m_y, szerokosc(), miara.height()), tekst, opcje);
    // Leaves 3 points between paragraphs.
    m_y += miara.height() + 3;
}

void StronyRaportu::tabela(const QStringList &naglowki, const std::vector<double> &szerokosci,
                           const std::vector<QStringList> &wiersze)
{
    // The shares are divided by their sum: {3.2, 0.8, 1, 1, 1.4} sums to 7.4, so the first column
    // gets 3.2 / 7.4 of the width, about 43 %.
    const double suma = std::accumulate(szerokosci.begin(), szerokosci.end(), 0.0);
    const auto rysujWiersz = [&](const QStringList &komorki, bool naglowkowy) {
        zmiescLubNowaStrona(kWysokoscWiersza);
        if (naglowkowy)
            m_malarz.fillRect(QRectF(0, m_y, szerokosc(), kWysokoscWiersza), kTloNaglowkaTabeli);
        m_malarz.setFont(czcionkaRaportu(9, naglowkowy));
        m_malarz.setPen(Qt::black);
        double x = 0;
        for (std::size_t i = 0; i < szerokosci.size(); ++i) {
            const double w = szerokosc() * szerokosci[i] / suma;
            // The first column names, the others count: numbers stand right.
            const Qt::Alignment wyrownanie = (i == 0 ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter;
            // Text is inset 3 points on each side. value() gives an empty string where a row has
            // fewer cells than there are columns.
            m_malarz.drawText(QRectF(x + 3, m_y, w - 6, kWysokoscWiersza), int(wyrownanie),
                              komorki.value(qsizetype(i)));
            x += w;
        }
        m_y += kWysokoscWiersza;
        m_malarz.setPen(QPen(kLiniaTabeli, 0.5));
        m_malarz.drawLine(QPointF(0, m_y), QPointF(szerokosc(), m_y));
    };
    rysujWiersz(naglowki, true);
    for (const QStringList &wiersz : wiersze) {
        // A table carried over to a new page repeats its header.
        if (m_y + kWysokoscWiersza > m_pdf.height()) {
            nowaStrona();
            rysujWiersz(naglowki, true);
        }
        rysujWiersz(wiersz, false);
    }
    m_y += kOdstep;
}

void StronyRaportu::wykres(QChart &wykres, double wysokosc)
{
    zmiescLubNowaStrona(wysokosc);
    // A temporary scene lets the chart be rendered. The chart is resized to the target rectangle,
    // so the render maps it one to one onto the page.
    QGraphicsScene scena;
    scena.addItem(&wykres);
    wykres.resize(szerokosc(), wysokosc);
    scena.render(&m_malarz, QRectF(0, m_y, szerokosc(), wysokosc), QRectF(0, 0, szerokosc(), wysokosc));
    // The chart stays the caller's.
    scena.removeItem(&wykres);
    m_y += wysokosc + kOdstep;
}
