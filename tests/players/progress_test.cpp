/*
 * Tests loading and saving a player's progress file. The Progress fixture holds a temporary
 * folder, current player "000" and two test exercises, "01" with one option and "02" with two. It
 * passes them to WczytajPostep and ZapiszPostep the way the program does. Loading is checked
 * against the defaults, a full set of keys and damaged values. Saving is checked kind by kind by
 * comparing the file's plain lines before and after, so a kind that touched any other key would
 * show. Refused saves and unavailable exercises must leave the file's bytes as they were. The
 * UstawPoziom tests trace which column or player value each option gets.
 */
#include "players/progress.h"

#include "enciphered_files.h"
#include "test_exercises.h"

#include <QDir>
#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <tuple>

namespace {

// The progress half of a record, comparable as a whole.
auto progressOf(const TCwiczenie &cw)
{
    return std::tuple(cw.poziom, cw.postepTN, cw.postepProby, cw.postepWygrane, cw.liczbaWinTN, cw.liczbaLostTN,
                      cw.wartosciGracza);
}

// Every key of exercise 02 with a value that differs from the defaults.
const QString kFullProgress = QStringLiteral(
    "[Cwiczenia]\n02opcja00value=a\n02opcja01value=b\n02poziom=3\n02postepTN=5\n"
    "02postepProbyLA=1\n02postepProbySR=2\n02postepProbyTR=3\n02postepProbyUZ=4\n02postepProbyTN=5\n"
    "02postepWygraneLA=6\n02postepWygraneSR=7\n02postepWygraneTR=8\n02postepWygraneUZ=9\n02postepWygraneTN=10\n"
    "02liczbaWinTN=2\n02liczbaLostTN=1\noczko=1\n");

class Progress : public ::testing::Test
{
protected:
    // The progress file sits directly in the folder, so the folder is made up front. Player "000"
    // is current so that saves have a file to target.
    Progress()
    {
        QDir().mkpath(folder());
        players.aktywnyGracz = QStringLiteral("000");
    }

    QString folder() const { return dir.path() + QStringLiteral("/"); }
    QString file(const QString &id = QStringLiteral("000")) const { return plikPostepu(folder(), id); }
    void writeProgress(const QString &plain, const QString &id = QStringLiteral("000"))
    {
        ASSERT_TRUE(writeEnciphered(file(id), plain));
    }
    void load(const QString &id = QStringLiteral("000")) { WczytajPostep(folder(), id, exercises, oczko); }
    // Index 1 is exercise "02". The data is built from the fixture's current fields at each call,
    // so a test changes those fields before saving.
    bool save(int kind, int index = 1)
    {
        return ZapiszPostep(kind, index, TDanePostepu{folder(), players, exercises, oczko});
    }

    QTemporaryDir dir;
    TGracze players;
    std::vector<TCwiczenie> exercises{testExercise(QStringLiteral("01"), {0}),
                                      testExercise(QStringLiteral("02"), {0, 1})};
    // Starts at -1 so it can be seen whether a load set it.
    int oczko = -1;
};

} // namespace

// The fields are spoiled first and no file exists, so every value checked afterwards must come
// from the load's defaults: level 1, sub-level 2, zero counters, the values of column 0 and oczko
// 0.
TEST_F(Progress, NewPlayerStartsAtTheDefaults)
{
    TCwiczenie &cw = exercises[1];
    cw.poziom = 4;
    cw.postepProby[2] = 7;
    cw.liczbaWinTN = 3;
    cw.wartosciGracza = QStringList{QStringLiteral("x"), QStringLiteral("y")};
    load();
    EXPECT_EQ(cw.poziom, 1);
    EXPECT_EQ(cw.postepTN, 2);
    EXPECT_EQ(cw.postepProby, (std::array<int, kLiczbaPoziomow>{}));
    EXPECT_EQ(cw.postepWygrane, (std::array<int, kLiczbaPoziomow>{}));
    EXPECT_EQ(cw.liczbaWinTN, 0);
    EXPECT_EQ(cw.liczbaLostTN, 0);
    EXPECT_EQ(cw.wartosciGracza, cw.valuesTN[0]);
    EXPECT_EQ(oczko, 0);
}

