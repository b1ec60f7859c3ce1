/*
 * Drives the installed options panel movie the way the program does. It calls "startuj" with the
 * exercise's title, description and flags, then "create_opcja" once per kOptions entry, then Play.
 * The movie runs in Window mode, and keys reach it through a KeyboardProxy that holds the focus.
 * Mouse clicks go to the host's quick widget at points mapped from a card's own coordinates.
 * Results come back through "get_vars", which returns each shown value followed by ';', and
 * through the root's "aktywna" property and named items.
 */
#include "installed_movie.h"
#include "platform/keyboard_proxy.h"

namespace {

// The arguments of one "create_opcja" call, all passed as strings, x and y included.
struct Option
{
    const char *value;
    const char *max;
    const char *min;
    const char *skok;
    // "0" locks the option against keys and mouse, as the count's entry shows.
    const char *changeable;
    // "100" marks the hidden setting, which "get_vars" leaves out.
    const char *kind;
    int x;
    int y;
    // Parallel '|'-separated lists: the values an option may take, and in control their labels.
    const char *values;
    const char *control;
};

// Exercise 01's options as the program sends them, and a hidden setting.
const Option kOptions[] = {
    {"5", "14", "2", "12", "0", "1", 40, 150, "", "cyfr"},
    {"1024", "4900", "0", "35", "1", "13", 470, 150, "", "ms"},
    {"kolejno", "0", "0", "0", "1", "2", 40, 230, "kolejno|razem", "po jednej|wszystkie naraz"},
    {"42|0", "400", "1", "38", "1", "16", 470, 230, "", "s|bez limitu czasu"},
    {"FFF4DC", "0", "0", "0", "1", "3", 40, 310, "FFF4DC|FFFFFF|E3F2FD", "kremowy|biały|błękitny"},
    {"9#1A237E", "0", "0", "0", "1", "4", 470, 310, "9#1A237E|2#1A237E|0#000000", "Verdana|Comic|Arial"},
    {"1", "0", "0", "0", "0", "100", 0, 0, "", ""},
};

class OptionsPanelMovie : public InstalledMovie
{
protected:
    void SetUp() override
    {
        InstalledMovie::SetUp();
        // Unlike the other movies this one uses wmode "Window"; the fixture waits for the window
        // to be exposed before any key or click is sent.
        ASSERT_TRUE(load(QStringLiteral("EXERCISES/opcje.swf"), {900, 600}, QStringLiteral("Window")));
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
        // The panel window's hidden edit holds the focus and hands the keys on.
        proxy = new KeyboardProxy(&host, &host);
        proxy->setFocus();
    }

    void feed(bool endless = false)
    {
        // The description carries &#60; and &#62; entities, which the panel must show as < and >.
        host.call(QStringLiteral("startuj"), {QStringLiteral("Ciąg cyfr"), QStringLiteral("Wpisz &#60;cyfry&#62; z pamięci."),
                                              QStringLiteral("01"), endless ? QStringLiteral("1") : QStringLiteral("0"),
                                              QStringLiteral("mi")});
        for (const Option &o : kOptions) {
            QString value = QString::fromUtf8(o.value);
            // In endless mode the time-limit option, kind 16, gets its last character set to '1',
            // so "42|0" becomes "42|1".
            if (endless && QByteArray(o.kind) == "16")
                value.back() = u'1';
            host.call(QStringLiteral("create_opcja"),
                      {value, QString::fromUtf8(o.max), QString::fromUtf8(o.min), QString::fromUtf8(o.skok),
                       QString::fromUtf8(o.changeable), QStringLiteral("Opcja"), QStringLiteral("Opis <b>"),
                       QString::fromUtf8(o.values), QString::fromUtf8(o.kind), QString::number(o.x),
                       QString::number(o.y), QStringLiteral("klucz"), QString::fromUtf8(o.control)});
        }
        // Play comes only after every option is created.
        host.Play();
    }

    QString values() { return host.call(QStringLiteral("get_vars")); }

    void key(Qt::Key k, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(proxy, k, modifiers);
    }

    // Collects the root's children whose class name starts with "OpcjaPanelu", in child order.
    // QList::value gives nullptr for an index out of range, which clickCard's assertion then
    // reports.
    QQuickItem *card(int index) const
    {
        QList<QQuickItem *> cards;
        for (QQuickItem *child : root()->childItems())
            if (QString::fromLatin1(child->metaObject()->className()).startsWith(u"OpcjaPanelu"))
                cards.append(child);
        return cards.value(index);
    }

