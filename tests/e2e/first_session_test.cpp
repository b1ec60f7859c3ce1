// The whole program through one first session, driven the way a user
// drives it: the real windows, clicks on the desk's buttons, typed keys, and
// the real exercise movie of the sample installation. Each step checks what
// the user sees before the next one is taken.
#include "app/main_window.h"
#include "content/exercise_record.h"
#include "desk/add_player_dialog.h"
#include "desk/desk_window.h"
#include "desk/game_window.h"
#include "dialog_answerer.h"
#include "platform/dialog_port.h"
#include "platform/movie_host.h"
#include "session/app_state.h"
#include "session/click_sound.h"
#include "sample_installation.h"
#include "test_files.h"
#include "ui/drawn_list.h"
#include "ui/main_window_registry.h"
#include "ui/skrim_button.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QQmlProperty>
#include <QQuickItem>
#include <QQuickWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTextDocumentFragment>
#include <QTextFrame>
#include <QTextTable>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// CI machines are slow and run other suites beside this one.
constexpr int kLongWait = 30000;

// Runs `act` on the add-player dialog as soon as it is open. The dialog is
// modal: the click that opens it returns only once `act` has closed it.
void whenAddingPlayer(std::function<void(TfrmOknoModalneDodajGracza *)> act)
{
    QTimer::singleShot(5, [act] {
        auto *dialog = qobject_cast<TfrmOknoModalneDodajGracza *>(QApplication::activeModalWidget());
        if (dialog && dialog->isVisible())
            act(dialog);
        else
            whenAddingPlayer(act);
    });
}

// A left click in the middle of a control the user can see and use.
void click(QWidget *control)
{
    ASSERT_TRUE(control->isVisible()) << qPrintable(control->objectName());
    ASSERT_TRUE(control->isEnabled()) << qPrintable(control->objectName());
    QTest::mouseClick(control, Qt::LeftButton, {}, control->rect().center());
}

// The text of one cell of a table the user reads.
QString cellText(QTextTable *table, int row, int column)
{
    const QTextTableCell cell = table->cellAt(row, column);
    QTextCursor cursor = cell.firstCursorPosition();
    cursor.setPosition(cell.lastCursorPosition().position(), QTextCursor::KeepAnchor);
    return cursor.selectedText().trimmed();
}

// The row of the statistics page that starts with `first`, cell by cell.
QStringList statisticsRow(QTextBrowser *page, const QString &first)
{
    for (QTextFrame *frame : page->document()->rootFrame()->childFrames()) {
        auto *table = qobject_cast<QTextTable *>(frame);
        for (int row = 0; table && row < table->rows(); ++row) {
            if (cellText(table, row, 0) != first)
                continue;
            QStringList cells;
            for (int column = 0; column < table->columns(); ++column)
                cells << cellText(table, row, column);
            return cells;
        }
    }
    return {};
}

// A first start: a copy of the sample installation without music, and an
// empty user data folder in which the player's profile will be made.
class FirstSession : public ::testing::Test
{
protected:
    FirstSession()
    {
        installation = root.filePath(QStringLiteral("inst")) + u'/';
        dataHome = root.filePath(QStringLiteral("data"));
        qputenv("XDG_DATA_HOME", dataHome.toUtf8());
        EXPECT_TRUE(copySampleInstallation(installation));
        // With music on, the missing music movie would be a sound failure.
        profiles = dataHome + QStringLiteral("/Kordela 2/mi/PROFILES/");
        writeFile(profiles + QStringLiteral("fla.set"), "[USTAW]\nMuzyka1=000000\n");
    }
    ~FirstSession() override
    {
        main.reset();
        zarejestrujOknoGlowne(nullptr);
        qunsetenv("XDG_DATA_HOME");
    }

    // The program's start-up; its own installation and data folders keep
    // its locks apart from test programs running side by side.
    void start()
    {
        // Without a sound device the program says so once; nothing else may ask.
        DialogAnswerer user({OdpowiedzOk});
        main = std::make_unique<TfrmMain>(QStringList{installation});
        main->show();
        zarejestrujOknoGlowne(main.get());
        main->PokazBiurko();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(main.get()));
        for (const QString &text : user.shownTexts())
            EXPECT_TRUE(text.startsWith(QStringLiteral("Wystąpił problem z dźwiekiem"))) << qPrintable(text);
        game = desk().findChild<TfrmGra *>();
        ASSERT_NE(game, nullptr);
        QObject::connect(game->sfGra, &MovieHost::OnFSCommand, game->sfGra,
                         [this](const QString &command, const QString &args) { commands << command + u' ' + args; });
    }

    StanAplikacji &state() { return main->stan(); }
    TfrmBiurko &desk() { return *main->biurko(); }
    QQuickItem *movie() const { return game->sfGra->quickWidget()->rootObject(); }
    QString phase() const
    {
        return movie() ? QQmlProperty::read(movie(), QStringLiteral("faza")).toString() : QString();
    }
    const TCwiczenie &exercise1() { return state().cwiczenia.front(); }

    void addThePlayer();
    void logIn();
    void startExercise1();
    void answerRightAndCheck();
    void playAgainAndLeave();
    void readTheStatistics();
    void closeWithEscape();

    QTemporaryDir root;
    QString installation;
    QString dataHome;
    QString profiles;
    std::unique_ptr<TfrmMain> main;
    TfrmGra *game = nullptr;
    QStringList commands; // what the exercise movie sent, "COMMAND argument"
};

