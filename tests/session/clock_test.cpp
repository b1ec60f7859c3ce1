/*
 * Tests ZegarCwiczenia, which turns each tick's text field into an optional WidokZegara for one of
 * three modes: digital, thermometer or none. The first accepted tick sets the total time, and
 * later ticks are shown against it, so each parameterised case feeds its ticks to one clock in
 * order. koniec() clears the display and resets the start, so the next tick begins a new run.
 */
#include "session/clock.h"

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

namespace {

const QColor kBlue = kolorBGR(kKolorZegaraSpokojny);
const QColor kRed = kolorBGR(kKolorZegaraPospiech);

struct Tick
{
    const char16_t *field;
    std::optional<QString> text;   // empty: the tick is ignored
    // Unset together with text for an ignored tick.
    std::optional<QColor> colour;
};

struct DigitalCase
{
    const char *name;
    std::vector<Tick> ticks;
};

// Lets gtest print a case by its name.
void PrintTo(const DigitalCase &c, std::ostream *os)
{
    *os << c.name;
}

class DigitalClock : public ::testing::TestWithParam<DigitalCase>
{
};

} // namespace

TEST(ClockColours, AreTheDarkBlueAndTheRedOfTheBgrLayout)
{
    EXPECT_EQ(kBlue, QColor(40, 25, 191));
    EXPECT_EQ(kRed, QColor(255, 0, 0));
}

TEST(ClockText, PadsBothPartsToTwoDigits)
{
    // Minutes are not capped: 7200 s shows as 120:00.
    EXPECT_EQ(tekstZegara(125), QStringLiteral("02:05"));
    EXPECT_EQ(tekstZegara(7200), QStringLiteral("120:00"));
    EXPECT_EQ(tekstZegara(0), QStringLiteral("00:00"));
}

TEST_P(DigitalClock, ShowsTheTicks)
{
    ZegarCwiczenia clock;
    for (const Tick &tick : GetParam().ticks) {
        const QString field = QString::fromUtf16(tick.field);
        SCOPED_TRACE(qPrintable(field));
        const std::optional<WidokZegara> view = clock.tik(field, kZegarCyfrowy);
        // An empty view means the tick was ignored, and the case must expect that.
        ASSERT_EQ(view.has_value(), tick.text.has_value());
        if (!view)
            continue;
        EXPECT_EQ(view->tarcza, TarczaZegara::pZegar);
        EXPECT_EQ(view->tekstWidoczny, true);
        EXPECT_EQ(view->tekst, tick.text);
        EXPECT_EQ(view->kolor, tick.colour);
        EXPECT_EQ(view->termometrWidoczny, false);
    }
}

// Red begins at 35% of the first tick's time or below: of 90, 32 stays blue and 31 is red; of 100,
// 35 itself is red; after a first tick of 60, 20 is red.
INSTANTIATE_TEST_SUITE_P(
    Ticks, DigitalClock,
    ::testing::Values(
        DigitalCase{"FullTimeIsBlue", {{u"90", QStringLiteral("01:30"), kBlue}}},
        DigitalCase{"BelowThirtyFivePercentIsRed",
                    {{u"90", QStringLiteral("01:30"), kBlue}, {u"32", QStringLiteral("00:32"), kBlue},
                     {u"31", QStringLiteral("00:31"), kRed}, {u"0", QStringLiteral("00:00"), kRed}}},
        DigitalCase{"ThirtyFivePercentItselfIsRed",
                    {{u"100", QStringLiteral("01:40"), kBlue}, {u"36", QStringLiteral("00:36"), kBlue},
                     {u"35", QStringLiteral("00:35"), kRed}}},
        DigitalCase{"LongTimes", {{u"7200", QStringLiteral("120:00"), kBlue}}},
        // Mended: such ticks would divide by zero, turn the scale or make
        // the cover's height negative.
        DigitalCase{"FirstTickOfZeroOrBelowIsIgnored",
                    {{u"0", std::nullopt, std::nullopt}, {u"-5", std::nullopt, std::nullopt},
                     {u"40", QStringLiteral("00:40"), kBlue}}},
        DigitalCase{"NonNumbersAreIgnored",
                    {{u"abc", std::nullopt, std::nullopt}, {u"60", QStringLiteral("01:00"), kBlue},
                     {u"12.5", std::nullopt, std::nullopt}, {u"", std::nullopt, std::nullopt},
                     {u"20", QStringLiteral("00:20"), kRed}}},
        DigitalCase{"LaterTickAboveTheFirstIsIgnored",
                    {{u"60", QStringLiteral("01:00"), kBlue}, {u"61", std::nullopt, std::nullopt},
                     {u"60", QStringLiteral("01:00"), kBlue}}}),
    [](const ::testing::TestParamInfo<DigitalCase> &info) { return std::string(info.param.name); });

TEST(Thermometer, CoverGrowsFromNothingToTheFullHeight)
{
    ZegarCwiczenia clock;
    const struct
    {
        const char16_t *field;
        int cover;
    } ticks[] = {{u"60", 0}, {u"59", 4}, {u"30", 102}, {u"0", 204}};
    for (const auto &tick : ticks) {
        const std::optional<WidokZegara> view = clock.tik(QString::fromUtf16(tick.field), kZegarTermometr);
        ASSERT_TRUE(view);
        EXPECT_EQ(view->wysokoscPokrywy, tick.cover);
        EXPECT_EQ(view->termometrWidoczny, true);
        EXPECT_EQ(view->tekstWidoczny, false);
        EXPECT_FALSE(view->tekst);
        EXPECT_EQ(view->tarcza, TarczaZegara::pBezZegar);
    }
}

TEST(NoClock, ShowsNothingButTheEmptyFace)
{
    ZegarCwiczenia clock;
    for (const char16_t *field : {u"90", u"45", u"0"}) {
        const std::optional<WidokZegara> view = clock.tik(QString::fromUtf16(field), kBezZegara);
        ASSERT_TRUE(view);
        EXPECT_EQ(view->tarcza, TarczaZegara::pBezZegar);
        EXPECT_EQ(view->tekstWidoczny, false);
        EXPECT_FALSE(view->tekst);
        EXPECT_EQ(view->termometrWidoczny, false);
        // The thermometer cover is left unset in this mode.
        EXPECT_FALSE(view->wysokoscPokrywy);
    }
}

TEST(ClockEnd, ClearsTheDisplayAndStartsANewRun)
{
    ZegarCwiczenia clock;
    clock.tik(QStringLiteral("90"), kZegarCyfrowy);

    const WidokZegara end = clock.koniec();
    EXPECT_EQ(end.tarcza, TarczaZegara::pBezZegar);
    EXPECT_EQ(end.tekst, QString());
    EXPECT_FALSE(end.tekstWidoczny) << "the label keeps its visibility";
    EXPECT_EQ(end.termometrWidoczny, false);
    // With zegarStart cleared, the next tick counts as a first tick, so 45 becomes the total and
    // shows blue.
    EXPECT_FALSE(clock.zegarStart);

    const std::optional<WidokZegara> next = clock.tik(QStringLiteral("45"), kZegarCyfrowy);
    ASSERT_TRUE(next);
    EXPECT_EQ(clock.czasCalkowity, 45);
    EXPECT_EQ(next->tekst, QStringLiteral("00:45"));
    EXPECT_EQ(next->kolor, kBlue);
}
