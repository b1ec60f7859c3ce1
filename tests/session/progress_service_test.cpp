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
        service.ustawZglaszanie([this](const WynikZapisuPostepu &wynik) { reported.append(wynik); });
    }

    QTemporaryDir dir;
    StanAplikacji state;
    SerwisPostepu service{state};
    QList<WynikZapisuPostepu> reported;
};

} // namespace

TEST_F(ProgressService, StoresFromTheStateAndLoadsItBack)
{
    state.cwiczenia[0].poziom = 2;
    state.oczko = 1;
    for (const TRodzajPostepu kind : {kPostepPoziom, kPostepOczko}) {
        const WynikZapisuPostepu result = service.zapisz(kind);
        EXPECT_TRUE(result.zapisano) << kind;
        EXPECT_EQ(result.plik, plikPostepu(state.folderProfili, QStringLiteral("000")));
        EXPECT_TRUE(result.powod.isEmpty());
    }
    EXPECT_EQ(service.zapisz(kPostepAktywny).plik, plikProfili(state.folderProfili));
    EXPECT_TRUE(reported.isEmpty());

    state.cwiczenia[0].poziom = 0;
    state.oczko = 0;
    service.wczytaj();
    EXPECT_EQ(state.cwiczenia[0].poziom, 2);
    EXPECT_EQ(state.oczko, 1);
}

TEST_F(ProgressService, AFailedStoreSaysWhichFileAndWhyToItsOneReporter)
{
    // A folder where the progress file should be: it can be neither read nor replaced.
    const QString file = plikPostepu(state.folderProfili, QStringLiteral("000"));
    ASSERT_TRUE(QDir().mkpath(file));
    const struct
    {
        TRodzajPostepu kind;
        int index;
        const char16_t *reason;
    } cases[] = {{kPostepPoziom, 0, u"000.ini"}, {kPostepProby, 5, u"5"}};
    for (const auto &c : cases) {
        reported.clear();
        const WynikZapisuPostepu result = service.zapisz(c.kind, c.index);
        EXPECT_FALSE(result.zapisano);
        EXPECT_EQ(result.plik, file);
        EXPECT_TRUE(result.powod.contains(QString::fromUtf16(c.reason))) << qPrintable(result.powod);
        ASSERT_EQ(reported.size(), 1);
        EXPECT_EQ(reported[0].powod, result.powod);
    }
}

TEST_F(ProgressService, WithNoCurrentPlayerNothingIsStored)
{
    state.gracze.aktywnyGracz.clear();
    const WynikZapisuPostepu result = service.zapisz(kPostepPoziom);
    EXPECT_FALSE(result.zapisano);
    EXPECT_FALSE(result.powod.isEmpty());
    EXPECT_EQ(reported.size(), 1);
}
