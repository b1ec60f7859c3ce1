#include "desk_window.h"

#include "app_state.h"
#include "progress.h"
#include "skin_picture_store.h"
#include "skrim_button.h"
#include "statistics.h"

namespace {

constexpr int kSzerokoscTabeli = 328; // the page's table width

} // namespace

#include <QLabel>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTextBrowser>
#include <QTextFrame>
#include <QTextTable>

void TfrmBiurko::PokazStatystyki()
{
    pTwojeOsiagniecia->setPixmap(m_obrazki.picture(QStringLiteral("pTwojeOsiagnieciaStaty")));
    const int poziom = poziomStatystyk(m_stan.gracze);
    for (TSkrimButton *staty : {bStatyLatwy, bStatySredni, bStatyTrudny, bStatyUzytkownika, bStatyNauka}) {
        staty->show();
        staty->setEnabledState(staty->tag() != poziom);
    }
    const int wierszy = int(m_stan.cwiczenia.size());
    {
        // A smaller maximum may move the position; the page is built below.
        const QSignalBlocker cicho(sbNotatnik);
        sbNotatnik->setMaximum(maksimumPrzewijania(wierszy));
    }
    sbNotatnik->setVisible(wierszy > kWierszeNotatnika);
    PokazHtml(StronaStatystyk(m_stan.cwiczenia, poziom, sbNotatnik->value(), m_stan.teksty,
                              m_stan.folderJezykowWzgledny, m_stan.folderJezykow));
    UlozTabeleStatystyk(poziom == kPoziomNauki);
}

// The HTML view lays a table out by its content and leaves the page's
// widths aside: the columns would shrink to their numbers and the totals
// fall below the view. The table gets the page's widths here, and its cells
// a little less height, so that sixteen rows and the totals fit.
void TfrmBiurko::UlozTabeleStatystyk(bool nauka)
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
            }
        }
    }
    zmiany.endEditBlock();
}

// The button has played its click.
void TfrmBiurko::bStatyClick(int poziom)
{
    ZmienPoziomStatystyk(m_stan.gracze, poziom);
    ZapiszPostep(kPostepStatyPoziom, m_stan.nrCwiczenia,
                 TDanePostepu{m_stan.folderProfili, m_stan.gracze, m_stan.cwiczenia, m_stan.oczko});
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
