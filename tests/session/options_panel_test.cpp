/*
 * Drives the exercise options panel against recording fakes of the panel window, desk, dialogs and
 * progress storage. Opening switches the desk screen, records a snapshot of the values and loads
 * the panel with one create_opcja call per option. Closing asks the panel for its values with
 * get_vars. When the values differ from the snapshot, or after a preset, it asks whether to save,
 * writes them through SerwisPostepu and returns to the previous screen. The shared StanAplikacji
 * carries the level, marks and values between these steps.
 */
#include "session/options_panel.h"

#include "fake_dialog_port.h"
#include "options/exercise_options.h"
#include "recording_desk.h"
#include "recording_game_window.h"
#include "recording_options_panel.h"
#include "session/app_state.h"
#include "session/progress_service.h"
#include "session/run_control.h"
#include "test_files.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Exercise 01 with a count (kind 1, follows the level), a background colour
// (kind 3, the player's own) and a time limit (kind 16).
TCwiczenie fixtureExercise()
{
    // Every sublevel column has count 3+c, so column 1 (poziomLatwy) gives 4 and column 5 gives 8,
    // which the tests below rely on. wartosciGracza starts as three empty strings.
    TCwiczenie cw;
    cw.id = u"01"_s;
    cw.numer = 1;
    cw.nazwa = u"Ciąg cyfr"_s;
    cw.opis = u"<b>Ile?</b> #Zapamiętaj cyfry."_s;
    TOpcja count;
    count.key = u"liczbaCyfr"_s;
    count.typ = 1;
    count.min = u"2"_s;
    count.max = u"14"_s;
    count.skok = u"12"_s;
    TOpcja colour;
    colour.key = u"BGColor"_s;
    colour.typ = 3;
    colour.access = 1;
    colour.values = u"FFF4DC|FFFFFF"_s;
    TOpcja limit;
    limit.key = u"czasLimit"_s;
    limit.typ = 16;
    limit.min = u"1"_s;
    limit.max = u"400"_s;
    limit.skok = u"38"_s;
    cw.opcje = {count, colour, limit};
    for (int c = 0; c < kPodpoziomyNauki; ++c)
        cw.valuesTN[std::size_t(c)] = {QString::number(3 + c), u"FFF4DC"_s, u"36|0"_s};
    cw.wartosciGracza = QStringList(3);
    cw.poziomLatwy = 1;
    cw.poziom = 0;
    return cw;
}

class OptionsPanel : public ::testing::Test
{
protected:
    OptionsPanel()
    {
        const QString root = dir.path() + u'/';
        // The progress folder and the exercise file must exist on disk; without PROFILES the save
        // could not succeed.
        QDir(root).mkpath(u"PROFILES"_s);
        QDir(root).mkpath(u"EXERCISES/mi"_s);
        writeFile(root + u"EXERCISES/mi/01.qml"_s, "");
        state.folderProgramu = root;
        state.folderCwiczen = root + u"EXERCISES/"_s;
        state.folderProfili = root + u"PROFILES/"_s;
        state.numeryCwiczen = {u"1"_s};
        state.cwiczenia = {fixtureExercise()};
        state.gracze.idGraczy = {u"000"_s};
        state.gracze.aktywnyGracz = u"000"_s;
        state.teksty.ZMIANY_W_OPCJACH = u"Zapisać zmiany?"_s;
        state.ekranBiurka = 2;
    }

    TCwiczenie &exercise() { return state.cwiczenia[0]; }
    QString progressFile() const { return state.folderProfili + u"000.ini"_s; }
    // The movie gives back the values it was given, as an untouched panel does.
    void untouched() { panelWindow.reply = u"<string>"_s + ListaWartosciOpcji(exercise(), -1, state.opcje.czyNieskonczonosc) + u"</string>"_s; }

    QTemporaryDir dir;
    StanAplikacji state;
    RecordingOptionsPanel panelWindow;
    // Members are initialised in declaration order, so state must come before the desk, progress
    // service and panel that take it by reference.
    RecordingDesk desk{state};
    FakeDialogPort dialogs;
    SerwisPostepu progress{state};
    PanelOpcjiCwiczen panel{state, panelWindow, desk, dialogs, progress};
};

} // namespace

