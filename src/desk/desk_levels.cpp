/*
 * Sets the current exercise's level from a level button, redraws the desk and saves the level to
 * progress.
 */
#include "desk/desk_window.h"

#include "session/app_state.h"
#include "session/progress_service.h"

// The button has played its click.
void TfrmBiurko::poziomClick(int poziom)
{
    if (!jestCwiczenie() || !poprawnyPoziom(poziom))
        return;
    m_stan.cwiczenia[std::size_t(m_stan.nrCwiczenia)].poziom = poziom;
    OdswiezBiurko();
    m_postep.zapisz(kPostepPoziom);
}
