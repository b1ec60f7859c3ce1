/*
 * Builds the main window once per test on a copy of the sample installation, with XDG_DATA_HOME
 * pointed at an empty folder, and checks what the constructor sets up: folders, texts, options,
 * players, the backdrop, and the refusals. A DialogAnswerer answers the program's dialogs in order
 * and records their texts, and odmowaStartu tells whether start-up was refused.
 */
#include "app/main_window.h"
#include "dialog_answerer.h"
#include "platform/dialog_port.h"
#include "players/profiles.h"
#include "sample_installation.h"
#include "test_files.h"
#include "ui/main_window_registry.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// A small installation and an empty user data folder for one start.
class Startup : public ::testing::Test
{
protected:
    // Each written file feeds one check: the cheer and panel texts, the target codes, and an old
    // profiles.ini inside the installation, which start-up moves into the data folder.
    Startup()
    {
        installation = root.filePath(QStringLiteral("inst"));
        dataHome = root.filePath(QStringLiteral("data"));
        qputenv("XDG_DATA_HOME", dataHome.toUtf8());
        EXPECT_TRUE(copySampleInstallation(installation));
        writeFile(installation + QStringLiteral("/LANG/pl/okrzyki.ini"), "[Wygrana]\nwin01=Brawo!\n");
        writeFile(installation + QStringLiteral("/LANG/pl/panel.ini"),
                  "[Rozne]\nAPLICATION_TITLE_0=Kordela - Miralo 2\n[Komunikaty]\nWYJSCIE_Z_PROGRAMU=Wyjść?\n");
        writeFile(installation + QStringLiteral("/to.ini"), "[opcje]\nRODZAJ_TARGETU_UCZEN_SENIOR=rtusSenior\n");
        writeFile(installation + QStringLiteral("/PROFILES/profiles.ini"), "[Profile]\n001=Ola\n");
        // This installation has no music movie: with music on, a missing
        // movie is a sound failure, reported in a dialog. The update check
        // is off: no test asks a service on the network.
        writeFile(dataHome + QStringLiteral("/Kordela 2/mi/PROFILES/fla.set"), "[USTAW]\nczyAktu=0\nMuzyka1=000000\n");
    }
    // Unset so that later tests do not inherit this data folder.
    ~Startup() override { qunsetenv("XDG_DATA_HOME"); }

    QTemporaryDir root;
    QString installation;
    QString dataHome;
};

} // namespace

TEST_F(Startup, SetsFoldersReadsTextsAndMovesOldProfiles)
{
    // Given without a trailing slash, the folder is stored with one added.
    TfrmMain main({installation});
    const StanAplikacji &stan = main.stan();
    EXPECT_EQ(stan.folderProgramu, installation + u'/');
    EXPECT_EQ(stan.folderProfili, dataHome + QStringLiteral("/Kordela 2/mi/PROFILES/"));
    EXPECT_TRUE(QFile::exists(stan.folderProfili + QStringLiteral("profiles.ini")));
    EXPECT_EQ(stan.wersjaProgramu, QStringLiteral(KORDELA_VERSION_TEXT));
    EXPECT_EQ(stan.teksty.okrzykiWygrana.value(0), QStringLiteral("Brawo!"));
    EXPECT_EQ(stan.kodyOdbiorcow.kodRtus(), QStringLiteral("rtusSenior"));
}

TEST_F(Startup, ReadsSystemOptionsAndPlayersAndPaintsTheBackdrop)
{
    const QString profiles = dataHome + QStringLiteral("/Kordela 2/mi/PROFILES/");
    // nrProfesora=9 is out of range and falls back to 4; koldrap=255 puts 255 in the lowest byte,
    // the red one in the layout checked below.
    writeFile(profiles + QStringLiteral("fla.set"), "[USTAW]\ntypdrap=1\nkoldrap=255\nnrProfesora=9\nMuzyka1=000000\n");
    TGracze none;
    // The first profile added to an empty list gets id 000.
    const QString ola = DodajProfil(profiles, none, QStringLiteral("Ola"), 0).id;
    ASSERT_EQ(ola, QStringLiteral("000"));

    TfrmMain main({installation});
    main.show();
    EXPECT_EQ(main.stan().opcje.typdrap, 1);
    EXPECT_EQ(main.stan().opcje.nrProfesora, 4) << "out of range: the default";
    EXPECT_EQ(main.stan().gracze.nazwyGraczy, QStringList{QStringLiteral("Ola")});
    EXPECT_EQ(main.palette().color(QPalette::Window), QColor(255, 0, 0)) << "0x00BBGGRR";
}

