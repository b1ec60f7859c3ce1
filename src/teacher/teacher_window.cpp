/*
 * A top-level window for the teacher, with a period picker, the TabelaPrzegladu overview, a chart
 * of one player and exercise beneath it, and buttons that export CSV and PDF. odswiez loads the
 * class through m_zrodlo and fixes m_teraz, the moment every period is measured from until the
 * next refresh. pokazPrzeglad, wypelnijCwiczeniaGracza and pokazWykres then rebuild the table, the
 * exercise list and the chart from m_klasa. Combo box signals chain these steps: a period change
 * redraws the table and the exercise list, a player change redraws the exercise list, an exercise
 * change redraws the chart, and moving to a table row selects that row's player.
 */
#include "teacher/teacher_window.h"

#include "players/class_overview.h"
#include "players/history_export.h"
#include "players/history_series.h"
#include "teacher/overview_table.h"
#include "teacher/progress_chart.h"
#include "teacher/report_pdf.h"

#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSplitter>
#include <QStyle>
#include <QVBoxLayout>

namespace {

// The desk's colours: the pale blue-grey of its lists and the blue of its messages.
const QString kWyglad = QStringLiteral(
    "OknoNauczyciela { background: #dfe6ee; }"
    "QLabel#tytul { color: #1b3f9e; font: bold 16pt 'Verdana'; }"
    "QLabel { color: #1b3f9e; font: 9pt 'Verdana'; }"
    "QLabel#komunikat { color: #333333; }"
    "QLabel#blad { color: #b00020; font-weight: bold; }"
    "QPushButton { background: #f4f7fb; border: 1px solid #8fa3bf; border-radius: 4px; padding: 5px 12px;"
    "  color: #1b3f9e; font: bold 9pt 'Verdana'; }"
    "QPushButton:hover { background: #ffffff; }"
    "QPushButton:pressed { background: #c9d6e8; }"
    "QComboBox { font: 9pt 'Verdana'; padding: 2px 6px; }"
    "QTableWidget { background: #ffffff; gridline-color: #c8d0dc; font: 7pt 'Verdana'; }"
    "QHeaderView::section { background: #c9d6e8; color: #1b3f9e; font: bold 8pt 'Verdana'; border: 0;"
    "  border-right: 1px solid #a9b8cc; padding: 3px; }");

QPushButton *przycisk(const QString &tekst, QWidget *rodzic)
{
    auto *p = new QPushButton(tekst, rodzic);
    p->setCursor(Qt::PointingHandCursor);
    // NoFocus stops a clicked button from taking keyboard focus.
    p->setFocusPolicy(Qt::NoFocus);
    return p;
}

} // namespace

OknoNauczyciela::OknoNauczyciela(ZrodloKlasy zrodlo, QWidget *rodzic)
    : QWidget(rodzic, Qt::Window)
    , m_zrodlo(std::move(zrodlo))
{
    setObjectName(QStringLiteral("OknoNauczyciela"));
    setWindowTitle(QStringLiteral("Postępy klasy"));
    // WA_StyledBackground lets the stylesheet's background paint this plain QWidget.
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(kWyglad);
    // The program's own keys (Enter, arrows, the yes and no letters) stay
    // out of this window: the shortcuts look for this mark.
    setProperty("wlasneKlawisze", true);
    resize(1240, 900);
    // The layout must exist before odswiez, which fills its combo boxes, table and chart.
    zbudujUklad();
    odswiez();
}

