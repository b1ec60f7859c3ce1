/*
 * Loads the installed sound effects movie hidden at 0 × 0 and drives it through host variables
 * rather than calls. Setting _root.glosnosc_efektow sets the effect volume, which SetUp makes 30.
 * Setting _root.nr_dzwieku asks for an effect by number. The root properties "ostatni" and
 * "odtworzone" report the file last chosen and how many effects were started.
 */
#include "installed_movie.h"

#include <QFileInfo>

namespace {

class SoundEffects : public InstalledMovie
{
protected:
    void SetUp() override
    {
        InstalledMovie::SetUp();
        ASSERT_TRUE(load(QStringLiteral("SOUNDS/sound.swf"), {0, 0}));
        ASSERT_TRUE(host.SetVariable(QStringLiteral("_root.glosnosc_efektow"), QStringLiteral("30")));
    }

    void play(const QString &number)
    {
        ASSERT_TRUE(host.SetVariable(QStringLiteral("_root.nr_dzwieku"), number));
    }

    QString chosen() const { return property("ostatni").toString(); }
    int started() const { return property("odtworzone").toInt(); }
};

TEST_F(SoundEffects, TheClickPlaysEveryTimeItIsAskedFor)
{
    play(QStringLiteral("2"));
    EXPECT_EQ(chosen(), QStringLiteral("efekt2.wav"));
    EXPECT_EQ(started(), 1);

    play(QStringLiteral("2"));
    // Setting the variable to the value it already holds must still count as a new request.
    EXPECT_EQ(started(), 2) << "the same number set again must play again";
}

TEST_F(SoundEffects, VolumeZeroMutesTheEffects)
{
    // With volume 0 nothing is chosen or started.
    ASSERT_TRUE(host.SetVariable(QStringLiteral("_root.glosnosc_efektow"), QStringLiteral("0")));

    play(QStringLiteral("2"));

    EXPECT_EQ(started(), 0);
    EXPECT_TRUE(chosen().isEmpty());
}

TEST_F(SoundEffects, EveryNumberedEffectIsInTheInstallation)
{
    // Numbers 1 to 5 map to efekt1.wav to efekt5.wav, one start each.
    for (int number = 1; number <= 5; ++number) {
        play(QString::number(number));
        const QString file = QStringLiteral("efekt%1.wav").arg(number);
        EXPECT_EQ(chosen(), file);
        EXPECT_TRUE(QFileInfo::exists(QStringLiteral(KORDELA_INSTALL_ROOT "/SOUNDS/") + file)) << qPrintable(file);
    }
    EXPECT_EQ(started(), 5);
}

TEST_F(SoundEffects, AnUnknownNumberPlaysNothing)
{
    // Number 9 and an empty string must both leave the start count at 0.
    play(QStringLiteral("9"));
    play(QString());

    EXPECT_EQ(started(), 0);
}

} // namespace
