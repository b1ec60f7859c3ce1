/*
 * Sets the current exercise's level from a level button, redraws the desk and stores the choice in
 * the player's progress.
 */
#include "desk_window.h"

#include "app_state.h"
#include "progress.h"

// The button has played its click.
void TfrmBiurko::poziomClick(int poziom)
{
    // With no exercise selected, or with a level outside the range, nothing changes.
    if (!jestCwiczenie() || poziom < 0 || poziom >= kLiczbaPoziomow)
        return;
    m_stan.cwiczenia[std::size_t(m_stan.nrCwiczenia)].poziom = poziom;
    OdswiezBiurko();
    ZapiszPostep(kPostepPoziom, m_stan.nrCwiczenia,
                 TDanePostepu{m_stan.folderProfili, m_stan.gracze, m_stan.cwiczenia, m_stan.oczko});
}