// Start on the welcome view with no player: the add-player dialog opens; a
// name is typed, the standard mode chosen, and OK makes the profile.
void FirstSession::addThePlayer()
{
    ASSERT_EQ(state().ekranBiurka, kEkranPowitanie);
    EXPECT_EQ(desk().obrazWarstwy(), QStringLiteral("pTloIntro"));
    EXPECT_EQ(desk().lbListaGraczy->count(), 0);

    bool asked = false;
    whenAddingPlayer([&asked](TfrmOknoModalneDodajGracza *dialog) {
        asked = true;
        EXPECT_EQ(dialog->focusWidget(), dialog->edNazwa) << "the name is typed at once";
        EXPECT_FALSE(dialog->bOk->isEnabled());
        QTest::keyClicks(dialog->edNazwa, QStringLiteral("Ola"));
        EXPECT_EQ(dialog->edNazwa->text(), QStringLiteral("Ola"));
        EXPECT_FALSE(dialog->bOk->isEnabled()) << "no mode chosen yet";
        QTest::mouseClick(dialog->Image2, Qt::LeftButton, {}, dialog->Image2->rect().center());
        EXPECT_TRUE(dialog->cbTrybStandardT->isVisible());
        EXPECT_FALSE(dialog->cbTrybUproszczonyT->isVisible());
        // A dialog left open would hold the test: cancel rather than hang.
        TSkrimButton *answer = dialog->bOk->isEnabled() ? dialog->bOk : dialog->bAnuluj;
        EXPECT_EQ(answer, dialog->bOk);
        QTest::mouseClick(answer, Qt::LeftButton, {}, answer->rect().center());
    });
    ASSERT_NO_FATAL_FAILURE(click(desk().bStart));
    ASSERT_TRUE(asked);

    EXPECT_EQ(state().ekranBiurka, kEkranGracze);
    EXPECT_EQ(desk().obrazWarstwy(), QStringLiteral("pTloGracz"));
    EXPECT_EQ(state().gracze.nazwyGraczy, QStringList{QStringLiteral("Ola")});
    EXPECT_EQ(state().gracze.trybyGraczy, QStringList{QStringLiteral("0")}) << "standard mode";
    ASSERT_EQ(desk().lbListaGraczy->selectedItems().size(), 1);
    EXPECT_EQ(desk().lbListaGraczy->selectedItems().first()->text(), QStringLiteral("Ola"));
    EXPECT_EQ(desk().lUserBiurko->text(), QStringLiteral("Ola"));
    // The profile goes to the user data folder, here the temporary one.
    EXPECT_EQ(state().folderProfili, profiles);
    EXPECT_TRUE(QFile::exists(profiles + QStringLiteral("profiles.ini")));
    EXPECT_FALSE(QFile::exists(installation + QStringLiteral("PROFILES/profiles.ini")));
}

// The log-in button leads to the exercise list; exercise 1 is picked in it.
void FirstSession::logIn()
{
    ASSERT_NO_FATAL_FAILURE(click(desk().bDalej));
    ASSERT_EQ(state().ekranBiurka, kEkranCwiczenia);
    EXPECT_EQ(desk().obrazWarstwy(), QStringLiteral("pTloMenu"));
    ListaRysowana *list = desk().lbListaGier;
    ASSERT_TRUE(list->isVisible());
    EXPECT_EQ(list->count(), int(state().cwiczenia.size()));
    ASSERT_EQ(exercise1().numer, 1);

    const QList<QListWidgetItem *> rows =
        list->findItems(QStringLiteral(" 1. ") + exercise1().nazwa, Qt::MatchExactly);
    ASSERT_EQ(rows.size(), 1) << qPrintable(exercise1().nazwa);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(rows.first()).center());
    EXPECT_EQ(list->currentItem(), rows.first());
    EXPECT_EQ(state().nrCwiczenia, 0);
    EXPECT_TRUE(desk().memOpisCw->isVisible());
    // The description's first sentence, without its markup.
    const QString opening = QTextDocumentFragment::fromHtml(exercise1().opis).toPlainText().section(u'?', 0, 0);
    ASSERT_FALSE(opening.isEmpty());
    EXPECT_TRUE(desk().memOpisCw->toPlainText().startsWith(opening)) << qPrintable(desk().memOpisCw->toPlainText());
    EXPECT_EQ(exercise1().poziom, kPoziomNauki) << "a new player learns";
}