TEST_F(Startup, UnusableDataFolderStartsSilently)
{
    writeFile(root.filePath(QStringLiteral("blocker")), "a file where the data folder should be");
    // A file stands where the data folder should be, so no folder can be made under it.
    qputenv("XDG_DATA_HOME", root.filePath(QStringLiteral("blocker")).toUtf8());
    QDir(installation + QStringLiteral("/PROFILES")).removeRecursively(); // nothing old to copy
    // The answerer records every dialog shown; the list must stay empty.
    DialogAnswerer user({});
    TfrmMain main({installation});
    EXPECT_FALSE(main.odmowaStartu());
    EXPECT_TRUE(user.shownTexts().isEmpty());
    // Codes read from the installation still arrive.
    EXPECT_EQ(main.stan().kodyOdbiorcow.kodRtus(), QStringLiteral("rtusSenior"));
}

// A mistyped folder used to give a black screen with an invisible close
// button: it is told and the program ends before it writes anything.
TEST_F(Startup, AFolderThatIsNoInstallationIsToldAndEnds)
{
    QTemporaryDir empty;
    DialogAnswerer user({OdpowiedzOk});
    TfrmMain main({empty.path()});
    EXPECT_TRUE(main.odmowaStartu());
    // The message names the path with a trailing slash, and nothing is written into the data
    // folder.
    EXPECT_EQ(user.shownTexts(), QStringList{QStringLiteral("Nie znaleziono instalacji programu w ") + empty.path() + u'/'});
    EXPECT_FALSE(QFile::exists(dataHome + QStringLiteral("/Kordela 2/mi/PROFILES/profiles.ini")));
}

// What is missing is listed once, and the program goes on with the rest.
TEST_F(Startup, AnIncompleteInstallationIsListedOnceAndStarts)
{
    QDir(installation + QStringLiteral("/SOUNDS")).removeRecursively();
    QFile::remove(installation + QStringLiteral("/LANG/pl/okrzyki.ini"));
    DialogAnswerer user({OdpowiedzOk});
    TfrmMain main({installation});
    EXPECT_FALSE(main.odmowaStartu());
    // One dialog holds both the missing folder and the missing file, and texts present are still
    // read.
    ASSERT_EQ(user.shownTexts().size(), 1);
    const QString text = user.shownTexts().first();
    EXPECT_TRUE(text.contains(QStringLiteral("brak folderu SOUNDS"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("LANG/pl/okrzyki.ini"))) << text.toStdString();
    EXPECT_EQ(main.stan().teksty.WYJSCIE_Z_PROGRAMU, QStringLiteral("Wyjść?"));
}

TEST_F(Startup, CaptionAndSecondCopyOnTheSameInstallationOrData)
{
    TfrmMain first({installation});
    ASSERT_FALSE(first.odmowaStartu());
    first.show();
    // The caption comes from APLICATION_TITLE_0 in panel.ini.
    first.PoUtworzeniu();
    EXPECT_EQ(first.windowTitle(), QStringLiteral("Kordela - Miralo 2"));

    // The second copies are refused before they write: the old profiles of
    // another installation are not copied into the data the first one uses.
    const QString profiles = first.stan().folderProfili + QStringLiteral("profiles.ini");
    // Removed so that any copy of old profiles by the later windows would show up as a new file.
    ASSERT_TRUE(QFile::remove(profiles));
    const QString elsewhere = root.filePath(QStringLiteral("inst2"));
    EXPECT_TRUE(copySampleInstallation(elsewhere));
    writeFile(elsewhere + QStringLiteral("/PROFILES/profiles.ini"), "[Profile]\n001=Ala\n");
    DialogAnswerer user({OdpowiedzOk, OdpowiedzOk});
    // second shares the installation; other has its own installation, holding Ala, but the same
    // data folder, since XDG_DATA_HOME is unchanged.
    TfrmMain second({installation});
    TfrmMain other({elsewhere});

    EXPECT_TRUE(second.odmowaStartu());
    EXPECT_TRUE(other.odmowaStartu());
    EXPECT_FALSE(QFile::exists(profiles));
    ASSERT_EQ(user.shownTexts().size(), 2);
    EXPECT_EQ(user.shownTexts()[0], QStringLiteral("Program app_tests jest już uruchomiony!"));
    EXPECT_TRUE(user.shownTexts()[1].contains(QStringLiteral("tych samych danych graczy")))
        << user.shownTexts()[1].toStdString();
}

TEST_F(Startup, ClosingAsksAndOnlyYesCloses)
{
    TfrmMain main({installation});
    main.show();
    zarejestrujOknoGlowne(&main);
    {
        // Scoped so this answerer is gone before the next one is made, each answering its own
        // dialog.
        DialogAnswerer user({OdpowiedzNie});
        EXPECT_FALSE(main.close());
        EXPECT_EQ(user.shownTexts(), QStringList{QStringLiteral("Wyjść?")});
    }
    EXPECT_TRUE(main.isVisible());
    DialogAnswerer user({OdpowiedzTak});
    EXPECT_TRUE(main.close());
    // Unregistered before main is destroyed at the end of the test.
    zarejestrujOknoGlowne(nullptr);
}
