/*
 * Checks how commands from the movie become effects. obsluzPolecenie reads a command name and a
 * semicolon-separated argument string, updates the exercise clock and reports results through a
 * port. The recording port turns each effect into one line, so a test can compare the whole
 * sequence, including the absence of any effect.
 */
#include "session/movie_commands.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace {

// Notes every effect as a short line.
class RecordingPort : public PortPolecen
{
public:
    QStringList events;

    void ZaliczWygrana() override { events.append(QStringLiteral("win")); }
    void ZaliczPrzegrana() override { events.append(QStringLiteral("loss")); }
    void ZaliczNeutralny() override { events.append(QStringLiteral("neutral")); }
    void ustawDalej(bool wlaczony) override { events.append(wlaczony ? QStringLiteral("next on") : QStringLiteral("next off")); }
    void pokazZegar(const WidokZegara &widok) override
    {
        // value_or puts "-" only for a missing text, so "clock " with nothing after it means an
        // empty text was shown.
        events.append(QStringLiteral("clock ") + widok.tekst.value_or(QStringLiteral("-")));
    }
    void sladTestowy(const QString &linia) override { events.append(QStringLiteral("trace ") + linia); }
};

struct CommandCase
{
    const char16_t *command;
    const char16_t *args;
    const char16_t *effect; // "" when ignored
};

} // namespace

TEST(MovieCommands, EachCommandHasItsEffectAndOnlyTheFirstFieldCounts)
{
    // Names are case-sensitive, and so are the argument words. Only the first field, with its
    // surrounding spaces trimmed, counts, so "  LOST;WIN " is a loss. TEST passes the first field
    // on as a trace line. TIME with 75 shows 01:15 (1 minute 15 seconds), END shows an empty text,
    // and a non-number or an unknown command has no effect.
    const CommandCase cases[] = {
        {u"FINISH", u"WIN", u"win"},
        {u"FINISH", u"WIN;12", u"win"},
        {u"FINISH", u"  LOST;WIN ", u"loss"},
        {u"FINISH", u"NEUTRAL", u"neutral"},
        {u"FINISH", u"win", u""},
        {u"FINISH", u"DRAW", u""},
        {u"finish", u"WIN", u""},
        {u"NEXT", u"ACTIVATE", u"next on"},
        {u"NEXT", u"DEACTIVATE;x", u"next off"},
        {u"NEXT", u"activate", u""},
        {u"TEST", u"step 3;ignored", u"trace step 3"},
        {u"TIME", u"END", u"clock "},
        {u"TIME", u"75;1", u"clock 01:15"},
        {u"TIME", u"soon", u""},
        {u"PLAY", u"WIN", u""},
        {u"", u"", u""},
    };
    for (const CommandCase &c : cases) {
        const QString command = QString::fromUtf16(c.command);
        const QString args = QString::fromUtf16(c.args);
        SCOPED_TRACE(qPrintable(command + u' ' + args));
        // A fresh port and clock for each case keep one case's clock state out of the next.
        RecordingPort port;
        ZegarCwiczenia clock;
        obsluzPolecenie(command, args, clock, kZegarCyfrowy, port);
        const QString effect = QString::fromUtf16(c.effect);
        EXPECT_EQ(port.events, effect.isEmpty() ? QStringList() : QStringList{effect});
    }
}

TEST(MovieCommands, ClockTicksUseTheClockOfTheRun)
{
    RecordingPort port;
    ZegarCwiczenia clock;
    // The same clock is reused across ticks. "100" gives no event at all, and the total ends at
    // 45, the last tick after END.
    for (const char16_t *field : {u"90", u"100", u"31", u"END", u"45"})
        obsluzPolecenie(QStringLiteral("TIME"), QString::fromUtf16(field), clock, kZegarCyfrowy, port);
    EXPECT_EQ(port.events, (QStringList{QStringLiteral("clock 01:30"), QStringLiteral("clock 00:31"),
                                        QStringLiteral("clock "), QStringLiteral("clock 00:45")}));
    EXPECT_EQ(clock.czasCalkowity, 45);
}
