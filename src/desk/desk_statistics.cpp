#include "desk/desk_window.h"

#include "players/statistics.h"
#include "session/app_state.h"
#include "session/progress_service.h"
#include "ui/skin_picture_store.h"
#include "ui/skrim_button.h"

#include <QLabel>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTextBrowser>
#include <QTextFrame>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>

#include <memory>

namespace {

constexpr int kSzerokoscTabeli = 328; // the page's table width
constexpr int kWysokoscPucharu = 14;  // a trophy in a row of 11-pixel text

// The page sets each trophy over its row by absolute positions, which the
// view does not know: it would give the trophy a line of its own under an
// empty one and double the row. Here the empty lines before it go and the
// trophy stands in the row's one line, at the line's height; its width
// follows the picture, which has the step's number beside the cup.
void wpasujPuchar(const QTextTableCell &komorka)
{
    QTextCursor kursor = komorka.firstCursorPosition();
    while (kursor.block().length() == 1 && kursor.position() < komorka.lastCursorPosition().position())
        kursor.deleteChar();
    for (QTextFrame::iterator it = komorka.begin(); !it.atEnd(); ++it) {
        for (QTextBlock::iterator czesc = it.currentBlock().begin(); !czesc.atEnd(); ++czesc) {
            const QTextFragment fragment = czesc.fragment();
            if (!fragment.charFormat().isImageFormat())
                continue;
            QTextImageFormat obraz = fragment.charFormat().toImageFormat();
            obraz.clearProperty(QTextFormat::ImageWidth);
            obraz.setHeight(kWysokoscPucharu);
            QTextCursor zaznaczenie(kursor.document());
            zaznaczenie.setPosition(fragment.position());
            zaznaczenie.setPosition(fragment.position() + fragment.length(), QTextCursor::KeepAnchor);
            zaznaczenie.setCharFormat(obraz);
        }
    }
}

} // namespace

void TfrmBiurko::PokazStatystyki()
{
    pTwojeOsiagniecia->setPixmap(m_obrazki.picture(QStringLiteral("pTwojeOsiagnieciaStaty")));
    const int poziom = poziomStatystyk(m_stan.gracze);
    for (TSkrimButton *staty : {bStatyLatwy, bStatySredni, bStatyTrudny, bStatyUzytkownika, bStatyNauka}) {
        staty->show();
        staty->setEnabledState(staty->tag() != poziom);
    }
    bNauczyciel->show();
    const int wierszy = int(m_stan.cwiczenia.size());
    // Every row when all fit the notebook; sixteen at a time under the
    // scroll bar only when they do not.
    pokazStroneStatystyk(poziom, 0, wierszy);
    const bool mieszczaSie = wysokoscStrony() <= memOpisCw->contentsRect().height();
    {
        // A smaller maximum may move the position; the page is built below.
        const QSignalBlocker cicho(sbNotatnik);
        sbNotatnik->setMaximum(mieszczaSie ? 0 : maksimumPrzewijania(wierszy));
    }
    sbNotatnik->setVisible(!mieszczaSie && wierszy > kWierszeNotatnika);
    if (!mieszczaSie)
        pokazStroneStatystyk(poziom, sbNotatnik->value(), kWierszeNotatnika);
}

// Measured on a copy at the view's width: the view lays its own page out
// only once it is shown.
qreal TfrmBiurko::wysokoscStrony() const
{
    const std::unique_ptr<QTextDocument> kopia(memOpisCw->document()->clone());
    kopia->setTextWidth(memOpisCw->contentsRect().width());
    return kopia->size().height();
}

void TfrmBiurko::pokazStroneStatystyk(int poziom, int pozycja, int wierszy)
{
    pokazHtml(StronaStatystyk(m_stan.cwiczenia, poziom, pozycja, m_stan.teksty, m_stan.folderJezykowWzgledny,
                              m_stan.folderJezykow, wierszy));
    ulozTabeleStatystyk(poziom == kPoziomNauki);
}

// The HTML view lays a table out by its content and leaves the page's
// widths aside: the columns would shrink to their numbers and the totals
// fall below the view. The table gets the page's widths here, its cells a
// little less height and its trophies a place in their rows, so that
// sixteen rows and the totals fit.
void TfrmBiurko::ulozTabeleStatystyk(bool nauka)
{
    const QList<int> kolumny = nauka ? QList<int>{65, 50, 55} : QList<int>{50, 55, 70};
    // One edit block: the page is laid out once, not after every cell.
    QTextCursor zmiany(memOpisCw->document());
    zmiany.beginEditBlock();
    for (QTextFrame *ramka : memOpisCw->document()->rootFrame()->childFrames()) {
        auto *tabela = qobject_cast<QTextTable *>(ramka);
        if (!tabela)
            continue;
        QTextTableFormat format = tabela->format();
        format.setWidth(QTextLength(QTextLength::FixedLength, kSzerokoscTabeli));
        QList<QTextLength> szerokosci{QTextLength(QTextLength::VariableLength, 0)};
        for (int szerokosc : kolumny)
            szerokosci.append(QTextLength(QTextLength::FixedLength, szerokosc));
        format.setColumnWidthConstraints(szerokosci);
        tabela->setFormat(format);
        for (int wiersz = 0; wiersz < tabela->rows(); ++wiersz) {
            for (int kolumna = 0; kolumna < tabela->columns(); ++kolumna) {
                QTextTableCell komorka = tabela->cellAt(wiersz, kolumna);
                QTextTableCellFormat wyglad = komorka.format().toTableCellFormat();
                wyglad.setTopPadding(1);
                wyglad.setBottomPadding(1);
                komorka.setFormat(wyglad);
                if (nauka && kolumna == 1)
                    wpasujPuchar(komorka);
            }
        }
    }
    zmiany.endEditBlock();
}

// The button has played its click.
void TfrmBiurko::bStatyClick(int poziom)
{
    ZmienPoziomStatystyk(m_stan.gracze, poziom);
    m_postep.zapisz(kPostepStatyPoziom);
    PokazStatystyki();
}

void TfrmBiurko::OdswiezBaterie()
{
    if (!jestCwiczenie())
        return;
    const StanBaterii stan = ustawieniaBaterii(m_stan.cwiczenia[std::size_t(m_stan.nrCwiczenia)]);
    pBateriaGood->resize(stan.szerokoscDobrej, pBateriaGood->height());
    pBateriaBadNad->resize(stan.szerokoscOkladkiZlej, pBateriaBadNad->height());
    const std::pair<QLabel *, QString> puchary[] = {
        {panBateriaBadPuchar, stan.pucharMalyZly}, {panBateriaGoodPuchar, stan.pucharMalyDobry},
        {imgPuchar, stan.puchar}};
    for (const auto &[label, nazwa] : puchary) {
        if (!nazwa.isEmpty())
            label->setPixmap(m_obrazki.picture(nazwa));
    }
}