// Start plays exercise 1's movie in the exercise window over the desk.
void FirstSession::startExercise1()
{
    int clicks = 0;
    ustawDzwiekKlikniecia([&clicks] { ++clicks; });
    ASSERT_NO_FATAL_FAILURE(click(desk().bStart));
    EXPECT_EQ(clicks, 1) << "one click sound for one press";
    ustawDzwiekKlikniecia({});
    ASSERT_EQ(state().ekranBiurka, kEkranGra);
    EXPECT_EQ(desk().obrazWarstwy(), QStringLiteral("pTloGraTN")) << "the learning level's desk";
    EXPECT_TRUE(state().czyGraTrwa);
    EXPECT_TRUE(game->isVisible());
    EXPECT_TRUE(game->sfGra->isVisible());
    EXPECT_EQ(game->sfGra->moviePath(), installation + QStringLiteral("EXERCISES/mi/01.qml"));
    ASSERT_NE(movie(), nullptr);
    EXPECT_TRUE(QQmlProperty::read(movie(), QStringLiteral("playing")).toBool());
    EXPECT_EQ(desk().lNazwaGry->text(), exercise1().nazwa);
    EXPECT_TRUE(desk().bPauza->isEnabled());
    EXPECT_FALSE(desk().bDalej->isEnabled()) << "nothing to check yet";
    EXPECT_EQ(exercise1().postepProby[kPoziomNauki], 1);

    // The movie shows its digits, hides them and waits for the answer; the
    // clock runs on the desk's thermometer meanwhile.
    ASSERT_TRUE(QTest::qWaitFor([this] { return phase() == u"odpowiedz"; }, kLongWait)) << qPrintable(phase());
    EXPECT_TRUE(desk().imgTermometrNad->isVisible());

    // Minimised and restored mid-game, the desk stays as the game left it.
    main->showMinimized();
    QTest::qWait(50);
    main->showNormal();
    QTest::qWait(50);
    EXPECT_TRUE(desk().imgTermometrNad->isVisible()) << "the clock stays";
    EXPECT_FALSE(desk().bDalej->isEnabled()) << "the movie has not asked for the check yet";
    EXPECT_EQ(state().ekranBiurka, kEkranGra);
    const QImage frame = game->sfGra->quickWidget()->grabFramebuffer();
    ASSERT_FALSE(frame.isNull());
    EXPECT_NE(frame.pixel(5, 5), frame.pixel(frame.width() / 2, frame.height() / 2)) << "the movie draws";
}

// The movie's own test entry point answers as a player would; the next
// button checks it: the game is won and the assistant comments.
void FirstSession::answerRightAndCheck()
{
    game->sfGra->call(QStringLiteral("testOdpowiedz"), {QStringLiteral("1")});
    ASSERT_TRUE(QTest::qWaitFor([this] { return desk().bDalej->isEnabled(); }, kLongWait));
    ASSERT_NO_FATAL_FAILURE(click(desk().bDalej));

    ASSERT_TRUE(QTest::qWaitFor([this] { return commands.contains(QStringLiteral("FINISH WIN")); }, kLongWait))
        << qPrintable(commands.join(u','));
    EXPECT_EQ(commands.count(QStringLiteral("FINISH WIN")), 1);
    EXPECT_FALSE(state().czyGraTrwa);
    EXPECT_EQ(exercise1().postepWygrane[kPoziomNauki], 1);
    EXPECT_TRUE(desk().bDalej->isEnabled()) << "next plays again";
    EXPECT_FALSE(desk().bPauza->isEnabled());
    EXPECT_FALSE(desk().imgTermometrNad->isVisible()) << "the clock stopped";

    MovieHost *assistant = game->sfProfesor;
    EXPECT_TRUE(assistant->isVisible());
    EXPECT_EQ(assistant->moviePath(), installation + QStringLiteral("EXERCISES/showman.qml"));
    QQuickItem *character = assistant->quickWidget()->rootObject();
    ASSERT_NE(character, nullptr);
    EXPECT_EQ(QQmlProperty::read(character, QStringLiteral("rodzaj")).toInt(), 0) << "a win";
    const QString exclamation = QQmlProperty::read(character, QStringLiteral("okrzyk")).toString();
    EXPECT_TRUE(state().teksty.okrzykiWygrana.contains(exclamation)) << qPrintable(exclamation);
}