TEST_F(Progress, ReadsEveryKey)
{
    writeProgress(kFullProgress);
    load();
    const TCwiczenie &cw = exercises[1];
    EXPECT_EQ(cw.wartosciGracza, (QStringList{QStringLiteral("a"), QStringLiteral("b")}));
    EXPECT_EQ(cw.poziom, 3);
    EXPECT_EQ(cw.postepTN, 5);
    // The array order is LA, SR, TR, UZ, TN, which kFullProgress fills with 1 to 5.
    EXPECT_EQ(cw.postepProby, (std::array<int, kLiczbaPoziomow>{1, 2, 3, 4, 5}));
    EXPECT_EQ(cw.postepWygrane, (std::array<int, kLiczbaPoziomow>{6, 7, 8, 9, 10}));
    EXPECT_EQ(cw.liczbaWinTN, 2);
    EXPECT_EQ(cw.liczbaLostTN, 1);
    EXPECT_EQ(oczko, 1);
    EXPECT_EQ(exercises[0].poziom, 1) << "exercise 01 has no keys";
}

// Levels are clamped to 0–4 (-1 gives 0, 9 gives 4) and sub-levels to 0–9 (-3 gives 0, 12 gives
// 9). Text that is not a number falls back to the defaults 1 and 2. The loss count 3 is kept
// except where the sub-level ends up 0, as in the first and fourth cases, where it reads 0.
TEST_F(Progress, DamagedValuesAreClampedOrDefault)
{
    struct Case { const char *poziom; const char *postepTN; const char *liczbaLostTN; int expectedPoziom;
                  int expectedPostepTN; int expectedLost; };
    const Case cases[] = {
        {"-1", "-3", "3", 0, 0, 0}, // sub-level 0 counts no losses
        {"9", "12", "3", 4, 9, 3},
        {"abc", "x", "3", 1, 2, 3},  // not a number: the exercise's defaults
        {"4", "0", "3", 4, 0, 0},
        {"2", "4", "3", 2, 4, 3},
    };
    for (const Case &c : cases) {
        writeProgress(QStringLiteral("[Cwiczenia]\n02poziom=%1\n02postepTN=%2\n02liczbaLostTN=%3\n")
                          .arg(QLatin1String(c.poziom), QLatin1String(c.postepTN), QLatin1String(c.liczbaLostTN)));
        load();
        EXPECT_EQ(exercises[1].poziom, c.expectedPoziom) << c.poziom;
        EXPECT_EQ(exercises[1].postepTN, c.expectedPostepTN) << c.postepTN;
        EXPECT_EQ(exercises[1].liczbaLostTN, c.expectedLost) << c.postepTN;
    }
}

// Loading 001 after 000 must match loading 001 into an untouched copy. No value from 000 may
// survive, including the keys that 001's file lacks.
TEST_F(Progress, LoadingAnotherPlayerReplacesEverything)
{
    writeProgress(kFullProgress, QStringLiteral("000"));
    writeProgress(QStringLiteral("[Cwiczenia]\n01poziom=2\n02postepProbyTR=1\n"), QStringLiteral("001"));
    std::vector<TCwiczenie> fresh = exercises;
    int freshOczko = -1;
    WczytajPostep(folder(), QStringLiteral("001"), fresh, freshOczko);

    load(QStringLiteral("000"));
    load(QStringLiteral("001"));
    for (std::size_t i = 0; i < exercises.size(); ++i)
        EXPECT_EQ(progressOf(exercises[i]), progressOf(fresh[i])) << i;
    EXPECT_EQ(oczko, freshOczko);
}

