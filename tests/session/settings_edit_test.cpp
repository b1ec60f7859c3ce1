/*
 * Tests EdycjaUstawien, the settings dialog's logic, over a temporary profile folder whose fla.set
 * the fixture writes and loads into the state. Choices go to a copy (kopia), while what is heard
 * or seen at once (pointer, effects volume, music) goes through the RecordingSettings recording.
 * przyjmij stores the copy into the state and the file; anuluj drops it. The tests trace the track
 * string, volume ranges, the common level, sound failures and a file that cannot be written.
 */
#include "session/settings_edit.h"

#include "fake_dialog_port.h"
#include "recording_desk.h"
#include "recording_settings.h"
#include "session/app_state.h"
#include "session/progress_service.h"
#include "stored_progress.h"
#include "test_files.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// The message expected once when the music cannot be loaded.
const QString kSoundFailure = u"Wystąpił problem z dźwiekiem. Brak głośników, słuchawek lub karty muzycznej."_s;

// The dialog's logic over a profile folder with a fla.set, a player and two
// exercises; its live effects and the desk are recordings.
class SettingsEdit : public ::testing::Test
{
protected:
    SettingsEdit()
    {
        const QString root = dir.path() + u'/';
        state.folderProgramu = root;
        state.folderCwiczen = root + u"EXERCISES/"_s;
        state.folderDzwiekow = root + u"SOUNDS/"_s;
        state.folderProfili = root + u"PROFILES/"_s;
        state.gracze.idGraczy = {u"000"_s};
        state.gracze.aktywnyGracz = u"000"_s;
        state.cwiczenia.resize(2);
        state.cwiczenia[0].id = u"01"_s;
        state.cwiczenia[0].poziom = 4;
        state.cwiczenia[1].id = u"02"_s;
        state.cwiczenia[1].poziom = 0;
        state.ekranBiurka = 2;
        // The state is loaded from the file just written, so state and file agree before each
        // test.
        writeFile(optionsFile(), stored);
        state.opcje = WczytajOpcjeSystemowe(optionsFile());
    }

    QString optionsFile() const { return state.folderProfili + u"fla.set"_s; }
    // Each call replaces the previous dialog; backdrops are the picture files it offers.
    EdycjaUstawien &open(const QStringList &backdrops = {})
    {
        edit = std::make_unique<EdycjaUstawien>(state, live, dialogs, desk, progress, backdrops);
        return *edit;
    }

    // Six track flags 110011, music volume 20 and effects volume 30; the traces below start from
    // these values.
    const QByteArray stored = "[USTAW]\nnrKursora=1\nMuzyka1=110011\nMuzykaGlosnosc=20\nEfektyGlosnosc=30\n";
    QTemporaryDir dir;
    StanAplikacji state;
    RecordingSettings live;
    FakeDialogPort dialogs;
    RecordingDesk desk{state};
    SerwisPostepu progress{state};
    std::unique_ptr<EdycjaUstawien> edit;
};

} // namespace

TEST_F(SettingsEdit, CancelLeavesTheFileAndTheStateAndUndoesTheEffectsVolume)
{
    const TOpcjeSystemowe before = state.opcje;
    EdycjaUstawien &e = open();
    // Pointer and effects volume apply live; toggling track 3 turns 110011 into 111011 and
    // restarts the music at volume 20.
    e.wybierzKursor(3);
    e.przesunSuwakEfektow(80);
    e.przelaczUtwor(3);
    e.ustaw(&TOpcjeSystemowe::Zegar, 0);
    e.ustaw(&TOpcjeSystemowe::typdrap, 1);
    // Cancel puts the effects volume back to 30 but leaves the restarted music playing.
    e.anuluj();

    EXPECT_EQ(live.take(), (QStringList{u"pointer 3"_s, u"effects 80"_s, u"load music blank.swf"_s,
                                        u"load music sounds.swf"_s, u"music startuj(111011,20)"_s,
                                        u"effects 30"_s}))
        << "the music stays as heard";
    EXPECT_EQ(state.opcje, before);
    EXPECT_EQ(readFile(optionsFile()), stored);
}

