#pragma once

#include <QFont>
#include <QPainter>
#include <QString>
#include <QStringList>

#include <vector>

class QChart;
class QPdfWriter;

// Writes a report down A4 pages in points: headings, wrapped paragraphs,
// tables and charts, each starting a new page when it does not fit.
class StronyRaportu
{
public:
    explicit StronyRaportu(QPdfWriter &pdf);

    void tytul(const QString &tekst, const QString &podtytul);
    void naglowek(const QString &tekst);
    void akapit(const QString &tekst);
    // A table with a grey header row; `szerokosci` are shares of the width.
    void tabela(const QStringList &naglowki, const std::vector<double> &szerokosci,
                const std::vector<QStringList> &wiersze);
    // Draws the chart at the page's width and this height.
    void wykres(QChart &wykres, double wysokosc);
    void nowaStrona();
    int strony() const { return m_strony; }

private:
    void zmiescLubNowaStrona(double wysokosc);
    double szerokosc() const;

    QPdfWriter &m_pdf;
    QPainter m_malarz;
    double m_y = 0;
    int m_strony = 1;
};