TEST_F(OptionsPanel, OpensOverTheExerciseListAndClosesUntouchedWithoutAQuestion)
{
    panel.PokazOpcjeCwiczenia();
    EXPECT_EQ(state.ekranBiurka, 4);
    // With poziom 0 the snapshot uses column poziomLatwy=1, so the count is 3+1=4.
    EXPECT_EQ(state.zrzutOpcji, u"4;FFF4DC;36|0;"_s) << "the easy level's column";
    // startuj gets the name, the part of the description after "#" (the bold question is dropped),
    // the id, 0 for limited time, and the folder name; one create_opcja follows per option, in
    // option order.
    EXPECT_EQ(panelWindow.take(),
              (QStringList{u"load blank.swf"_s, u"load opcje.swf"_s, u"show"_s,
                           u"call startuj(Ciąg cyfr,Zapamiętaj cyfry.,01,0,mi)"_s,
                           u"call create_opcja(4,14,2,12,0,,,,1,0,0,liczbaCyfr,)"_s,
                           u"call create_opcja(FFF4DC,,,,1,,,FFF4DC|FFFFFF,3,0,0,BGColor,)"_s,
                           u"call create_opcja(36|0,400,1,38,0,,,,16,0,0,czasLimit,)"_s, u"play"_s,
                           u"focus keys"_s}));
    EXPECT_EQ(desk.take(), (QStringList{u"refresh 4"_s, u"reshape"_s}));
    EXPECT_EQ(state.pokazanePresety, (std::array<bool, kPodpoziomyNauki>{})) << "marks only at the user's level";

    untouched();
    panel.ZamknijOpcjeCwiczenia();
    EXPECT_TRUE(dialogs.asked.isEmpty());
    EXPECT_FALSE(QFile::exists(progressFile())) << "nothing stored";
    EXPECT_EQ(state.ekranBiurka, 2);
    // The panel's values are fetched before it is hidden, and since they match the snapshot
    // nothing is asked or stored.
    EXPECT_EQ(panelWindow.take(), (QStringList{u"call get_vars()"_s, u"hide"_s}));
    EXPECT_EQ(desk.take(), (QStringList{u"refresh 2"_s, u"reshape"_s}));
}

TEST_F(OptionsPanel, ReturnsToTheScreenItWasOpenedFrom)
{
    const struct
    {
        int from;
        int open;
    } cases[] = {{2, 4}, {3, 5}, {1, 1}, {0, 0}};
    for (const auto &c : cases) {
        state.ekranBiurka = quint8(c.from);
        panel.PokazOpcjeCwiczenia();
        EXPECT_EQ(state.ekranBiurka, c.open) << c.from;
        untouched();
        panel.ZamknijOpcjeCwiczenia();
        EXPECT_EQ(state.ekranBiurka, c.from);
    }
}

TEST_F(OptionsPanel, MarksShowTheSubLevelsThatMatchAtTheUsersLevel)
{
    exercise().poziom = kPoziomUzytkownika;
    // Column 7 is made equal to column 2 and the player's values match them, so exactly those two
    // marks are set.
    exercise().valuesTN[7] = exercise().valuesTN[2];
    exercise().wartosciGracza = exercise().valuesTN[2];
    panel.PokazOpcjeCwiczenia();
    std::array<bool, kPodpoziomyNauki> marks{};
    marks[2] = marks[7] = true;
    EXPECT_EQ(state.pokazanePresety, marks);
}

TEST_F(OptionsPanel, PresetThenCloseAsksEvenUntouched)
{
    exercise().poziom = kPoziomUzytkownika;
    panel.PokazOpcjeCwiczenia();
    panelWindow.take();
    // Preset 6 marks index 5 and loads column 5, so the count becomes 3+5=8, while the snapshot
    // keeps the values from before the preset. The panel is reloaded, starting again with the load
    // and startuj calls.
    panel.WybierzPreset(6);

    std::array<bool, kPodpoziomyNauki> marks{};
    marks[5] = true;
    EXPECT_EQ(state.pokazanePresety, marks);
    EXPECT_EQ(state.zrzutOpcji, u"3;FFF4DC;36|0;"_s) << "the values before the preset";
    EXPECT_EQ(exercise().opcje[0].wartosc, u"8"_s);
    EXPECT_EQ(panelWindow.take().mid(0, 4),
              (QStringList{u"load blank.swf"_s, u"load opcje.swf"_s, u"show"_s,
                           u"call startuj(Ciąg cyfr,Zapamiętaj cyfry.,01,0,mi)"_s}));

    untouched();
    // The panel looks untouched, but the earlier preset still makes closing ask; answering no
    // leaves both the disk and the player's values untouched.
    dialogs.answers = {OdpowiedzNie};
    panel.ZamknijOpcjeCwiczenia();
    EXPECT_EQ(dialogs.asked, QStringList{u"Zapisać zmiany?"_s});
    EXPECT_FALSE(QFile::exists(progressFile())) << "no: nothing stored";
    EXPECT_EQ(exercise().wartosciGracza, QStringList(3));
}

TEST_F(OptionsPanel, PresetMarksActOnlyWhileOpenAtTheUsersLevel)
{
    // The calls try a preset while closed, a preset at the user's level but closed, and, while
    // open, the out-of-range numbers 0 and 11; none of them sends anything or sets a mark.
    panel.WybierzPreset(3);
    exercise().poziom = kPoziomUzytkownika;
    panel.WybierzPreset(3);
    state.ekranBiurka = 4;
    panel.WybierzPreset(0);
    panel.WybierzPreset(11);
    EXPECT_TRUE(panelWindow.take().isEmpty());
    EXPECT_EQ(state.pokazanePresety, (std::array<bool, kPodpoziomyNauki>{}));
}

