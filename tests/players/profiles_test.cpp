/*
 * Tests the profile store kept in profiles.ini. Each test gets a fresh temporary folder from the
 * Profiles fixture. It places an enciphered store there by hand or through DodajProfil, reloads
 * the parallel lists of TGracze with WczytajProfile, and then compares those lists, the file's
 * plain lines or its raw bytes with what is expected. Refused adds and failed deletes are checked
 * byte for byte, so they must leave the file as it was. Because add() reloads after every
 * DodajProfil, each later call sees the file's current state, as the program would after its own
 * save.
 */
#include "players/profiles.h"

#include "enciphered_files.h"
#include "players/history.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Each test constructs its own fixture, so the temporary folder and the lists never carry over
// from one test to the next.
class Profiles : public ::testing::Test
{
protected:
    // The profile folder is a subfolder that nothing creates in advance. This lets NameRule prove
    // that a refused add writes nothing, not even the folder.
    QString folder() const { return dir.path() + QStringLiteral("/PROFILES/"); }
    QString file() const { return plikProfili(folder()); }

    // The folder is made first so that a hand-written store can be placed before any profile call
    // has created it. A failed ASSERT here returns only from this helper, not from the calling
    // test.
    void writeStore(const QString &plain)
    {
        QDir().mkpath(folder());
        ASSERT_TRUE(writeEnciphered(file(), plain));
    }
    void load() { WczytajProfile(folder(), players); }
    // Returns the id that DodajProfil reports, which is empty when the add is refused. The reload
    // keeps the lists in step with the file, so the next add sees the new profile.
    QString add(const QString &name, int mode = 0)
    {
        const TNowyProfil added = DodajProfil(folder(), players, name, mode);
        load();
        return added.id;
    }

    QTemporaryDir dir;
    // Shared by every call in one test; each load replaces its lists from the file.
    TGracze players;
};

} // namespace

