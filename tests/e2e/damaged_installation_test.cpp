// The program on a copy of the sample installation with one fault in it:
// it starts, the desk works (the player logs in, picks exercise 1 and, where
// the fault is in a movie or a sound of a game, starts it), the fault is
// told once (a missing movie again when the player asks to play it), and no
// player's file changes beyond the attempt a game that started counts.
#include "app/main_window.h"
#include "desk/desk_window.h"
#include "desk/game_window.h"
#include "platform/movie_host.h"
#include "players/profiles.h"
#include "sample_installation.h"
#include "session/app_state.h"
#include "sound_device_messages.h"
#include "stored_progress.h"
#include "test_files.h"
#include "ui/drawn_list.h"
#include "ui/main_window_registry.h"
#include "ui/modal_dialog.h"
#include "ui/skrim_button.h"

#include <QApplication>
#include <QDirIterator>
#include <QLabel>
#include <QQmlProperty>
#include <QQuickItem>
#include <QQuickWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace {

// CI machines are slow and run other suites beside this one.
constexpr int kLongWait = 30000;

// How far the player goes with exercise 1.
enum class Play {
    NotStarted, // the list of exercises is enough to meet the fault
    Refused,    // the start is refused or stopped: no attempt
    Left,       // the game runs and is left
    Won,        // the game is won: the assistant speaks its comment
};

struct Fault
{
    const char *name;
    void (*apply)(const QString &installation);
    Play play;
    QStringList told; // a part of each text that tells of it, in order

    friend void PrintTo(const Fault &fault, std::ostream *out) { *out << fault.name; }
};

void writeMovie(const QString &installation, const QByteArray &qml)
{
    writeFile(installation + QStringLiteral("EXERCISES/mi/01.qml"), qml);
}

// A movie that starts and then misbehaves in `startuj`.
QByteArray movieStarting(const QByteArray &startuj)
{
    return "import QtQuick\n"
           "Rectangle {\n"
           "    width: 900; height: 600\n"
           "    property bool playing: false\n"
           "    function startuj() {\n" + startuj + "\n    }\n"
           "}\n";
}

const Fault kFaults[] = {
    {"MissingExerciseMovie", [](const QString &i) { QFile::remove(i + QStringLiteral("EXERCISES/mi/01.qml")); },
     Play::Refused,
     {QStringLiteral("brak filmów ćwiczeń 01"), QStringLiteral("Brak pliku.")}},
    {"EmptyExerciseMovie", [](const QString &i) { writeMovie(i, {}); }, Play::Refused,
     {QStringLiteral("Plik ćwiczenia jest uszkodzony.")}},
    {"MovieWithASyntaxError", [](const QString &i) { writeMovie(i, "import QtQuick\nItem { property int a: }\n"); },
     Play::Refused,
     {QStringLiteral("Plik ćwiczenia jest uszkodzony.")}},
    {"MovieCallingAnUnknownHostFunction",
     [](const QString &i) { writeMovie(i, movieStarting("host.nieznana(1); host.fscommand('NEXT', 'ACTIVATE');")); },
     Play::Left, {}},
    {"MovieSendingTenThousandCommands",
     [](const QString &i) {
         writeMovie(i, movieStarting("for (var n = 0; n < 10000; ++n)\n"
                                     "    host.fscommand(n % 2 ? 'NEXT' : 'TIME', n % 2 ? 'ACTIVATE' : String(9999 - n));"));
     },
     Play::Left, {}},
    {"MovieWhoseCallNeverReturns", [](const QString &i) { writeMovie(i, movieStarting("for (;;) {}")); },
     Play::Refused, {QStringLiteral("przestało odpowiadać")}},
    {"MissingSoundsFolder", [](const QString &i) { QDir(i + QStringLiteral("SOUNDS")).removeRecursively(); },
     Play::NotStarted, {QStringLiteral("brak folderu SOUNDS")}},
    {"TruncatedMp3",
     [](const QString &i) {
         for (QDirIterator it(i + QStringLiteral("SOUNDS"), {QStringLiteral("*.mp3")}); it.hasNext();)
             QFile(it.next()).resize(200);
     },
     Play::Won, {}},
    {"BackdropThatIsNoPicture",
     [](const QString &i) { writeFile(i + QStringLiteral("DRAPERIE/default.bmp"), "no picture at all"); },
     Play::NotStarted, {}},
    {"MissingSkinPicture",
     [](const QString &i) {
         // A button's picture: the desk shows a plain one with its word.
         ASSERT_TRUE(QFile::remove(i + QStringLiteral("SKIN/pZrodlaOver.png")));
     },
     Play::NotStarted, {QStringLiteral("pZrodlaOver.png")}},
    {"WordListInAWrongEncoding",
     [](const QString &i) {
         const QByteArray words = readFile(i + QStringLiteral("EXERCISES/ra/words8.txt"));
         ASSERT_FALSE(words.isEmpty());
         QByteArray utf16("\xFF\xFE", 2);
         for (const QChar c : QString::fromUtf8(words))
             utf16.append(char(c.unicode() & 0xFF)).append(char(c.unicode() >> 8));
         writeFile(i + QStringLiteral("EXERCISES/ra/words8.txt"), utf16);
     },
     Play::NotStarted, {}},
    {"TenMegabytePanelTexts",
     [](const QString &i) {
         QByteArray panel = readFile(i + QStringLiteral("LANG/pl/panel.ini"));
         panel.append("\r\n[Zapas]\r\n");
         while (panel.size() < 10 * 1024 * 1024)
             panel.append("KLUCZ_ZAPASOWY=").append(1000, 'x').append("\r\n");
         writeFile(i + QStringLiteral("LANG/pl/panel.ini"), panel);
     },
     Play::NotStarted, {QStringLiteral("LANG/pl/panel.ini jest uszkodzony")}},
};