// Next runs the exercise again from a fresh movie; leaving it mid-game asks
// first, and Tak brings the exercise list back.
void FirstSession::playAgainAndLeave()
{
    const QPointer<QQuickItem> finished = movie();
    ASSERT_NO_FATAL_FAILURE(click(desk().bDalej));
    EXPECT_TRUE(state().czyGraTrwa);
    EXPECT_FALSE(game->sfProfesor->isVisible()) << "the comment goes with the old game";
    ASSERT_NE(movie(), nullptr);
    EXPECT_NE(movie(), finished.data());
    EXPECT_TRUE(QTest::qWaitFor([this] { return phase() == u"pokaz"; }, kLongWait)) << qPrintable(phase());
    EXPECT_EQ(exercise1().postepProby[kPoziomNauki], 2);

    // The leave button clicks only once the question is answered Tak; the
    // dialog's own buttons click as every button does.
    int clicks = 0;
    ustawDzwiekKlikniecia([&clicks] { ++clicks; });
    {
        DialogAnswerer user({OdpowiedzNie});
        ASSERT_NO_FATAL_FAILURE(click(desk().bWybierzCw));
        EXPECT_EQ(state().ekranBiurka, kEkranGra);
    }
    EXPECT_EQ(clicks, 1) << "only the dialog's Nie";
    DialogAnswerer user({OdpowiedzTak});
    ASSERT_NO_FATAL_FAILURE(click(desk().bWybierzCw));
    EXPECT_EQ(clicks, 3) << "the dialog's Tak, then the leave itself";
    ustawDzwiekKlikniecia({});
    EXPECT_EQ(user.shownTexts(), QStringList{state().teksty.WYJSCIE_Z_CWICZENIA});
    EXPECT_EQ(state().ekranBiurka, kEkranCwiczenia);
    EXPECT_FALSE(game->isVisible());
    EXPECT_EQ(game->sfGra->moviePath(), installation + QStringLiteral("blank.qml"));
    EXPECT_TRUE(desk().lbListaGier->isVisible());
    EXPECT_EQ(commands.count(QStringLiteral("FINISH WIN")), 1) << "the left game has no result";
}

// The player screen shows the statistics; its learning page counts the two
// runs started and the one won.
void FirstSession::readTheStatistics()
{
    ASSERT_NO_FATAL_FAILURE(click(desk().bZmienUser));
    ASSERT_EQ(state().ekranBiurka, kEkranGracze);
    QTextBrowser *page = desk().memOpisCw;
    ASSERT_TRUE(page->isVisible());
    EXPECT_EQ(statisticsRow(page, exercise1().nazwa).mid(1), (QStringList{QString(), QString(), QString()}))
        << "nothing was played at the easy level";

    ASSERT_NO_FATAL_FAILURE(click(desk().bStatyNauka));
    EXPECT_FALSE(desk().bStatyNauka->isEnabled()) << "the page shown is greyed";
    const QStringList row = statisticsRow(page, exercise1().nazwa);
    ASSERT_EQ(row.size(), 4) << qPrintable(page->toPlainText());
    EXPECT_EQ(row.mid(2), (QStringList{QStringLiteral("2"), QStringLiteral("1")})) << "attempts, successes";
    const QStringList totals = statisticsRow(page, state().teksty.STATY_OGOLEM + u':');
    ASSERT_EQ(totals.size(), 4);
    EXPECT_EQ(totals.mid(2), (QStringList{QStringLiteral("2"), QStringLiteral("1")}));
}

// Escape on the desk asks whether to leave; Tak closes the program.
void FirstSession::closeWithEscape()
{
    DialogAnswerer user({OdpowiedzTak});
    QWidget *focus = QApplication::focusWidget();
    QTest::keyClick(focus ? focus : &desk(), Qt::Key_Escape);
    ASSERT_FALSE(state().teksty.WYJSCIE_Z_PROGRAMU.isEmpty());
    EXPECT_EQ(user.shownTexts(), QStringList{state().teksty.WYJSCIE_Z_PROGRAMU});
    // No window is left: the program's event loop would end here.
    QStringList open;
    for (const QWidget *window : QApplication::topLevelWidgets())
        if (window->isVisible())
            open << QString::fromLatin1(window->metaObject()->className());
    EXPECT_TRUE(open.isEmpty()) << qPrintable(open.join(u','));
    EXPECT_FALSE(desk().isVisible());
}

} // namespace

TEST_F(FirstSession, FromTheFirstPlayerThroughOneExerciseToClosing)
{
    ASSERT_NO_FATAL_FAILURE(start());
    ASSERT_NO_FATAL_FAILURE(addThePlayer());
    ASSERT_NO_FATAL_FAILURE(logIn());
    ASSERT_NO_FATAL_FAILURE(startExercise1());
    ASSERT_NO_FATAL_FAILURE(answerRightAndCheck());
    ASSERT_NO_FATAL_FAILURE(playAgainAndLeave());
    ASSERT_NO_FATAL_FAILURE(readTheStatistics());
    ASSERT_NO_FATAL_FAILURE(closeWithEscape());
}