// Ids are three-digit, zero-padded and the smallest free one. After 001 is deleted, the next add
// takes 001 again, while the lists keep the order of the file rather than the order of the ids.
TEST_F(Profiles, IdsAreTheSmallestFreeOnesAndFreedIdsComeBack)
{
    EXPECT_EQ(add(QStringLiteral("Ala"), 1), QStringLiteral("000")) << "the file and its folder are created";
    EXPECT_EQ(add(QStringLiteral("Ola")), QStringLiteral("001"));
    EXPECT_EQ(add(QStringLiteral("Ela")), QStringLiteral("002"));
    ASSERT_TRUE(UsunProfil(folder(), QStringLiteral("001")));
    load();
    EXPECT_EQ(add(QStringLiteral("Iza")), QStringLiteral("001"));

    // Iza comes after Ela: 000, 002, 001. Lists follow the file, and the new entry follows the
    // entries already there. Each list holds one entry per profile at the same index, and a new
    // profile's statistics level starts at "0".
    EXPECT_EQ(players.listaProfili,
              (QStringList{QStringLiteral("000=Ala"), QStringLiteral("002=Ela"), QStringLiteral("001=Iza")}));
    EXPECT_EQ(players.idGraczy, (QStringList{QStringLiteral("000"), QStringLiteral("002"), QStringLiteral("001")}));
    EXPECT_EQ(players.nazwyGraczy, (QStringList{QStringLiteral("Ala"), QStringLiteral("Ela"), QStringLiteral("Iza")}));
    EXPECT_EQ(players.trybyGraczy, (QStringList{QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("0")}));
    EXPECT_EQ(players.statyPoziomyGraczy, (QStringList{QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0")}));
}

// Names match exactly, so "ala" is a new profile beside "Ala", and NazwaIstnieje finds "ala" but
// not "ALA".
TEST_F(Profiles, NamesCompareExactly)
{
    add(QStringLiteral("Ala"));
    EXPECT_EQ(add(QStringLiteral("ala")), QStringLiteral("001")) << "letter case makes another name";
    EXPECT_TRUE(NazwaIstnieje(players, QStringLiteral("ala")));
    EXPECT_FALSE(NazwaIstnieje(players, QStringLiteral("ALA")));

    // A snapshot of the raw bytes, so the refused duplicate can be shown to have written nothing
    // at all.
    const QByteArray before = readBytes(file());
    const TNowyProfil duplicate = DodajProfil(folder(), players, QStringLiteral("Ala"), 0);
    EXPECT_EQ(duplicate.odmowa, TOdmowaProfilu::NazwaIstnieje);
    EXPECT_TRUE(duplicate.id.isEmpty());
    EXPECT_EQ(readBytes(file()), before) << "nothing written";
}

// Another copy of the program may have added a profile since the lists were
// loaded: its name must not repeat, and its id must not be overwritten.
TEST_F(Profiles, AddChecksTheFileBesideOutdatedLists)
{
    // Nothing has been loaded, so the lists are empty. The refusal of "Ala" and the id 001 for
    // "Ola" can therefore only come from reading the file itself.
    writeStore(QStringLiteral("[Profiles]\n000=Ala\n"));
    const TNowyProfil duplicate = DodajProfil(folder(), players, QStringLiteral("Ala"), 0);
    EXPECT_EQ(duplicate.odmowa, TOdmowaProfilu::NazwaIstnieje);
    EXPECT_EQ(DodajProfil(folder(), players, QStringLiteral("Ola"), 0).id, QStringLiteral("001"));
}

// The cases mark the limits of the rule. Fifteen characters pass and sixteen fail, and an empty
// name fails. A space, "=", "/", ".", a tab or a letter outside ASCII each make a name invalid.
// Letters, digits, "-" and "_" pass.
TEST_F(Profiles, NameRule)
{
    struct Case { QString name; bool valid; };
    const Case cases[] = {
        {QStringLiteral("A"), true},
        {QStringLiteral("Zz-09_"), true},
        {QString(15, u'x'), true},
        {QString(), false},
        {QString(16, u'x'), false},
        {QStringLiteral("Ala Kot"), false},
        {QStringLiteral("Łucja"), false},
        {QStringLiteral("Zoë"), false},
        {QStringLiteral("a=b"), false},
        {QStringLiteral("../x"), false},
        {QStringLiteral("tab\t"), false},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(poprawnaNazwaGracza(c.name), c.valid) << c.name.toStdString();
        // Valid names are not added: doing so would create the folder and spoil the existence
        // check for the later invalid cases.
        if (c.valid)
            continue;
        EXPECT_EQ(DodajProfil(folder(), players, c.name, 0).odmowa, TOdmowaProfilu::NiepoprawnaNazwa)
            << c.name.toStdString();
        EXPECT_FALSE(QFile::exists(folder())) << "refused before anything is written: " << c.name.toStdString();
    }
}

TEST_F(Profiles, AllIdsTakenRefusesAndWritesNothing)
{
    QString plain = QStringLiteral("[Profiles]\n");
    // Writes lines such as "007=P7" for every id from 0 to kLiczbaIdGraczy - 1, so no free id is
    // left.
    for (int i = 0; i < kLiczbaIdGraczy; ++i)
        plain += QStringLiteral("%1=P%2\n").arg(i, 3, 10, QLatin1Char('0')).arg(i);
    writeStore(plain);
    load();
    ASSERT_EQ(players.idGraczy.size(), kLiczbaIdGraczy);
    const QByteArray before = readBytes(file());
    EXPECT_EQ(DodajProfil(folder(), players, QStringLiteral("Nowy"), 0).odmowa, TOdmowaProfilu::BrakWolnegoId);
    EXPECT_EQ(readBytes(file()), before);
}

// Deleting 001 removes its [Profiles] line, its Tryb and StatyPoziom keys, its progress file and
// its history file. The "aktywny" key, which pointed to 001, is kept but emptied. The other
// players' lines stay in their places.
TEST_F(Profiles, DeleteRemovesExactlyItsKeysProgressAndHistory)
{
    writeStore(QStringLiteral("[Profiles]\n000=Ala\n001=Ola\n002=Ela\n"
                              "[Opcje]\naktywny=001\n000Tryb=0\n000StatyPoziom=1\n001Tryb=1\n001StatyPoziom=2\n"
                              "002Tryb=0\n002StatyPoziom=3\n"));
    // Each player gets a progress file and a history file, so the folder listing afterwards shows
    // exactly which ones the delete removed.
    for (const QString &id : {QStringLiteral("000"), QStringLiteral("001"), QStringLiteral("002")}) {
        ASSERT_TRUE(writeEnciphered(folder() + id + QStringLiteral(".ini"), QStringLiteral("[Cwiczenia]\noczko=1\n")));
        ASSERT_TRUE(dopiszDoHistorii(plikHistorii(folder(), id), {1741105205, *IdCwiczenia::zBajtow("07")}, nullptr));
    }

    ASSERT_TRUE(UsunProfil(folder(), QStringLiteral("001")));

    EXPECT_EQ(plainLines(file()),
              (QStringList{QStringLiteral("[Profiles]"), QStringLiteral("000=Ala"), QStringLiteral("002=Ela"),
                           QStringLiteral("[Opcje]"), QStringLiteral("aktywny="), QStringLiteral("000Tryb=0"),
                           QStringLiteral("000StatyPoziom=1"), QStringLiteral("002Tryb=0"),
                           QStringLiteral("002StatyPoziom=3")}));
    // The listing is sorted by name, which puts profiles.ini last.
    EXPECT_EQ(QDir(folder()).entryList(QDir::Files, QDir::Name),
              (QStringList{QStringLiteral("000.ini"), QStringLiteral("000_historia.csv"), QStringLiteral("002.ini"),
                           QStringLiteral("002_historia.csv"), QStringLiteral("profiles.ini")}));
}

// Ids with no Tryb or StatyPoziom key still get a "0" entry, so every list stays as long as
// idGraczy and the indexes stay aligned.
TEST_F(Profiles, MissingModeAndStatisticsLevelReadAsZero)
{
    writeStore(QStringLiteral("[Profiles]\n000=Ala\n001=Ola\n[Opcje]\n001Tryb=1\n001StatyPoziom=3\n"));
    load();
    EXPECT_EQ(players.trybyGraczy, (QStringList{QStringLiteral("0"), QStringLiteral("1")}));
    EXPECT_EQ(players.statyPoziomyGraczy, (QStringList{QStringLiteral("0"), QStringLiteral("3")}));
}

TEST_F(Profiles, ActivePlayer)
{
    struct Case { const char *stored; const char *current; const char *expectedId; const char *expectedName; };
    const Case cases[] = {
        {"001", "", "001", "Ola"},   // nobody current: the stored one
        {"001", "000", "000", "Ala"}, // a current player stays current
        {"005", "", "", ""},          // a stored id without a profile: nobody
        {"", "", "", ""},
    };
    // Each case rewrites the store and resets the lists. Only the current id and name set by hand
    // carry into the load.
    for (const Case &c : cases) {
        writeStore(QStringLiteral("[Profiles]\n000=Ala\n001=Ola\n[Opcje]\naktywny=") + QLatin1String(c.stored));
        players = {};
        players.aktywnyGracz = QLatin1String(c.current);
        // A name is given only when a current id is given. The one current id used, "000", belongs
        // to Ala, which keeps the pair consistent.
        players.nazwaGracza = c.current[0] ? QStringLiteral("Ala") : QString();
        load();
        EXPECT_EQ(players.aktywnyGracz, QLatin1String(c.expectedId)) << c.stored << "/" << c.current;
        EXPECT_EQ(players.nazwaGracza, QLatin1String(c.expectedName)) << c.stored << "/" << c.current;
    }
}

// The file still says aktywny=000. After the reload the player chosen in memory stays current, and
// the name Ola is found because the add put her in the lists.
TEST_F(Profiles, ReloadAfterAddKeepsTheNewPlayer)
{
    writeStore(QStringLiteral("[Profiles]\n000=Ala\n[Opcje]\naktywny=000\n"));
    load();
    players.aktywnyGracz = add(QStringLiteral("Ola"));
    players.nazwaGracza = QStringLiteral("Ola");
    load();
    EXPECT_EQ(players.aktywnyGracz, QStringLiteral("001"));
    EXPECT_EQ(players.nazwaGracza, QStringLiteral("Ola"));
}

// Ids are whatever the file holds; the name is always the value after "=".
TEST_F(Profiles, IdsOfOtherLengthsAreKept)
{
    // Keys are matched by the id's full text: "0123Tryb" belongs to id 0123, and "7" with no Tryb
    // key reads as mode 0. The add gets "000" because no listed id equals it.
    writeStore(QStringLiteral("[Profiles]\n7=Ala\n0123=Ola\n[Opcje]\n0123Tryb=1\naktywny=0123\n"));
    load();
    EXPECT_EQ(players.idGraczy, (QStringList{QStringLiteral("7"), QStringLiteral("0123")}));
    EXPECT_EQ(players.nazwyGraczy, (QStringList{QStringLiteral("Ala"), QStringLiteral("Ola")}));
    EXPECT_EQ(players.trybyGraczy, (QStringList{QStringLiteral("0"), QStringLiteral("1")}));
    EXPECT_EQ(players.nazwaGracza, QStringLiteral("Ola"));
    EXPECT_EQ(add(QStringLiteral("Ela")), QStringLiteral("000"));
}

// WybierzGracza returns the index in the lists, 1 for the exact name "ala". For an unknown name it
// returns -1 and leaves the current player as it was.
TEST_F(Profiles, ChoosingAPlayer)
{
    writeStore(QStringLiteral("[Profiles]\n000=Ala\n001=ala\n"));
    load();
    EXPECT_EQ(WybierzGracza(players, QStringLiteral("ala")), 1);
    EXPECT_EQ(players.aktywnyGracz, QStringLiteral("001"));
    EXPECT_EQ(players.nazwaGracza, QStringLiteral("ala"));
    EXPECT_EQ(WybierzGracza(players, QStringLiteral("Ela")), -1);
    EXPECT_EQ(players.aktywnyGracz, QStringLiteral("001")) << "unchanged";
}

// Both saves write into [Opcje]. mid(3) skips "[Profiles]", "000=Ala" and "001=Ola". The existing
// 001StatyPoziom line is replaced where it stands rather than appended.
TEST_F(Profiles, SavesTheActivePlayerAndTheStatisticsLevel)
{
    writeStore(QStringLiteral("[Profiles]\n000=Ala\n001=Ola\n[Opcje]\naktywny=000\n001StatyPoziom=0\n"));
    load();
    WybierzGracza(players, QStringLiteral("Ola"));
    players.statyPoziomyGraczy[1] = QStringLiteral("4");
    ASSERT_TRUE(ZapiszAktywnego(folder(), players));
    ASSERT_TRUE(ZapiszStatyPoziom(folder(), players));
    EXPECT_EQ(plainLines(file()).mid(3),
              (QStringList{QStringLiteral("[Opcje]"), QStringLiteral("aktywny=001"),
                           QStringLiteral("001StatyPoziom=4")}));

    // With 001 no longer in idGraczy, the save still succeeds but writes the level as 0, because
    // no list entry for the current id is found.
    players.idGraczy.removeLast(); // the current id is no longer listed
    ASSERT_TRUE(ZapiszStatyPoziom(folder(), players));
    EXPECT_EQ(plainLines(file()).last(), QStringLiteral("001StatyPoziom=0"));
}

// Neither the folder nor the file exists yet. Both saves create what they need, and the keys
// appear in the order of the calls.
TEST_F(Profiles, ProfileSavesCreateTheMissingFolder)
{
    players.aktywnyGracz = QStringLiteral("000");
    players.idGraczy = QStringList{QStringLiteral("000")};
    players.statyPoziomyGraczy = QStringList{QStringLiteral("2")};
    ASSERT_TRUE(ZapiszStatyPoziom(folder(), players));
    ASSERT_TRUE(ZapiszAktywnego(folder(), players));
    EXPECT_EQ(plainLines(file()),
              (QStringList{QStringLiteral("[Opcje]"), QStringLiteral("000StatyPoziom=2"),
                           QStringLiteral("aktywny=000")}));
}

// "@@@" becomes the picture path built from the language and the second argument. Every "###"
// becomes the name, HTML-escaped, so a hand-edited name shows as plain text.
TEST(WelcomePage, FillsInThePictureAndTheName)
{
    EXPECT_EQ(tekstPowitaniaNowego(QStringLiteral("<img src=\"@@@\"/>Witaj, ###! ###"), QStringLiteral("pl"),
                                   QStringLiteral("mi"), QStringLiteral("Ala")),
              QStringLiteral("<img src=\"./LANG/pl/mi/start.jpg\"/>Witaj, Ala! Ala"));
    EXPECT_EQ(tekstPowitaniaNowego(QStringLiteral("Witaj, ###!"), QStringLiteral("pl"), QStringLiteral("mi"),
                                   QStringLiteral("<b>Ala</b>&")),
              QStringLiteral("Witaj, &lt;b&gt;Ala&lt;/b&gt;&amp;!"))
        << "a name edited in by hand shows as text";
}

// A progress file left under a free id (the list lost or emptied, a delete
// cut short, another copy's work) is never the new player's history.
TEST_F(Profiles, ANewPlayerStartsFromNothingBesideALeftoverFile)
{
    // Leftover progress and history files sit under id 000 with no profile listed, so the new
    // player will be given exactly that id.
    QDir().mkpath(folder());
    const QString leftover = plikPostepu(folder(), QStringLiteral("000"));
    ASSERT_TRUE(writeEnciphered(leftover, QStringLiteral("[Cwiczenia]\n01postepProbyTN=209\n")));
    const QString leftoverHistory = plikHistorii(folder(), QStringLiteral("000"));
    ASSERT_TRUE(dopiszDoHistorii(leftoverHistory, {1741105205, *IdCwiczenia::zBajtow("01")}, nullptr));
    const QByteArray leftoverBytes = readBytes(leftover);
    const QByteArray leftoverHistoryBytes = readBytes(leftoverHistory);

    EXPECT_EQ(add(QStringLiteral("Nowy")), QStringLiteral("000"));

    EXPECT_FALSE(QFileInfo::exists(leftover));
    EXPECT_FALSE(QFileInfo::exists(leftoverHistory));
    const QStringList backups = QDir(folder()).entryList({QStringLiteral("000.ini.*.bak")}, QDir::Files);
    ASSERT_EQ(backups.size(), 1);
    EXPECT_EQ(readBytes(folder() + backups.first()), leftoverBytes) << "kept aside whole";
    const QStringList historyBackups =
        QDir(folder()).entryList({QStringLiteral("000_historia.csv.*.bak")}, QDir::Files);
    ASSERT_EQ(historyBackups.size(), 1);
    EXPECT_EQ(readBytes(folder() + historyBackups.first()), leftoverHistoryBytes);
}

// For each of the two files in turn, a non-empty folder stands at the file's path. The delete
// fails, names that path in blad.plik and leaves profiles.ini unchanged. Removing the folder at
// the end of each pass means only one file is stuck at a time.
TEST_F(Profiles, DeleteRemovesTheFilesFirstAndKeepsTheListWhenItCannot)
{
    add(QStringLiteral("Ala"));
    add(QStringLiteral("Ola"));
    const QString id = QStringLiteral("001");
    for (const QString &stuck : {plikPostepu(folder(), id), plikHistorii(folder(), id)}) {
        SCOPED_TRACE(stuck.toStdString());
        ASSERT_TRUE(QDir().mkpath(stuck + QStringLiteral("/inside"))) << "a folder that cannot be removed as a file";
        const QByteArray before = readBytes(file());

        BladZapisu blad;
        EXPECT_FALSE(UsunProfil(folder(), QStringLiteral("001"), &blad));
        EXPECT_EQ(blad.plik, stuck);
        EXPECT_EQ(readBytes(file()), before) << "the player stays listed with their file";
        QDir(stuck).removeRecursively();
    }
}
