/*
 * Runs both installed music movies, loaded hidden at 0 × 0, through the same tests. Each test
 * drives a movie with "startuj", passing a six-character track mask and a volume string. It then
 * reads back the root properties "utwory", "zrodlo", "gra" and "glosnosc". The mask picks muzyka1
 * to muzyka6 by position, and "nastepny" cycles through the picked tracks. The volume is clamped
 * to 0..100. The only expected difference between the movies is whether music starts before Play.
 */
#include "installed_movie.h"

#include <QFileInfo>
#include <QJSValue>

namespace {

struct MusicMovie
{
    const char *path;
    // True for the movie that stays silent until Play, false for the one that starts on "startuj".
    bool waitsForPlay;
};

void PrintTo(const MusicMovie &movie, std::ostream *out)
{
    *out << movie.path;
}

// The music movie started with the program and the one the options dialog
// restarts share their player; both play hidden, at size 0 × 0.
class Music : public InstalledMovie, public ::testing::WithParamInterface<MusicMovie>
{
protected:
    void SetUp() override
    {
        InstalledMovie::SetUp();
        // The fixture stops here if the host reports no movie path after loading.
        ASSERT_TRUE(load(QString::fromUtf8(GetParam().path), {0, 0}));
    }

    QStringList tracks() const
    {
        // QML may hand the list back as a QJSValue holding a JS array; converting it first lets
        // toStringList read it.
        QVariant value = property("utwory");
        if (value.metaType() == QMetaType::fromType<QJSValue>())
            value = value.value<QJSValue>().toVariant();
        return value.toStringList();
    }

    // "zrodlo" holds a URL; toLocalFile turns it into a path comparable with the installation
    // folder, and an empty URL gives an empty string.
    QString source() const { return property("zrodlo").toUrl().toLocalFile(); }
};

TEST_P(Music, PlaysOnlyTheSwitchedOnTracksInTurn)
{
    // Mask "101000" switches on positions 1 and 3, so the tracks are muzyka1 and muzyka3; the
    // volume is 20.
    host.call(QStringLiteral("startuj"), {QStringLiteral("101000"), QStringLiteral("20")});

    EXPECT_EQ(tracks(), (QStringList{QStringLiteral("muzyka1.mp3"), QStringLiteral("muzyka3.mp3")}));
    EXPECT_EQ(source(), QStringLiteral(KORDELA_INSTALL_ROOT "/SOUNDS/muzyka1.mp3"));
    EXPECT_TRUE(QFileInfo::exists(source()));
    host.call(QStringLiteral("nastepny"));
    EXPECT_EQ(source(), QStringLiteral(KORDELA_INSTALL_ROOT "/SOUNDS/muzyka3.mp3"));
    EXPECT_TRUE(QFileInfo::exists(source()));
    // A second "nastepny" wraps from the last picked track back to the first.
    host.call(QStringLiteral("nastepny"));
    EXPECT_EQ(source(), QStringLiteral(KORDELA_INSTALL_ROOT "/SOUNDS/muzyka1.mp3"));
}

TEST_P(Music, AllTracksOffStopsTheMusic)
{
    host.call(QStringLiteral("startuj"), {QStringLiteral("111111"), QStringLiteral("20")});
    ASSERT_EQ(tracks().size(), 6);

    // A later "startuj" replaces the earlier selection; an all-zero mask must empty the list,
    // clear the source and stop playing.
    host.call(QStringLiteral("startuj"), {QStringLiteral("000000"), QStringLiteral("20")});

    EXPECT_TRUE(tracks().isEmpty());
    EXPECT_TRUE(source().isEmpty());
    EXPECT_FALSE(property("gra").toBool());
}

TEST_P(Music, StartsWhenTheProgramExpectsIt)
{
    host.call(QStringLiteral("startuj"), {QStringLiteral("010000"), QStringLiteral("20")});
    EXPECT_EQ(property("gra").toBool(), !GetParam().waitsForPlay);

    host.Play();
    EXPECT_TRUE(waitFor([this] { return property("gra").toBool(); }));
}

TEST_P(Music, KeepsTheVolumeWithinItsRange)
{
    // Pairs of the volume given and the volume kept: 150 clamps to 100, -5 to 0, and "abc" reads
    // as 0.
    const std::pair<const char *, int> cases[] = {{"20", 20}, {"0", 0}, {"150", 100}, {"-5", 0}, {"abc", 0}};
    for (const auto &[given, kept] : cases) {
        host.call(QStringLiteral("startuj"), {QStringLiteral("100000"), QString::fromUtf8(given)});
        EXPECT_EQ(property("glosnosc").toInt(), kept) << given;
    }
    // "changeVolume" sets the volume without a new "startuj".
    host.call(QStringLiteral("changeVolume"), {QStringLiteral("35")});
    EXPECT_EQ(property("glosnosc").toInt(), 35);
}

INSTANTIATE_TEST_SUITE_P(Movies, Music,
                         ::testing::Values(MusicMovie{"SOUNDS/music.swf", true}, MusicMovie{"SOUNDS/sounds.swf", false}),
                         [](const auto &info) { return info.param.waitsForPlay ? "AtStartUp" : "FromTheOptions"; });

} // namespace
