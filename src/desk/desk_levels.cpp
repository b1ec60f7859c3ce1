#include "desk/desk_window.h"

#include "session/app_state.h"
#include "session/options_panel.h"
#include "session/progress_service.h"

#include <QLabel>
#include <QMouseEvent>

#include <algorithm>

// The button has played its click.
void TfrmBiurko::poziomClick(int poziom)
{
    if (!jestCwiczenie() || !poprawnyPoziom(poziom))
        return;
    m_stan.cwiczenia[std::size_t(m_stan.nrCwiczenia)].poziom = poziom;
    OdswiezBiurko();
    m_postep.zapisz(kPostepPoziom);
}

void TfrmBiurko::pPobierzClick(int n)
{
    if (m_panelOpcji)
        m_panelOpcji->WybierzPreset(n);
}

// The preset marks are pictures that take a click.
bool TfrmBiurko::eventFilter(QObject *obiekt, QEvent *zdarzenie)
{
    if (zdarzenie->type() == QEvent::MouseButtonRelease
        && static_cast<QMouseEvent *>(zdarzenie)->button() == Qt::LeftButton) {
        const auto znacznik = std::find(pPobierz.cbegin(), pPobierz.cend(), obiekt);
        if (znacznik != pPobierz.cend()) {
            pPobierzClick(int(znacznik - pPobierz.cbegin()) + 1);
            return true;
        }
    }
    return QWidget::eventFilter(obiekt, zdarzenie);
}
