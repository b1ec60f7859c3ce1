/*
 * Tests the desk's player commands: adding, refusing, deleting, choosing and changing players. The
 * fixture replaces the add-player dialog with a queue of scripted answers. bDodajClick takes the
 * next queued NowyGracz, or a cancel when the queue is empty, and dialogsShown counts how often
 * the dialog was asked for. Confirmation questions go to the fake dialog port, whose asked list
 * records each message and whose answers list supplies the replies. Each test starts on screen 1
 * with no players.
 */
#include "desk_fixture.h"

#include "platform/dialog_port.h"
#include "platform/movie_host.h"
#include "ui/drawn_list.h"
#include "ui/skrim_button.h"

#include <QLabel>
#include <QTextBrowser>

namespace {

// The add-player dialog as a script: each call takes the next answer
// (empty: cancelled).
class PlayerCommands : public DeskFixture
{
protected:
    PlayerCommands()
    {
        desk->ustawOknoDodawaniaGracza([this]() -> std::optional<NowyGracz> {
            ++dialogsShown;
            // An empty queue answers nullopt, which the desk treats as a cancelled dialog.
            return answers.isEmpty() ? std::nullopt : answers.takeFirst();
        });
        state.ekranBiurka = 1;
    }

    void add(const QString &name, int mode = 0)
    {
        answers.append(NowyGracz{name, mode});
        // The answer is queued before the click because the click asks the dialog at once.
        desk->bDodajClick();
    }

    QStringList listed() const
    {
        QStringList names;
        for (int i = 0; i < desk->lbListaGraczy->count(); ++i)
            names.append(desk->lbListaGraczy->item(i)->text());
        return names;
    }

    void selectListed(const QString &name)
    {
        desk->zaznaczGracza(name);
        // Marking the row alone does not change the current player; the click handler does.
        desk->lbListaGraczyClick();
    }

    QList<std::optional<NowyGracz>> answers;
    int dialogsShown = 0;
};

} // namespace

TEST_F(PlayerCommands, AddingMakesTheNewPlayerCurrentAndWelcomesThem)
{
    add(QStringLiteral("Ola"), 1);
    EXPECT_EQ(dialogsShown, 1);
    // Ids are given in order of adding, as three digits from zero: the first is "000" and the
    // second "001".
    EXPECT_EQ(state.gracze.aktywnyGracz, QStringLiteral("000"));
    EXPECT_EQ(state.gracze.nazwaGracza, QStringLiteral("Ola"));
    // The mode chosen in the dialog is kept as text for each player.
    EXPECT_EQ(state.gracze.trybyGraczy, QStringList{QStringLiteral("1")});
    EXPECT_EQ(listed(), QStringList{QStringLiteral("Ola")});
    EXPECT_EQ(desk->lbListaGraczy->currentRow(), 0);
    EXPECT_EQ(desk->lUserBiurko->text(), QStringLiteral("Ola"));
    EXPECT_TRUE(desk->memOpisCw->toPlainText().contains(QStringLiteral("Witaj, Ola!")));
    EXPECT_TRUE(desk->bStatyLatwy->isHidden()) << "the welcome page hides the statistics";
    EXPECT_TRUE(desk->bDalej->isEnabled());
    EXPECT_FALSE(desk->bUsun->isEnabled()) << "the last player cannot be deleted";

    add(QStringLiteral("Ala"));
    // The list is sorted by name, so Ala comes first although she was added second, and she
    // becomes current.
    EXPECT_EQ(listed(), (QStringList{QStringLiteral("Ala"), QStringLiteral("Ola")})) << "sorted";
    EXPECT_EQ(state.gracze.aktywnyGracz, QStringLiteral("001"));
    EXPECT_TRUE(desk->bUsun->isEnabled());
    EXPECT_TRUE(desk->bUsunEx->isEnabled());
}

TEST_F(PlayerCommands, ANameTakenIsRefusedWithTheMessageAndNothingIsWritten)
{
    add(QStringLiteral("Ola"));
    add(QStringLiteral("Ola"));
    ASSERT_EQ(dialogs.asked.size(), 1);
    // The message joins BLAD_TA_SAMA_NAZWA_PROFILU and the name with a colon and a blank line.
    EXPECT_EQ(dialogs.asked[0], QStringLiteral("Jest już taki gracz:\r\n\r\nOla"));
    TGracze stored;
    // Reading the profiles back from disk into a fresh TGracze shows that the refused duplicate
    // was never written.
    WczytajProfile(state.folderProfili, stored);
    EXPECT_EQ(stored.nazwyGraczy, QStringList{QStringLiteral("Ola")});
}