// Each kind changes its own keys and nothing else: the whole file before and
// after, line by line.
TEST_F(Progress, EachKindWritesOnlyItsOwnKeys)
{
    // Every field is changed from what the file holds, so each kind's save shows up as a change
    // only in the keys that kind owns.
    writeProgress(kFullProgress);
    load();
    TCwiczenie &cw = exercises[1];
    // Level 1 picks index 1 of the level arrays, so the SR keys get 12 and 22.
    cw.poziom = 1; // medium: the level counters go under SR
    cw.postepTN = 8;
    cw.postepProby = {11, 12, 13, 14, 15};
    cw.postepWygrane = {21, 22, 23, 24, 25};
    cw.liczbaWinTN = 31;
    cw.liczbaLostTN = 32;
    cw.wartosciGracza = QStringList{QStringLiteral("p"), QStringLiteral("q")};
    oczko = 0;

    struct Case { int kind; QStringList changed; };
    // Kinds 9 and -1 are unknown. The save still reports success but changes no line.
    const Case cases[] = {
        {kPostepPoziom, {QStringLiteral("02poziom=1")}},
        {kPostepPodpoziom, {QStringLiteral("02postepTN=8")}},
        {kPostepProby, {QStringLiteral("02postepProbySR=12")}},
        {kPostepWygrane, {QStringLiteral("02postepWygraneSR=22")}},
        {kPostepWartosci, {QStringLiteral("02opcja00value=p"), QStringLiteral("02opcja01value=q")}},
        {kPostepWinLostTN, {QStringLiteral("02liczbaWinTN=31"), QStringLiteral("02liczbaLostTN=32")}},
        {kPostepOczko, {QStringLiteral("oczko=0")}},
        {9, {}},
        {-1, {}},
    };
    for (const Case &c : cases) {
        // The file is rewritten before each case, so every case is compared with the same starting
        // lines.
        writeProgress(kFullProgress);
        const QStringList before = plainLines(file());
        ASSERT_TRUE(save(c.kind)) << c.kind;
        const QStringList after = plainLines(file());
        // Equal sizes show that no key was added or removed; the loop then requires the keys to
        // keep their order.
        ASSERT_EQ(after.size(), before.size()) << c.kind;
        QStringList changed;
        for (qsizetype i = 0; i < after.size(); ++i) {
            if (after[i] != before[i]) {
                EXPECT_EQ(after[i].section(u'=', 0, 0), before[i].section(u'=', 0, 0)) << "keys keep their places";
                changed.append(after[i]);
            }
        }
        EXPECT_EQ(changed, c.changed) << c.kind;
    }
}

// Three options get only two values. The third key is written empty, and it reads back as an empty
// string rather than a default.
TEST_F(Progress, OptionValuesGoUnderOneKeyPerOption)
{
    exercises[1] = testExercise(QStringLiteral("02"), {0, 1, 1});
    exercises[1].wartosciGracza = QStringList{QStringLiteral("p"), QStringLiteral("q")}; // one short
    ASSERT_TRUE(save(kPostepWartosci));
    EXPECT_EQ(plainLines(file()), (QStringList{QStringLiteral("[Cwiczenia]"), QStringLiteral("02opcja00value=p"),
                                               QStringLiteral("02opcja01value=q"), QStringLiteral("02opcja02value=")}));
    load();
    EXPECT_EQ(exercises[1].wartosciGracza,
              (QStringList{QStringLiteral("p"), QStringLiteral("q"), QString()}));
}

// These two kinds write profiles.ini in the same folder and accept index -1. No progress file is
// created.
TEST_F(Progress, ProfileKindsWriteProfilesIni)
{
    players.idGraczy = QStringList{QStringLiteral("000")};
    players.statyPoziomyGraczy = QStringList{QStringLiteral("3")};
    ASSERT_TRUE(save(kPostepAktywny, -1));
    ASSERT_TRUE(save(kPostepStatyPoziom, -1));
    EXPECT_EQ(plainLines(plikProfili(folder())),
              (QStringList{QStringLiteral("[Opcje]"), QStringLiteral("aktywny=000"),
                           QStringLiteral("000StatyPoziom=3")}));
    EXPECT_FALSE(QFile::exists(file())) << "the progress file is not touched";
}

// Level 7 has no slot in the five level arrays, index 2 is past both exercises, -1 is not an
// exercise, and a save with no current player has no file. Each refusal must leave the bytes
// unchanged and no extra file in the folder.
TEST_F(Progress, RefusedSavesWriteNothing)
{
    writeProgress(kFullProgress);
    const QByteArray before = readBytes(file());
    exercises[1].poziom = 7;
    EXPECT_FALSE(save(kPostepProby)) << "a level with no counter";
    EXPECT_FALSE(save(kPostepPoziom, 2)) << "no such exercise";
    EXPECT_FALSE(save(kPostepPoziom, -1));
    players.aktywnyGracz.clear();
    EXPECT_FALSE(save(kPostepOczko)) << "no current player";
    EXPECT_EQ(readBytes(file()), before);
    EXPECT_EQ(QDir(folder()).entryList(QDir::Files), QStringList{QStringLiteral("000.ini")});
}