// The value written back by level and access reaches the movie at the next
// launch through the run control.
TEST_F(OptionsPanel, AcceptedChangeAtTheUsersLevelReachesTheNextLaunch)
{
    exercise().poziom = kPoziomUzytkownika;
    panel.PokazOpcjeCwiczenia();
    // Different values make closing ask; no answer is queued, and the checks below show the change
    // was stored.
    panelWindow.reply = u"<string>9;FFFFFF;64|0;</string>"_s;
    panel.ZamknijOpcjeCwiczenia();
    EXPECT_EQ(dialogs.asked, QStringList{u"Zapisać zmiany?"_s});
    EXPECT_EQ(exercise().wartosciGracza, (QStringList{u"9"_s, u"FFFFFF"_s, u"64|0"_s}));
    ASSERT_TRUE(QFile::exists(progressFile()));

    RecordingGameWindow game;
    // A separate SterowanieGra sharing the same state and progress service shows that the stored
    // values reach the movie as set_ calls when the exercise starts.
    SterowanieGra control{state, game, desk, dialogs, progress};
    control.bStartClick();
    const QStringList calls = game.take();
    EXPECT_TRUE(calls.contains(u"call sfGra set_liczbaCyfr(9)"_s)) << qPrintable(calls.join(u'\n'));
    EXPECT_TRUE(calls.contains(u"call sfGra set_BGColor(FFFFFF)"_s));
    EXPECT_TRUE(calls.contains(u"call sfGra set_czasLimit(64|0)"_s));
}

TEST_F(OptionsPanel, AtOtherLevelsOnlyThePlayersOwnOptionsAreWritten)
{
    exercise().poziom = kPoziomNauki;
    panel.PokazOpcjeCwiczenia();
    // A reply without the string tags is read as well. Away from the user's level, only the colour
    // (access 1) is written, and the other entries stay empty.
    panelWindow.reply = u"9;FFFFFF;64|0;"_s;
    panel.ZamknijOpcjeCwiczenia();
    EXPECT_EQ(exercise().wartosciGracza, (QStringList{QString(), u"FFFFFF"_s, QString()}));
}

TEST_F(OptionsPanel, EndlessTimeSendsNoLimitAndNeverWritesItBack)
{
    state.opcje.czyNieskonczonosc = true;
    exercise().poziom = kPoziomUzytkownika;
    panel.PokazOpcjeCwiczenia();
    const QStringList calls = panelWindow.take();
    // In endless time, startuj's fourth argument becomes 1, and the limit goes out as "36|1" with
    // 1 in its fifth field.
    EXPECT_EQ(calls.at(3), u"call startuj(Ciąg cyfr,Zapamiętaj cyfry.,01,1,mi)"_s);
    EXPECT_EQ(calls.at(6), u"call create_opcja(36|1,400,1,38,1,,,,16,0,0,czasLimit,)"_s);
    EXPECT_EQ(state.zrzutOpcji, u"3;FFF4DC;36|1;"_s);

    panelWindow.reply = u"5;FFF4DC;64|1;"_s;
    panel.ZamknijOpcjeCwiczenia();
    // The count and colour are written, but the limit entry stays empty even though the reply
    // changed it.
    EXPECT_EQ(exercise().wartosciGracza, (QStringList{u"5"_s, u"FFF4DC"_s, QString()}));
}

TEST_F(OptionsPanel, NoReplyAsksNothing)
{
    panel.PokazOpcjeCwiczenia();
    // With no reply there is nothing to compare, so no question is asked and only the screen is
    // restored.
    panelWindow.reply.clear();
    panel.ZamknijOpcjeCwiczenia();
    EXPECT_TRUE(dialogs.asked.isEmpty());
    EXPECT_EQ(state.ekranBiurka, 2);
}

TEST_F(OptionsPanel, ValuesThatDoNotReachTheDiskAreTakenBack)
{
    exercise().poziom = kPoziomUzytkownika;
    BladZapisu reported;
    progress.ustawZglaszanie([&](const BladZapisu &blad) { reported = blad; });
    panel.PokazOpcjeCwiczenia();
    QDir(state.folderProfili).removeRecursively();
    // Removing PROFILES and putting a file at its path without the trailing separator makes the
    // save fail. The callback registered with ustawZglaszanie receives the reason, and the
    // player's values go back to empty.
    writeFile(state.folderProfili.chopped(1), "a file where the folder should be");
    panelWindow.reply = u"9;FFFFFF;64|0;"_s;
    panel.ZamknijOpcjeCwiczenia();
    EXPECT_EQ(exercise().wartosciGracza, QStringList(3));
    EXPECT_FALSE(reported.powod.isEmpty());
    EXPECT_EQ(state.ekranBiurka, 2);
}