TEST_F(PlayerCommands, RefusalsOfTheStoreAreExplained)
{
    add(QStringLiteral("Jan Kowalski"));
    ASSERT_EQ(dialogs.asked.size(), 1);
    // A space makes the name invalid for the store; the desk shows the store's explanation and
    // adds nobody.
    EXPECT_TRUE(dialogs.asked[0].startsWith(QStringLiteral("Imię gracza może mieć od 1 do 15 znaków")));
    EXPECT_TRUE(state.gracze.idGraczy.isEmpty());
}

TEST_F(PlayerCommands, CancellingWithoutAnyPlayerReturnsToTheWelcomeView)
{
    // The empty row left by dodajPustyWierszGraczy is gone after the cancel, so the list count is
    // zero.
    desk->dodajPustyWierszGraczy();
    answers.append(std::nullopt);
    desk->bDodajClick();
    EXPECT_EQ(state.ekranBiurka, 0);
    EXPECT_EQ(desk->lbListaGraczy->count(), 0);
    // The message movie shows again on the welcome view.
    EXPECT_FALSE(desk->sfWiadomosc->isHidden());
}

TEST_F(PlayerCommands, DeletingAsksTwiceAndOnlyTwoYesesDelete)
{
    add(QStringLiteral("Ola"));
    add(QStringLiteral("Ala"));
    selectListed(QStringLiteral("Ola"));

    // A yes to the first question followed by a no to the second keeps the player.
    dialogs.answers = {OdpowiedzTak, OdpowiedzNie};
    desk->bUsunClick();
    EXPECT_EQ(dialogs.asked, (QStringList{QStringLiteral("Usunąć gracza Ola?"),
                                          QStringLiteral("Na pewno usunąć Ola\r\n\r\nWyniki znikną.")}));
    EXPECT_EQ(listed().size(), 2);

    dialogs.asked.clear();
    dialogs.answers = {OdpowiedzNie};
    desk->bUsunClick();
    // A no to the first question ends the exchange without asking the second.
    EXPECT_EQ(dialogs.asked.size(), 1);
    EXPECT_EQ(listed().size(), 2);

    dialogs.answers = {OdpowiedzTak, OdpowiedzTak};
    desk->bUsunClick();
    EXPECT_EQ(listed(), QStringList{QStringLiteral("Ala")});
    EXPECT_EQ(state.gracze.nazwaGracza, QStringLiteral("Ala"));
    // Ala keeps id "001" after Ola, "000", is deleted, so ids are not renumbered.
    EXPECT_EQ(state.gracze.aktywnyGracz, QStringLiteral("001"));
    EXPECT_FALSE(desk->bUsun->isEnabled());
}

TEST_F(PlayerCommands, NamesDifferingOnlyInCaseEachSelectTheirOwnProfile)
{
    add(QStringLiteral("ola"));
    add(QStringLiteral("Ola"));
    ASSERT_EQ(listed().size(), 2);
    selectListed(QStringLiteral("Ola"));
    EXPECT_EQ(state.gracze.aktywnyGracz, QStringLiteral("001"));
    selectListed(QStringLiteral("ola"));
    // Names are matched case-sensitively, so "ola" and "Ola" are two profiles, and each selects
    // its own id.
    EXPECT_EQ(state.gracze.aktywnyGracz, QStringLiteral("000"));
    EXPECT_EQ(state.gracze.nazwaGracza, QStringLiteral("ola"));
}

TEST_F(PlayerCommands, ChangingThePlayerReturnsToThePlayerScreenWithTheCurrentOneChosen)
{
    add(QStringLiteral("Ola"));
    add(QStringLiteral("Ala"));
    selectListed(QStringLiteral("Ola"));
    showScreen(2);
    // bZmienUserClick goes back to screen 1 and marks the current player in the list.
    desk->bZmienUserClick();
    EXPECT_EQ(state.ekranBiurka, 1);
    ASSERT_NE(desk->lbListaGraczy->currentItem(), nullptr);
    EXPECT_EQ(desk->lbListaGraczy->currentItem()->text(), QStringLiteral("Ola"));
    EXPECT_FALSE(desk->lbListaGraczy->isHidden());
    EXPECT_FALSE(desk->bStatyLatwy->isHidden()) << "the player's statistics show";
}