// A user who agrees to every dialog: OK to a message, Tak to a question
// (leaving a running game). Keeps each text shown.
class AgreeingUser
{
public:
    AgreeingUser()
    {
        m_polls.callOnTimeout([this] { answer(); });
        m_polls.start(5);
    }

    QStringList texts;

private:
    void answer()
    {
        auto *dialog = qobject_cast<T_frmModalne *>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible())
            return;
        texts << dialog->lTresc->text();
        QTest::mouseClick(dialog->bTak->isVisible() ? dialog->bTak : dialog->bOk, Qt::LeftButton);
    }

    QTimer m_polls;
};

// What no fault may change in the players' files: who the players are, and
// the options.
struct PlayersFiles
{
    QStringList ids;
    QStringList names;
    QByteArray options;

    friend bool operator==(const PlayersFiles &, const PlayersFiles &) = default;
};

PlayersFiles readPlayersFiles(const QString &profiles)
{
    TGracze players;
    WczytajProfile(profiles, players);
    return {players.idGraczy, players.nazwyGraczy, readFile(profiles + QStringLiteral("fla.set"))};
}

class DamagedInstallation : public ::testing::TestWithParam<Fault>
{
protected:
    DamagedInstallation()
    {
        installation = root.filePath(QStringLiteral("inst")) + u'/';
        qputenv("XDG_DATA_HOME", root.filePath(QStringLiteral("data")).toUtf8());
        profiles = root.filePath(QStringLiteral("data/Kordela 2/mi/PROFILES/"));
        EXPECT_TRUE(copySampleInstallation(installation));
        // No music: a missing music movie would be a fault of its own.
        writeFile(profiles + QStringLiteral("fla.set"), "[USTAW]\nMuzyka1=000000\n");
        TGracze none;
        EXPECT_EQ(DodajProfil(profiles, none, QStringLiteral("Ola"), 0).id, QStringLiteral("000"));
    }
    ~DamagedInstallation() override
    {
        main.reset();
        zarejestrujOknoGlowne(nullptr);
        qunsetenv("XDG_DATA_HOME");
    }

    TfrmBiurko &desk() { return *main->biurko(); }

    void logInAndPickExercise1();
    void playExercise1(TfrmGra *game, Play play);

    QTemporaryDir root;
    QString installation;
    QString profiles;
    std::unique_ptr<TfrmMain> main;
};

void click(QWidget *control)
{
    ASSERT_TRUE(control->isVisible()) << qPrintable(control->objectName());
    ASSERT_TRUE(control->isEnabled()) << qPrintable(control->objectName());
    QTest::mouseClick(control, Qt::LeftButton, {}, control->rect().center());
}

