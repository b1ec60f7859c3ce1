/*
 * Checks the XML call format shared with the movies. zapytanieWywolania builds an invoke request
 * and rozbierzZapytanie parses one back, returning false on malformed text. odpowiedzWywolania
 * wraps a reply value and trescOdpowiedzi unwraps it. Most cases build with one function and parse
 * with the other, so both sides of the format stay in step.
 */
#include "platform/movie_host.h"

#include <gtest/gtest.h>

namespace {

// function is a UTF-8 literal; each use converts it with QString::fromUtf8.
struct RequestCase
{
    const char *function;
    QStringList arguments;
};

class CallRequestRoundTrip : public ::testing::TestWithParam<RequestCase>
{
};

// Round trip: building and then parsing must give back the same name and the same argument list,
// in order.
TEST_P(CallRequestRoundTrip, ParsesBackWhatWasBuilt)
{
    const RequestCase &c = GetParam();
    const QString request = zapytanieWywolania(QString::fromUtf8(c.function), c.arguments);

    QString function;
    QStringList arguments;
    ASSERT_TRUE(rozbierzZapytanie(request, function, arguments)) << request.toStdString();
    EXPECT_EQ(function, QString::fromUtf8(c.function));
    EXPECT_EQ(arguments, c.arguments);
}

// Cases: no arguments, one null QString, markup characters beside an already-escaped entity that
// must come back literally, Polish letters, and a thirteen-argument create_opcja call with an
// empty one in the middle.
INSTANTIATE_TEST_SUITE_P(
    Values, CallRequestRoundTrip,
    ::testing::Values(RequestCase{"startuj", {}},
                      RequestCase{"set_face", {QStringLiteral("3"), QStringLiteral("2")}},
                      RequestCase{"set_teksty", {QString()}},
                      RequestCase{"set_teksty", {QStringLiteral("a & b <c> d&amp;e")}},
                      RequestCase{"set_teksty", {QStringLiteral("Zażółć gęślą jaźń#ZAŻÓŁĆ#")}},
                      RequestCase{"create_opcja",
                                  {QStringLiteral("5"), QStringLiteral("14"), QStringLiteral("2"),
                                   QStringLiteral("12"), QStringLiteral("0"), QStringLiteral("Liczba cyfr"),
                                   QStringLiteral("&#60;b&#62;opis&#60;/b&#62;"), QString(), QStringLiteral("1"),
                                   QStringLiteral("40"), QStringLiteral("150"), QStringLiteral("liczbaCyfr"),
                                   QStringLiteral("cyfr")}}));

// Pins the exact bytes, returntype="xml" included, and shows that <, & and > in values are
// escaped.
TEST(CallRequest, HasTheExactFormatAndEscapesValues)
{
    EXPECT_EQ(zapytanieWywolania(QStringLiteral("startuj"), {}),
              QStringLiteral("<invoke name=\"startuj\" returntype=\"xml\"><arguments></arguments></invoke>"));
    EXPECT_EQ(zapytanieWywolania(QStringLiteral("set_face"), {QStringLiteral("1"), QStringLiteral("<&>")}),
              QStringLiteral("<invoke name=\"set_face\" returntype=\"xml\"><arguments>"
                             "<string>1</string><string>&lt;&amp;&gt;</string></arguments></invoke>"));
}

// One control character from a damaged text voided the whole call: the
// movie got none of the other arguments.
TEST(CallRequest, CarriesEveryTextXmlCanHoldAndDropsTheRest)
{
    // The literal is split after \x01 so that the hex escape does not swallow the b. U+FFFF, the
    // lone D800 and the control character must vanish. Tab, CR, LF, the surrogate-pair emoji and
    // "]]>" must survive, and the second argument must still arrive.
    const QString sent = QStringLiteral("a\x01" "b\r\nc\td") + QChar(0xFFFF) + QChar(0xD800) + QStringLiteral("e😀]]>");
    const QString arrives = QStringLiteral("ab\r\nc\tde😀]]>");
    QString function;
    QStringList arguments;
    ASSERT_TRUE(rozbierzZapytanie(zapytanieWywolania(QStringLiteral("f"), {sent, QStringLiteral("2")}), function,
                                  arguments));
    EXPECT_EQ(arguments, (QStringList{arrives, QStringLiteral("2")}));
    EXPECT_EQ(trescOdpowiedzi(odpowiedzWywolania(sent)), arrives);
}

// All five named entities and a decimal character reference (&#261;, ą) must be decoded.
TEST(CallRequest, ReadsEveryEntityAWriterMayUse)
{
    QString function;
    QStringList arguments;
    ASSERT_TRUE(rozbierzZapytanie(QStringLiteral("<invoke name=\"f\" returntype=\"xml\"><arguments>"
                                                 "<string>&quot;&apos;&amp;&lt;&gt;&#261;</string></arguments></invoke>"),
                                  function, arguments));
    EXPECT_EQ(arguments, QStringList{QStringLiteral("\"'&<>ą")});
}

TEST(CallRequest, RefusesWhatIsNotARequest)
{
    // Rejected in order: empty text, a bare word, invoke without a name, the wrong root element,
    // an unclosed string, a non-string argument, a raw &, and trailing content after the invoke.
    const QString malformed[] = {
        QString(),
        QStringLiteral("startuj"),
        QStringLiteral("<invoke returntype=\"xml\"><arguments></arguments></invoke>"),
        QStringLiteral("<call name=\"f\"><arguments></arguments></call>"),
        QStringLiteral("<invoke name=\"f\" returntype=\"xml\"><arguments><string>a</arguments></invoke>"),
        QStringLiteral("<invoke name=\"f\" returntype=\"xml\"><arguments><number>1</number></arguments></invoke>"),
        QStringLiteral("<invoke name=\"f\" returntype=\"xml\"><arguments><string>a & b</string></arguments></invoke>"),
        QStringLiteral("<invoke name=\"f\" returntype=\"xml\"><arguments></arguments></invoke><invoke name=\"g\"/>"),
    };
    for (const QString &request : malformed) {
        // Presetting function shows that a refused request leaves the output untouched.
        QString function = QStringLiteral("unchanged");
        QStringList arguments;
        EXPECT_FALSE(rozbierzZapytanie(request, function, arguments)) << request.toStdString();
        EXPECT_EQ(function, QStringLiteral("unchanged"));
    }
}

TEST(CallReply, RoundTripsItsValue)
{
    const QString values[] = {QString(), QStringLiteral("5;1;12;"), QStringLiteral("a<b>&c ł")};
    for (const QString &value : values)
        EXPECT_EQ(trescOdpowiedzi(odpowiedzWywolania(value)), value);
    // A reply is a bare string element, escaped the same way as request arguments.
    EXPECT_EQ(odpowiedzWywolania(QStringLiteral("<&>")), QStringLiteral("<string>&lt;&amp;&gt;</string>"));
    EXPECT_EQ(trescOdpowiedzi(QString()), QString());
    // A reply that is not a string element yields empty text, the same as no reply at all.
    EXPECT_EQ(trescOdpowiedzi(QStringLiteral("<number>3</number>")), QString());
}

} // namespace