void OknoNauczyciela::zbudujUklad()
{
    auto *tytul = new QLabel(QStringLiteral("Postępy klasy"), this);
    tytul->setObjectName(QStringLiteral("tytul"));
    m_okres = new QComboBox(this);
    for (OkresHistorii o : {OkresHistorii::Tydzien, OkresHistorii::Miesiac, OkresHistorii::Wszystko})
        m_okres->addItem(nazwaOkresu(o), int(o));
    // Index 1 is Miesiac, the second item added, so the window opens on the month.
    m_okres->setCurrentIndex(1);
    auto *gora = new QHBoxLayout;
    gora->addWidget(tytul);
    gora->addStretch();
    gora->addWidget(new QLabel(QStringLiteral("Okres:"), this));
    gora->addWidget(m_okres);

    m_tabela = new TabelaPrzegladu(this);
    m_gracz = new QComboBox(this);
    m_cwiczenie = new QComboBox(this);
    m_cwiczenie->setMinimumContentsLength(24);
    m_wykres = new QChartView(this);
    m_wykres->setRenderHint(QPainter::Antialiasing);
    m_wykres->setMinimumHeight(300);
    auto *wyborWykresu = new QHBoxLayout;
    wyborWykresu->addWidget(new QLabel(QStringLiteral("Gracz:"), this));
    wyborWykresu->addWidget(m_gracz);
    wyborWykresu->addSpacing(16);
    wyborWykresu->addWidget(new QLabel(QStringLiteral("Ćwiczenie:"), this));
    wyborWykresu->addWidget(m_cwiczenie);
    wyborWykresu->addStretch();
    auto *dolnaCzesc = new QWidget(this);
    auto *wykresy = new QVBoxLayout(dolnaCzesc);
    wykresy->setContentsMargins(0, 0, 0, 0);
    wykresy->addLayout(wyborWykresu);
    wykresy->addWidget(m_wykres);
    auto *podzial = new QSplitter(Qt::Vertical, this);
    podzial->addWidget(m_tabela);
    podzial->addWidget(dolnaCzesc);
    podzial->setStretchFactor(0, 1);
    podzial->setStretchFactor(1, 1);

    QPushButton *csvWynikowPrzycisk = przycisk(QStringLiteral("Wyniki do CSV…"), this);
    QPushButton *csvPrzegladuPrzycisk = przycisk(QStringLiteral("Przegląd do CSV…"), this);
    QPushButton *pdfGraczaPrzycisk = przycisk(QStringLiteral("Raport gracza (PDF)…"), this);
    QPushButton *pdfKlasyPrzycisk = przycisk(QStringLiteral("Raport klasy (PDF)…"), this);
    QPushButton *zamknij = przycisk(QStringLiteral("Zamknij"), this);
    m_komunikat = new QLabel(this);
    m_komunikat->setObjectName(QStringLiteral("komunikat"));
    // A long path wraps inside the row instead of widening the window.
    m_komunikat->setWordWrap(true);
    // Ignored horizontally, so the label's text never sets the width of the row.
    m_komunikat->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    auto *dol = new QHBoxLayout;
    for (QPushButton *p : {csvWynikowPrzycisk, csvPrzegladuPrzycisk, pdfGraczaPrzycisk, pdfKlasyPrzycisk})
        dol->addWidget(p);
    dol->addWidget(m_komunikat, 1);
    dol->addWidget(zamknij);

    auto *uklad = new QVBoxLayout(this);
    uklad->setContentsMargins(16, 12, 16, 12);
    uklad->addLayout(gora);
    uklad->addWidget(podzial, 1);
    uklad->addLayout(dol);

    // The table is redrawn first, then the exercise list, which in turn redraws the chart.
    connect(m_okres, &QComboBox::currentIndexChanged, this, [this] {
        pokazPrzeglad();
        wypelnijCwiczeniaGracza();
    });
    connect(m_gracz, &QComboBox::currentIndexChanged, this, [this] { wypelnijCwiczeniaGracza(); });
    connect(m_cwiczenie, &QComboBox::currentIndexChanged, this, [this] { pokazWykres(); });
    // The first argument is the new row. A cleared table reports -1, which graczWiersza maps to -1
    // and which is then ignored. Table rows and m_gracz entries both follow m_klasa.gracze, so the
    // index carries over; setting it runs wypelnijCwiczeniaGracza.
    connect(m_tabela, &QTableWidget::currentCellChanged, this, [this](int wiersz) {
        const int g = m_tabela->graczWiersza(wiersz);
        if (g >= 0)
            m_gracz->setCurrentIndex(g);
    });
    // The two booleans are pdf and then klasa, so the results CSV takes the csvWynikow branch.
    connect(csvWynikowPrzycisk, &QPushButton::clicked, this, [this] {
        eksportuj(QStringLiteral("Wyniki do CSV"), QStringLiteral("wyniki.csv"), QStringLiteral("CSV (*.csv)"), false,
                  true);
    });
    connect(csvPrzegladuPrzycisk, &QPushButton::clicked, this, [this] {
        eksportuj(QStringLiteral("Przegląd do CSV"), QStringLiteral("przeglad.csv"), QStringLiteral("CSV (*.csv)"),
                  false, false);
    });
    connect(pdfGraczaPrzycisk, &QPushButton::clicked, this, [this] {
        // With no player selected, as in an empty class, no player report is made.
        if (gracz() >= 0)
            eksportuj(QStringLiteral("Raport gracza"), m_klasa.gracze[std::size_t(gracz())].nazwa + QStringLiteral(".pdf"),
                      QStringLiteral("PDF (*.pdf)"), true, false);
    });
    connect(pdfKlasyPrzycisk, &QPushButton::clicked, this, [this] {
        eksportuj(QStringLiteral("Raport klasy"), QStringLiteral("klasa.pdf"), QStringLiteral("PDF (*.pdf)"), true, true);
    });
    connect(zamknij, &QPushButton::clicked, this, &QWidget::close);
}