// The one player logs in straight to the exercise list; exercise 1 is picked.
void DamagedInstallation::logInAndPickExercise1()
{
    ASSERT_NO_FATAL_FAILURE(click(desk().bStart));
    ASSERT_EQ(main->stan().ekranBiurka, kEkranCwiczenia);
    ListaRysowana *list = desk().lbListaGier;
    ASSERT_TRUE(list->isVisible());
    ASSERT_GT(list->count(), 0);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(0)).center());
    EXPECT_EQ(main->stan().nrCwiczenia, 0);
    EXPECT_TRUE(desk().memOpisCw->isVisible());
}

void DamagedInstallation::playExercise1(TfrmGra *game, Play play)
{
    ASSERT_NO_FATAL_FAILURE(click(desk().bStart));
    switch (play) {
    case Play::NotStarted:
        break;
    case Play::Refused:
        EXPECT_FALSE(main->stan().czyGraTrwa);
        EXPECT_EQ(main->stan().ekranBiurka, kEkranCwiczenia);
        break;
    case Play::Left:
        ASSERT_TRUE(main->stan().czyGraTrwa);
        ASSERT_TRUE(QTest::qWaitFor([this] { return desk().bWybierzCw->isEnabled(); }, kLongWait));
        ASSERT_NO_FATAL_FAILURE(click(desk().bWybierzCw));
        EXPECT_EQ(main->stan().ekranBiurka, kEkranCwiczenia);
        break;
    case Play::Won:
        ASSERT_TRUE(main->stan().czyGraTrwa);
        ASSERT_TRUE(QTest::qWaitFor(
            [game] {
                const QQuickItem *movie = game->sfGra->quickWidget()->rootObject();
                return movie && QQmlProperty::read(movie, QStringLiteral("faza")).toString() == u"odpowiedz";
            },
            kLongWait));
        game->sfGra->call(QStringLiteral("testOdpowiedz"), {QStringLiteral("1")});
        ASSERT_TRUE(QTest::qWaitFor([this] { return desk().bDalej->isEnabled(); }, kLongWait));
        ASSERT_NO_FATAL_FAILURE(click(desk().bDalej));
        ASSERT_TRUE(QTest::qWaitFor([this] { return !main->stan().czyGraTrwa; }, kLongWait));
        // The assistant's comment with its (truncated) spoken words; next
        // plays again.
        EXPECT_TRUE(QTest::qWaitFor([game] { return game->sfProfesor->isVisible(); }, kLongWait));
        QTest::qWait(500);
        EXPECT_TRUE(desk().bDalej->isEnabled());
        return;
    }
    EXPECT_TRUE(desk().lbListaGier->isVisible()) << "the desk is back at the exercise list";
}

} // namespace

TEST_P(DamagedInstallation, StartsWorksTellsOnceAndKeepsThePlayersFiles)
{
    const Fault &fault = GetParam();
    ASSERT_NO_FATAL_FAILURE(fault.apply(installation));
    const PlayersFiles before = readPlayersFiles(profiles);

    QStringList told;
    {
        AgreeingUser user;
        main = std::make_unique<TfrmMain>(QStringList{installation});
        ASSERT_FALSE(main->odmowaStartu());
        main->show();
        zarejestrujOknoGlowne(main.get());
        main->PokazBiurko();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(main.get()));
        ASSERT_NO_FATAL_FAILURE(logInAndPickExercise1());
        auto *game = desk().findChild<TfrmGra *>();
        ASSERT_NE(game, nullptr);
        if (fault.play != Play::NotStarted) {
            ASSERT_NO_FATAL_FAILURE(playExercise1(game, fault.play));
        }
        // A machine without a sound device says so once, whatever the fault.
        for (const QString &text : std::as_const(user.texts)) {
            if (!text.startsWith(QStringLiteral("Wystąpił problem z dźwiekiem"))
                && text != main->stan().teksty.WYJSCIE_Z_CWICZENIA)
                told << text;
        }
    }

    ASSERT_EQ(told.size(), fault.told.size()) << qPrintable(told.join(u'\n'));
    for (qsizetype i = 0; i < told.size(); ++i)
        EXPECT_TRUE(told[i].contains(fault.told[i])) << qPrintable(told[i]);

    EXPECT_EQ(readPlayersFiles(profiles), before);
    const bool started = fault.play == Play::Left || fault.play == Play::Won;
    EXPECT_EQ(std::max(0, storedProgress(main->stan(), QStringLiteral("01postepProbyTN"))), started ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(OneFault, DamagedInstallation, ::testing::ValuesIn(kFaults),
                         [](const ::testing::TestParamInfo<Fault> &info) { return std::string(info.param.name); });