    // A click at a point of a card, as the mouse makes it.
    void clickCard(int index, QPointF at)
    {
        QQuickItem *c = card(index);
        ASSERT_NE(c, nullptr);
        // mapToScene turns the card-local point into the scene coordinates where the click lands.
        const QPoint point = c->mapToScene(at).toPoint();
        QTest::mouseClick(host.quickWidget(), Qt::LeftButton, {}, point);
    }

    KeyboardProxy *proxy = nullptr;
};

} // namespace

TEST_F(OptionsPanelMovie, UntouchedGivesBackWhatItGotLeavingOutHiddenSettings)
{
    feed();
    // Seven options go in and six values come out, because the kind-100 setting is left out.
    EXPECT_EQ(values(), QStringLiteral("5;1024;kolejno;42|0;FFF4DC;9#1A237E;"));
    const QImage shown = frame();
    ASSERT_FALSE(shown.isNull());
    // One point on a card and one on the board must differ, so both were drawn.
    EXPECT_NE(shown.pixel(60, 300), shown.pixel(450, 70)) << "cards and the board are drawn";
    QQuickItem *description = item("opis");
    ASSERT_NE(description, nullptr);
    EXPECT_EQ(QQmlProperty::read(description, QStringLiteral("text")).toString(),
              QStringLiteral("Wpisz <cyfry> z pamięci."));
}

TEST_F(OptionsPanelMovie, KeysStepTheChangeableOptionsOnly)
{
    feed();
    // The keys start on the first option the player may change: the show time.
    key(Qt::Key_Right);
    // Right steps the show time from 1024 to 1156.
    EXPECT_EQ(values(), QStringLiteral("5;1156;kolejno;42|0;FFF4DC;9#1A237E;")) << "the next grid point";
    key(Qt::Key_Tab);
    key(Qt::Key_Right);
    key(Qt::Key_Tab);
    key(Qt::Key_Left);
    // Trace: Tab and Right turn "kolejno" into "razem"; Tab, Left and Space turn "42|0" into
    // "36|1"; Tab and End pick the last colour; Tab and Right pick the second font.
    key(Qt::Key_Space);
    key(Qt::Key_Tab);
    key(Qt::Key_End);
    key(Qt::Key_Tab);
    key(Qt::Key_Right);
    EXPECT_EQ(values(), QStringLiteral("5;1156;razem;36|1;E3F2FD;2#1A237E;"));
    key(Qt::Key_Tab);
    key(Qt::Key_Right);
    // Tab from the font option (5) skips the locked count (0) and lands on the show time (1), so
    // Right gives 1296.
    EXPECT_EQ(values(), QStringLiteral("5;1296;razem;36|1;E3F2FD;2#1A237E;")) << "Tab wraps past the locked count";
    key(Qt::Key_Tab, Qt::ShiftModifier);
    // Shift+Tab from the show time skips the locked count and wraps back to option 5.
    EXPECT_EQ(QQmlProperty::read(root(), QStringLiteral("aktywna")).toInt(), 5);
}

TEST_F(OptionsPanelMovie, TheMouseChangesChoicesAndLeavesLockedOptionsAlone)
{
    feed();
    clickCard(2, {12 + 376 * 3 / 4, 47});  // the second chip
    clickCard(0, {12 + 234 + 14, 46});     // plus on the locked count
    clickCard(1, {12 + 234 + 14, 46});     // plus on the show time
    // Only the chip click and the plus on the show time took effect: "razem" and 1156, while the
    // count stays at 5.
    EXPECT_EQ(values(), QStringLiteral("5;1156;razem;42|0;FFF4DC;9#1A237E;"));
    QQuickItem *hint = card(0)->findChild<QQuickItem *>(QStringLiteral("podpowiedz"));
    ASSERT_NE(hint, nullptr);
    EXPECT_TRUE(hint->isVisible()) << "a locked option says why";
}

TEST_F(OptionsPanelMovie, EndlessTimeKeepsTheLimitOffAndUntouched)
{
    feed(true);
    key(Qt::Key_Tab);
    key(Qt::Key_Tab);
    // With the limit off, two Tabs from the show time (1) pass option 2 and skip option 3, landing
    // on 4.
    EXPECT_EQ(QQmlProperty::read(root(), QStringLiteral("aktywna")).toInt(), 4) << "the keys pass the limit by";
    clickCard(3, {330, 14});  // where its no-limit switch would be
    clickCard(3, {12 + 234 + 14, 46});
    // Neither click changed the time-limit value, which stays "42|1".
    EXPECT_EQ(values(), QStringLiteral("5;1024;kolejno;42|1;FFF4DC;9#1A237E;"));
}