OkresHistorii OknoNauczyciela::okres() const
{
    // Casts the stored int back into the enum.
    return OkresHistorii(m_okres->currentData().toInt());
}

int OknoNauczyciela::gracz() const
{
    return m_gracz->currentIndex();
}

void OknoNauczyciela::odswiez()
{
    // The name is kept because indices may shift after a reload. znajdzGracza finds it again, and
    // a -1 from it falls back to the first player through std::max.
    const QString wybrany = m_gracz->currentText();
    m_klasa = wczytajKlaseZInstalacji(m_zrodlo);
    // Every period shown until the next refresh is measured from this moment.
    m_teraz = QDateTime::currentSecsSinceEpoch();
    {
        // Signals are blocked so that clearing and refilling do not run wypelnijCwiczeniaGracza
        // against a half-filled list; both views are rebuilt explicitly below.
        const QSignalBlocker cicho(m_gracz);
        m_gracz->clear();
        for (const GraczKlasy &g : m_klasa.gracze)
            m_gracz->addItem(g.nazwa);
        m_gracz->setCurrentIndex(std::max(0, znajdzGracza(m_klasa, wybrany)));
    }
    pokazPrzeglad();
    wypelnijCwiczeniaGracza();
    // An earlier export message would no longer match the reloaded data.
    m_komunikat->clear();
}

bool OknoNauczyciela::wybierzGracza(const QString &nazwa)
{
    // Changing the index emits currentIndexChanged, which refreshes the exercise list and the
    // chart. An unknown name leaves the selection as it is and returns false.
    const int g = znajdzGracza(m_klasa, nazwa);
    if (g >= 0)
        m_gracz->setCurrentIndex(g);
    return g >= 0;
}

void OknoNauczyciela::pokazPrzeglad()
{
    m_tabela->pokaz(m_klasa, zbudujPrzeglad(m_klasa, poczatekOkresu(okres(), m_teraz)));
}