TEST_F(SettingsEdit, OkStoresTheCopyWritesTheFileAndPaintsTheBackdrop)
{
    // wybierzDraperie takes an index into the dialog's own picture list; the assertion shows that
    // index 1 ends up as Morze.bmp.
    EdycjaUstawien &e = open({u"Las.bmp"_s, u"default.bmp"_s, u"Morze.bmp"_s});
    e.wybierzKursor(2);
    e.ustaw(&TOpcjeSystemowe::Zegar, 2);
    e.ustaw(&TOpcjeSystemowe::typdrap, 4);
    e.wybierzDraperie(1);
    // Flips the spoken-comments flag from its loaded value; the assertion shows it ends false.
    e.przelacz(&TOpcjeSystemowe::KomunikatCzytaj);
    e.przesunSuwakMuzyki(60);
    // Turns the effects off; on OK this is applied as "effects 0", after the backdrop is painted.
    e.przelaczEfekty();
    live.take();
    ASSERT_TRUE(e.przyjmij());

    EXPECT_EQ(live.take(), (QStringList{u"backdrop"_s, u"effects 0"_s}));
    EXPECT_EQ(state.opcje.nrKursora, 2) << "the pointer chosen stays";
    EXPECT_EQ(state.opcje.Zegar, 2);
    EXPECT_EQ(state.opcje.plik, u"Morze.bmp"_s);
    EXPECT_FALSE(state.opcje.KomunikatCzytaj);
    EXPECT_EQ(state.opcje.MuzykaGlosnosc, 60);
    // The file read back equals the state, so przyjmij wrote exactly what it stored.
    EXPECT_EQ(WczytajOpcjeSystemowe(optionsFile()), state.opcje);
    EXPECT_TRUE(dialogs.asked.isEmpty());
}

TEST_F(SettingsEdit, CommonLevelIsAppliedOnExerciseScreensAndStoredAsARequestElsewhere)
{
    const struct
    {
        int screen;
        bool applied;
    } cases[] = {{1, false}, {2, true}, {5, true}};
    // On screen 1 only the level request is stored, so czyZmienicOpcje stays true. On screens 2
    // and 5 level 2 is applied to both exercises, stored as progress, and the request is cleared.
    // Only screen 2 refreshes the desk.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.screen);
        state.ekranBiurka = quint8(c.screen);
        state.opcje.czyZmienicOpcje = false;
        state.opcje.opcjaDoZmiany = 0;
        state.cwiczenia[0].poziom = 4;
        state.cwiczenia[1].poziom = 0;
        EdycjaUstawien &e = open();
        // Without the request flag, a chosen level is not recorded.
        e.wybierzPoziom(2);
        EXPECT_EQ(e.kopia().opcjaDoZmiany, 0) << "the levels wait for the request";
        e.ustaw(&TOpcjeSystemowe::czyZmienicOpcje, true);
        e.wybierzPoziom(2);
        desk.take();
        ASSERT_TRUE(e.przyjmij());

        EXPECT_EQ(state.opcje.czyZmienicOpcje, !c.applied);
        EXPECT_EQ(WczytajOpcjeSystemowe(optionsFile()).czyZmienicOpcje, !c.applied);
        EXPECT_EQ(state.cwiczenia[0].poziom, c.applied ? 2 : 4);
        EXPECT_EQ(state.cwiczenia[1].poziom, c.applied ? 2 : 0);
        if (c.applied) {
            EXPECT_EQ(storedProgress(state, u"01poziom"_s), 2);
            EXPECT_EQ(storedProgress(state, u"02poziom"_s), 2);
        }
        EXPECT_EQ(desk.take(), c.screen == 2 ? QStringList{u"refresh 2"_s} : QStringList{});
    }
}

TEST_F(SettingsEdit, ShortTrackStringIsPaddedAtTheFirstClickWithoutToggling)
{
    // A short string: "10" is padded with 1s to six tracks, giving 101111.
    state.opcje.Muzyka1 = u"10"_s;
    EdycjaUstawien &e = open();
    EXPECT_EQ(e.utwory(), u"101111"_s);
    const struct
    {
        int track;
        QString copy;
    } clicks[] = {{2, u"101111"_s}, {2, u"111111"_s}, {6, u"111110"_s}};
    // The first click on track 2 only pads, leaving 101111; the second turns it on (111111); track
    // 6 then turns off (111110). Each change restarts the music at volume 20.
    for (const auto &c : clicks) {
        e.przelaczUtwor(c.track);
        EXPECT_EQ(e.kopia().Muzyka1, c.copy) << c.track;
        EXPECT_EQ(live.take().last(), u"music startuj(%1,20)"_s.arg(c.copy));
    }
}

TEST_F(SettingsEdit, AllTracksOffStopsTheMusicAndTheSliderSendsNothing)
{
    state.opcje.Muzyka1 = u"100000"_s;
    EdycjaUstawien &e = open();
    // Turning off the only track turns 100000 into 000000: the music stops and the slider is
    // disabled.
    e.przelaczUtwor(1);
    EXPECT_FALSE(e.suwakMuzykiDostepny());
    EXPECT_EQ(live.take(), QStringList{u"load music blank.swf"_s});
    e.przesunSuwakMuzyki(70);
    EXPECT_TRUE(live.take().isEmpty());
    // With track 4 on again, the slider changes the volume of the playing music.
    e.przelaczUtwor(4);
    e.przesunSuwakMuzyki(70);
    EXPECT_EQ(live.take().last(), u"music changeVolume(70)"_s);
}

