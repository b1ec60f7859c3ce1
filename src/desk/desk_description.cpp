/*
 * Fills the exercise list and shows the selected exercise's description, either as HTML text or as
 * a picture with the exercise's name. m_stan.oczko chooses between them: 0 for text, anything else
 * for the picture. m_cwiczeniaListy maps list rows to indexes in m_stan.cwiczenia.
 * PokazOpisCwiczenia uses it to set nrCwiczenia from the selected row, and UstawWidokOpisu
 * switches the eye buttons, saves the chosen view and draws the matching description.
 */
#include "desk/desk_window.h"

#include "content/catalogue.h"
#include "platform/text_helpers.h"
#include "session/app_state.h"
#include "session/desk_texts.h"
#include "session/progress_service.h"
#include "ui/drawn_list.h"
#include "ui/edition_picture_store.h"
#include "ui/skrim_button.h"

#include <QLabel>
#include <QTextBrowser>

void TfrmBiurko::wypelnijListeGier()
{
    lbListaGier->clear();
    m_cwiczeniaListy.clear();
    // Only entries with numer > 0 get a row: numbers {0, 3, 5} give m_cwiczeniaListy {1, 2}.
    for (std::size_t i = 0; i < m_stan.cwiczenia.size(); ++i) {
        if (m_stan.cwiczenia[i].numer > 0)
            m_cwiczeniaListy.push_back(int(i));
    }
    lbListaGier->addItems(PozycjeListyCwiczen(m_stan.cwiczenia));
}

void TfrmBiurko::PokazOpisCwiczenia()
{
    const int wiersz = lbListaGier->currentRow();
    // A row outside the map, or no selection, leaves the description as it was.
    if (wiersz < 0 || std::size_t(wiersz) >= m_cwiczeniaListy.size() || lbListaGier->selectedItems().isEmpty())
        return;
    const TCwiczenie &cw = m_stan.cwiczenia[std::size_t(m_cwiczeniaListy[std::size_t(wiersz)])];
    // nrCwiczenia is the exercise's number minus one: exercise 3 sets 2.
    m_stan.nrCwiczenia = cw.numer - 1;
    memOpisCw->hide();
    pnlOpisCw->hide();
    if (m_stan.oczko != 0) {
        pnlOpisCw->show();
        PokazObrazekCwiczenia();
    } else {
        memOpisCw->setHtml(cw.niedostepne ? tekstNiedostepnegoCwiczenia()
                                          : opisCwiczenia(cw.opis, m_stan.teksty.POWODZENIA));
        memOpisCw->show();
    }
    OdswiezBiurko();
    // This call also saves the view and draws the description again in the current mode.
    UstawWidokOpisu(m_stan.oczko);
    lbListaGier->viewport()->update();
}

void TfrmBiurko::UstawWidokOpisu(int v)
{
    const bool tekst = v == 0;
    bOczkotxtwybrany->setVisible(tekst);
    bOczkoimgniewybrany->setVisible(tekst);
    bOczkotxtniewybrany->setVisible(!tekst);
    bOczkoimgwybrany->setVisible(!tekst);
    m_stan.oczko = tekst ? 0 : 1;
    // The view is saved on every call, including calls that keep the same mode.
    m_postep.zapisz(kPostepOczko);
    memOpisCw->hide();
    pnlOpisCw->hide();
    if (!tekst) {
        pnlOpisCw->show();
        PokazObrazekCwiczenia();
        return;
    }
    // With no exercise chosen, the text view shows the page built from an empty description.
    const TCwiczenie *cw = jestCwiczenie() ? &m_stan.cwiczenia[std::size_t(m_stan.nrCwiczenia)] : nullptr;
    memOpisCw->setHtml(cw && cw->niedostepne ? tekstNiedostepnegoCwiczenia()
                                             : opisCwiczeniaWidoku(cw ? cw->opis : QString(), m_stan.teksty.POWODZENIA));
    memOpisCw->show();
}

void TfrmBiurko::PokazObrazekCwiczenia()
{
    if (!jestCwiczenie())
        return;
    lblPanelOpisImgNazwa->setText(m_stan.cwiczenia[std::size_t(m_stan.nrCwiczenia)].nazwa);
    lblPanelOpisImgNazwa->adjustSize();
    // The name is centred in the panel once adjustSize has fitted the label to it.
    lblPanelOpisImgNazwa->move((pnlOpisCw->width() - lblPanelOpisImgNazwa->width()) / 2, lblPanelOpisImgNazwa->y());
    // The number is padded to two digits: nrCwiczenia 4 gives "05".
    const QString numer = DopelnijZLewej(QString::number(m_stan.nrCwiczenia + 1), u'0', 2);
    imgOpisCw->setPixmap(m_obrazkiEdycji.PobierzObrazekCwiczenia(numer));
}
