/*
 * Drives SerwisPostepu over a temporary profile folder holding one player and one exercise, and
 * collects every failure the service reports in a list. The tests store values taken from the
 * shared StanAplikacji, zero them and load them back. They also put a folder where the progress
 * file belongs, to see how a failed write is both returned and reported. A last test stores with
 * no active player.
 */
#include "session/progress_service.h"

#include "players/profiles.h"
#include "session/app_state.h"
#include "stored_progress.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class ProgressService : public ::testing::Test
{
protected:
    ProgressService()
    {
        state.folderProfili = dir.path() + QStringLiteral("/PROFILES/");
        QDir().mkpath(state.folderProfili);
        TCwiczenie cw;
        cw.id = QStringLiteral("01");
        cw.numer = 1;
        state.cwiczenia = {cw};
        state.gracze.idGraczy = QStringList{QStringLiteral("000")};
        state.gracze.aktywnyGracz = QStringLiteral("000");
        // Each BladZapisu the service reports is appended to `reported`, so a test can count
        // reports apart from what zapisz returns.
        service.ustawZglaszanie([this](const BladZapisu &blad) { reported.append(blad); });
    }

    QTemporaryDir dir;
    StanAplikacji state;
    SerwisPostepu service{state};
    QList<BladZapisu> reported;
};

} // namespace

TEST_F(ProgressService, StoresFromTheStateAndLoadsItBack)
{
    state.cwiczenia[0].poziom = 2;
    state.oczko = 1;
    for (const TRodzajPostepu kind : {kPostepPoziom, kPostepOczko}) {
        const WynikZapisuPostepu result = service.zapisz(kind);
        EXPECT_TRUE(result.zapisano) << kind;
        EXPECT_TRUE(result.blad.powod.isEmpty());
    }
    EXPECT_TRUE(service.zapisz(kPostepAktywny).zapisano);
    // The key joins the exercise id "01" with "poziom"; the file must hold the level 2 set above.
    EXPECT_EQ(storedProgress(state, QStringLiteral("01poziom")), 2);
    EXPECT_TRUE(reported.isEmpty());

    state.cwiczenia[0].poziom = 0;
    state.oczko = 0;
    // wczytaj overwrites the zeroed state with the stored level 2 and oczko 1.
    service.wczytaj();
    EXPECT_EQ(state.cwiczenia[0].poziom, 2);
    EXPECT_EQ(state.oczko, 1);
}

TEST_F(ProgressService, AFailedStoreSaysWhichFileAndWhyToItsOneReporter)
{
    // A folder where the progress file should be: it can be neither read nor replaced.
    const QString file = plikPostepu(state.folderProfili, QStringLiteral("000"));
    ASSERT_TRUE(QDir().mkpath(file));
    for (const TRodzajPostepu kind : {kPostepPoziom, kPostepProby}) {
        reported.clear();
        const WynikZapisuPostepu result = service.zapisz(kind);
        EXPECT_FALSE(result.zapisano);
        EXPECT_EQ(result.blad.plik, file);
        EXPECT_FALSE(result.blad.powod.isEmpty());
        ASSERT_EQ(reported.size(), 1);
        EXPECT_EQ(reported[0].plik, file);
    }

    // Without reporting, for the results: the failure is only returned.
    reported.clear();
    BladZapisu blad;
    // The same blocked file fails here too, but this path only fills the given BladZapisu and
    // leaves `reported` untouched.
    EXPECT_FALSE(service.zapiszBezZglaszania(kPostepOczko, &blad));
    EXPECT_EQ(blad.plik, file);
    EXPECT_TRUE(reported.isEmpty());
}

TEST_F(ProgressService, WithNoCurrentPlayerNothingIsStored)
{
    state.gracze.aktywnyGracz.clear();
    state.nrCwiczenia = 7; // and no such exercise either
    const WynikZapisuPostepu result = service.zapisz(kPostepPoziom);
    EXPECT_FALSE(result.zapisano);
    EXPECT_FALSE(result.blad.powod.isEmpty());
    EXPECT_EQ(reported.size(), 1);
}