// Its keys could be another exercise's ("00…" for an empty id) or belong to
// a definition that was not read.
TEST_F(Progress, AnUnavailableExerciseKeepsNothing)
{
    // Every kind returns true for an unavailable exercise, yet the file's bytes do not change.
    writeProgress(kFullProgress);
    const QByteArray before = readBytes(file());
    exercises[1].niedostepne = true;
    exercises[1].poziom = 1;
    for (const int kind : {kPostepPoziom, kPostepPodpoziom, kPostepProby, kPostepWygrane, kPostepWartosci,
                           kPostepWinLostTN})
        EXPECT_TRUE(save(kind)) << kind;
    EXPECT_EQ(readBytes(file()), before);
}

// A folder stands where the file should be. The save reports failure and the folder is left as it
// is.
TEST_F(Progress, UnreadableFileIsNotOverwritten)
{
    QDir().mkpath(file()); // a folder where the file should be cannot be read
    EXPECT_FALSE(save(kPostepOczko));
    EXPECT_TRUE(QFileInfo(file()).isDir());
}

// Options 0 and 1 follow the level; 2 and 3 are the player's, 3 with no value.
TEST(UstawPoziom, ColumnsAndPlayerValues)
{
    // Four options are used, with player values only for options 0 and 2. Values from a column
    // read "c<column>o<option>".
    TCwiczenie cw = testExercise(QStringLiteral("05"), {0, 0, 1, 1});
    cw.wartosciGracza = QStringList{QStringLiteral("g0"), QString(), QStringLiteral("g2"), QString()};
    cw.postepTN = 6;

    struct Case { int level; QStringList expected; };
    const QStringList untouched{QStringLiteral("-"), QStringLiteral("-"), QStringLiteral("-"), QStringLiteral("-")};
    // Levels 0, 1 and 2 read columns 1, 3 and 7, and level 4 reads column 6, which is postepTN.
    // Level 3 takes the player's value where it is not empty, and column 0 otherwise. Option 2
    // always shows "g2", and option 3, with no player value, shows column 0. Levels 5 and -1
    // change nothing.
    const Case cases[] = {
        {0, {QStringLiteral("c1o0"), QStringLiteral("c1o1"), QStringLiteral("g2"), QStringLiteral("c0o3")}},
        {1, {QStringLiteral("c3o0"), QStringLiteral("c3o1"), QStringLiteral("g2"), QStringLiteral("c0o3")}},
        {2, {QStringLiteral("c7o0"), QStringLiteral("c7o1"), QStringLiteral("g2"), QStringLiteral("c0o3")}},
        {3, {QStringLiteral("g0"), QStringLiteral("c0o1"), QStringLiteral("g2"), QStringLiteral("c0o3")}},
        {4, {QStringLiteral("c6o0"), QStringLiteral("c6o1"), QStringLiteral("g2"), QStringLiteral("c0o3")}},
        {5, untouched},
        {-1, untouched},
    };
    for (const Case &c : cases) {
        // Every option is reset to "-" before each case, so an option the call did not set shows
        // up as "-".
        for (TOpcja &option : cw.opcje)
            option.wartosc = QStringLiteral("-");
        UstawPoziom(cw, c.level);
        QStringList values;
        for (const TOpcja &option : cw.opcje)
            values.append(option.wartosc);
        EXPECT_EQ(values, c.expected) << c.level;
    }
}

// A definition that gained options, and damaged columns, still give values.
TEST(UstawPoziom, ShortListsAndColumnsOutOfRangeAreSafe)
{
    // Two options and no player values at all: option 1 falls back to column 0.
    TCwiczenie cw = testExercise(QStringLiteral("05"), {0, 1});
    cw.wartosciGracza.clear();
    // A column of 12 at level 2 gives column 9, and a postepTN of -4 at level 4 gives column 0.
    cw.poziomTrudny = 12;
    UstawPoziom(cw, 2);
    EXPECT_EQ(cw.opcje[0].wartosc, QStringLiteral("c9o0"));
    EXPECT_EQ(cw.opcje[1].wartosc, QStringLiteral("c0o1"));
    cw.postepTN = -4;
    UstawPoziom(cw, 4);
    EXPECT_EQ(cw.opcje[0].wartosc, QStringLiteral("c0o0"));
}
