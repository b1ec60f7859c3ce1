/*
 * Checks the desk's message badge: a raised badge is cleared by its click, which calls the
 * installed opener once and opens the page it returns, while an opener that returns an empty URL
 * only marks the message.
 */
#include "desk_fixture.h"

#include "platform/movie_host.h"

#include <QQuickItem>
#include <QQuickWidget>

namespace {

using MessageBadge = DeskFixture;

// The badge's state lives in the nowa property of the badge movie's root item, not in any widget.
bool badgeShowsMessage(const TfrmBiurko &desk)
{
    return desk.sfWiadomosc->quickWidget()->rootObject()->property("nowa").toBool();
}

TEST_F(MessageBadge, ARaisedBadgeIsClearedByItsClickWhichOpensTheMessagePage)
{
    EXPECT_FALSE(badgeShowsMessage(*desk)) << "no answer yet: nothing waits";
    // The opener counts its calls, so the test can show that one click calls it exactly once.
    int marked = 0;
    desk->ustawOtwieranieWiadomosci([&marked] {
        ++marked;
        return QUrl(QStringLiteral("https://www.kordela.test/komunikaty/kd2/"));
    });
    desk->pokazWiadomosc(true);
    EXPECT_TRUE(badgeShowsMessage(*desk));

    Q_EMIT desk->sfWiadomosc->OnClick();
    EXPECT_EQ(marked, 1);
    EXPECT_EQ(openedPages, QList<QUrl>{QUrl(QStringLiteral("https://www.kordela.test/komunikaty/kd2/"))});
    EXPECT_FALSE(badgeShowsMessage(*desk));

    // Without a page to open (a placeholder web site) the click only marks.
    desk->ustawOtwieranieWiadomosci([] { return QUrl(); });
    Q_EMIT desk->sfWiadomosc->OnClick();
    EXPECT_EQ(openedPages.size(), 1);
}

} // namespace
