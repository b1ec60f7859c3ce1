#pragma once

#include "platform/encrypted_ini.h"
#include "players/profiles.h"
#include "session/app_state.h"

#include <gtest/gtest.h>

// A key of the section Cwiczenia as the active player's progress file holds
// it on disk; -1 when missing.
inline int storedProgress(const StanAplikacji &state, const QString &key)
{
    TZaszyfrowaneIni ini(plikPostepu(state.folderProfili, state.gracze.aktywnyGracz));
    EXPECT_TRUE(ini.Odszyfruj());
    return ini.ReadInteger(QStringLiteral("Cwiczenia"), key, -1);
}