void OknoNauczyciela::wypelnijCwiczeniaGracza()
{
    // Blocked so that clear and each addItem do not call pokazWykres; it runs once at the end.
    const QSignalBlocker cicho(m_cwiczenie);
    const QString wybrane = m_cwiczenie->currentData().toString();
    m_cwiczenie->clear();
    // The first entry is the combined chart, with an empty id as its data.
    m_cwiczenie->addItem(tytulWykresu({}), QString());
    if (gracz() >= 0) {
        const GraczKlasy &g = m_klasa.gracze[std::size_t(gracz())];
        // Most played first: the exercises the chart has something to say about.
        for (const QString &id : cwiczeniaZWynikami(g.wpisy, poczatekOkresu(okres(), m_teraz))) {
            // Ids that are not in the catalogue get no entry.
            for (const CwiczenieKlasy &cw : m_klasa.cwiczenia) {
                if (cw.id == id)
                    m_cwiczenie->addItem(tytulWykresu(cw), cw.id);
            }
        }
    }
    // The same exercise for the next child when they played it, else their most played.
    const int poprzednie = wybrane.isEmpty() ? -1 : m_cwiczenie->findData(wybrane);
    // The combined entry is never kept, because its data is empty. Otherwise selection goes to
    // index 1, the most played exercise, or to index 0 when only the combined entry exists (count
    // 1 gives min(1, 0) = 0).
    m_cwiczenie->setCurrentIndex(poprzednie >= 0 ? poprzednie : std::min(1, m_cwiczenie->count() - 1));
    pokazWykres();
}

void OknoNauczyciela::pokazWykres()
{
    // setChart releases the previous chart back to the caller, so it is kept here and deleted once
    // the view holds the new one.
    QChart *stary = m_wykres->chart();
    if (gracz() < 0) {
        m_wykres->setChart(new QChart);
    } else {
        // When no catalogue exercise has the chosen id, as with the combined entry, cw stays
        // default-constructed and its id stays empty, which utworzWykresPostepu draws as all
        // exercises.
        CwiczenieKlasy cw;
        for (const CwiczenieKlasy &c : m_klasa.cwiczenia) {
            if (c.id == m_cwiczenie->currentData().toString())
                cw = c;
        }
        QChart *wykres = utworzWykresPostepu(m_klasa.gracze[std::size_t(gracz())], cw, okres(), m_teraz);
        // Puts the player's name in front of the title that utworzWykresPostepu set.
        wykres->setTitle(m_gracz->currentText() + QStringLiteral(" – ") + wykres->title());
        m_wykres->setChart(wykres);
    }
    delete stary;
}

void OknoNauczyciela::eksportuj(const QString &tytul, const QString &nazwaPliku, const QString &filtr, bool pdf,
                                bool klasa)
{
    // A cancelled dialog returns an empty path, and nothing is written.
    const QString plik = QFileDialog::getSaveFileName(this, tytul, QDir::home().filePath(nazwaPliku), filtr);
    if (plik.isEmpty())
        return;
    const qint64 od = poczatekOkresu(okres(), m_teraz);
    QByteArray tresc;
    // The reports use m_klasa and m_teraz as the last odswiez left them, not a fresh read.
    if (pdf)
        tresc = klasa ? raportKlasyPdf(m_klasa, okres(), m_teraz) : raportGraczaPdf(m_klasa, gracz(), okres(), m_teraz);
    else
        tresc = klasa ? csvWynikow(m_klasa, od) : csvPrzegladu(m_klasa, zbudujPrzeglad(m_klasa, od));
    QString blad;
    const bool zapisany = zapiszEksport(plik, tresc, blad);
    // Switching the object name between komunikat and blad selects the stylesheet rule;
    // zapiszEksport leaves its error text in blad on failure.
    m_komunikat->setObjectName(zapisany ? QStringLiteral("komunikat") : QStringLiteral("blad"));
    m_komunikat->setText(zapisany ? QStringLiteral("Zapisano: ") + plik : blad);
    m_komunikat->setToolTip(m_komunikat->text());
    // The name picks the colour: the style is looked up again.
    m_komunikat->style()->unpolish(m_komunikat);
    m_komunikat->style()->polish(m_komunikat);
}