TEST_F(SettingsEdit, VolumeOutOfRangeShowsTheSlidersStartAndIsStoredSo)
{
    // Both out-of-range values open at the slider's start, 50; moving to 101 is also out of range
    // and ignored, so OK stores 50 for both.
    state.opcje.MuzykaGlosnosc = 150;
    state.opcje.EfektyGlosnosc = -5;
    EdycjaUstawien &e = open();
    EXPECT_EQ(e.kopia().MuzykaGlosnosc, 50);
    EXPECT_EQ(e.kopia().EfektyGlosnosc, 50);
    e.przesunSuwakMuzyki(101);
    EXPECT_EQ(e.kopia().MuzykaGlosnosc, 50) << "a position outside the range is ignored";
    ASSERT_TRUE(e.przyjmij());
    EXPECT_EQ(WczytajOpcjeSystemowe(optionsFile()).MuzykaGlosnosc, 50);
    EXPECT_EQ(WczytajOpcjeSystemowe(optionsFile()).EfektyGlosnosc, 50);
}

TEST_F(SettingsEdit, SoundFailureIsToldOnceAndStopsTheMusicForTheRun)
{
    // Every music load fails. The first toggle tells the user, marks the sound broken and stops
    // the music. Later toggles and the slider try nothing, while the copy still records 110011,
    // then 010011, then 000011.
    live.musicLoads = false;
    EdycjaUstawien &e = open();
    e.przelaczUtwor(1);
    e.przelaczUtwor(2);
    e.przesunSuwakMuzyki(40);
    EXPECT_EQ(dialogs.asked, QStringList{kSoundFailure});
    EXPECT_TRUE(state.dzwiekUszkodzony);
    EXPECT_EQ(live.take(), QStringList{u"load music blank.swf"_s}) << "nothing more is tried";
    EXPECT_EQ(e.kopia().Muzyka1, u"000011"_s) << "the choices are kept";
}

TEST_F(SettingsEdit, OptionsFileThatCannotBeWrittenKeepsTheDialogOpenAndTheStateAsStored)
{
    const TOpcjeSystemowe before = state.opcje;
    EdycjaUstawien &e = open();
    e.wybierzKursor(0);
    live.take();
    // A folder where the file should be: nothing can replace it.
    QFile::remove(optionsFile());
    // A folder where fla.set should be, so przyjmij cannot write it.
    QDir().mkpath(optionsFile());

    // A failed write returns false and keeps the dialog open. The message names the file and asks
    // to press OK again, the state keeps its stored values, and nothing is applied live.
    EXPECT_FALSE(e.przyjmij());
    ASSERT_EQ(dialogs.asked.size(), 1);
    EXPECT_TRUE(dialogs.asked[0].startsWith(u"Nie udało się zapisać ustawień programu. "_s)) << qPrintable(dialogs.asked[0]);
    EXPECT_TRUE(dialogs.asked[0].contains(optionsFile()));
    EXPECT_TRUE(dialogs.asked[0].contains(u"naciśnij OK jeszcze raz"_s));
    EXPECT_EQ(state.opcje, before);
    EXPECT_EQ(e.kopia().nrKursora, 0) << "the choices wait in the dialog";
    EXPECT_TRUE(live.take().isEmpty()) << "no backdrop, no effects volume";
}

TEST_F(SettingsEdit, PictureListSelectsTheStoredNameExactly)
{
    // Matching is case-sensitive: morze.bmp finds no entry, so the first is selected, while
    // Morze.bmp is found at index 1 of the dialog's list.
    state.opcje.plik = u"morze.bmp"_s;
    EXPECT_EQ(open({u"Morze.bmp"_s, u"Las.bmp"_s}).wybranaDraperia(), 0) << "no exact match: the first";
    state.opcje.plik = u"Morze.bmp"_s;
    EXPECT_EQ(open({u"Morze.bmp"_s, u"Las.bmp"_s}).wybranaDraperia(), 1);

    EdycjaUstawien &none = open();
    // With no pictures offered and backdrop type 4, the stored name becomes ".bmp".
    none.ustaw(&TOpcjeSystemowe::typdrap, 4);
    ASSERT_TRUE(none.przyjmij());
    EXPECT_EQ(state.opcje.plik, u".bmp"_s) << "no DRAPERIE folder";
}
