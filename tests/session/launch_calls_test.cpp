/*
 * Pins how a launch turns exercise options and word lists into the calls sent to the movie. Each
 * call is a function name with one argument. wywolaniaOpcji maps options to calls and picks out
 * the difficulty. wywolaniaTekstow produces the text or word-list calls that depend on the
 * exercise kind (typSC). Font digits are resolved through nazwaCzcionki and rodzinaCzcionki to a
 * family the system has.
 */
#include "session/launch_calls.h"

#include <QSet>

#include <gtest/gtest.h>

namespace {

TOpcja option(const char16_t *key, int typ, const char16_t *value)
{
    TOpcja o;
    o.key = QString::fromUtf16(key);
    o.typ = typ;
    o.wartosc = QString::fromUtf16(value);
    return o;
}

Wywolanie call(const char16_t *function, const QString &argument)
{
    return {QString::fromUtf16(function), argument};
}

QString comicFamily()
{
    // Expected values use the same resolution as the code, so the tests do not depend on which
    // fonts a machine has installed.
    return rodzinaCzcionki(QStringLiteral("Comic Sans MS"));
}

// The words "<prefix>0" … "<prefix><n-1>".
QStringList words(const QString &prefix, int n)
{
    QStringList list;
    for (int i = 0; i < n; ++i)
        list.append(prefix + QString::number(i));
    return list;
}

} // namespace

TEST(FontNames, DigitsSelectTheTenFonts)
{
    EXPECT_EQ(nazwaCzcionki(u'0'), QStringLiteral("Arial"));
    EXPECT_EQ(nazwaCzcionki(u'2'), QStringLiteral("Comic Sans MS"));
    EXPECT_EQ(nazwaCzcionki(u'9'), QStringLiteral("Verdana"));
    EXPECT_EQ(nazwaCzcionki(u'x'), QString());
    EXPECT_EQ(nazwaCzcionki(u'#'), QString());
    // The family is one that the system really has.
    EXPECT_FALSE(comicFamily().isEmpty());
    // An empty name resolves to an empty family, so an unknown digit cannot turn into some default
    // font.
    EXPECT_EQ(rodzinaCzcionki(QString()), QString());
}

TEST(OptionCalls, FollowTheSendingRules)
{
    const struct
    {
        const char *name;
        std::vector<TOpcja> options;
        int edition;
        int typSC;
        bool endless;
        QList<Wywolanie> calls;
        QString difficulty;
    } cases[] = {
        {"plain options in order",
         {option(u"liczbaCyfr", 1, u"5"), option(u"czasLimit", 16, u"90|0")}, 0, -1, false,
         {call(u"set_liczbaCyfr", QStringLiteral("5")), call(u"set_czasLimit", QStringLiteral("90|0"))}, {}},
        {"font digit becomes the installed family",
         {option(u"rodzajCzcionki", 4, u"2#FF0000")}, 0, -1, false,
         {call(u"set_rodzajCzcionki", comicFamily() + QStringLiteral("#FF0000"))}, {}},
        {"unknown font character gives no name",
         {option(u"rodzajCzcionki", 4, u"x#00FF00")}, 0, -1, false,
         {call(u"set_rodzajCzcionki", QStringLiteral("#00FF00"))}, {}},
        {"endless time marks kinds 12 and 16",
         {option(u"czasLimit", 16, u"90|0"), option(u"tempo", 12, u"40"), option(u"liczba", 13, u"20")}, 0, -1,
         true,
         {call(u"set_czasLimit", QStringLiteral("90|1")), call(u"set_tempo", QStringLiteral("41")),
          call(u"set_liczba", QStringLiteral("20"))},
         {}},
        {"limited time sends the values unchanged",
         {option(u"czasLimit", 16, u"90|0")}, 0, -1, false, {call(u"set_czasLimit", QStringLiteral("90|0"))}, {}},
        {"BGColor as itself in this edition", {option(u"BGColor", 3, u"FFF4DC")}, 0, -1, false,
         {call(u"set_BGColor", QStringLiteral("FFF4DC"))}, {}},
        {"BGColor as background colour in edition 2", {option(u"BGColor", 3, u"FFF4DC")}, 2, 4, false,
         {call(u"set_kolorTla", QStringLiteral("FFF4DC"))}, {}},
        {"BGColor of TypSC 9 in edition 2", {option(u"BGColor", 3, u"FFF4DC")}, 2, 9, false,
         {call(u"set_BGColor", QStringLiteral("FFF4DC"))}, {}},
        {"trudnosc is not sent but asks for texts",
         {option(u"liczbaSlow", 1, u"7"), option(u"trudnosc", 100, u"1")}, 0, 4, false,
         {call(u"set_liczbaSlow", QStringLiteral("7"))}, QStringLiteral("1")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const OpcjeDoWyslania sent = wywolaniaOpcji(c.options, c.edition, c.typSC, c.endless);
        EXPECT_EQ(sent.wywolania, c.calls);
        EXPECT_EQ(sent.trudnosc, c.difficulty);
    }
}

TEST(TextCalls, WordExercisesGetSixteenListsOfAHundredWords)
{
    TListySlow lists;
    // Each list described by OpisyListSlow is filled through its member pointer with 150 words,
    // each starting with its own call name and "_". That lets the check below trace every drawn
    // word back to its list and confirm that 100 of the 150 are drawn.
    for (const TOpisListySlow &list : OpisyListSlow())
        lists.*list.lista = words(list.wywolanie.toString() + u'_', 150);

    const QList<Wywolanie> calls = wywolaniaTekstow(4, lists);

    ASSERT_EQ(calls.size(), 16);
    const QStringList expectedOrder = {
        QStringLiteral("set_wyrazy2"),  QStringLiteral("set_wyrazy3"),  QStringLiteral("set_wyrazy4"),
        QStringLiteral("set_wyrazy5"),  QStringLiteral("set_wyrazy6"),  QStringLiteral("set_wyrazy7"),
        QStringLiteral("set_wyrazy8"),  QStringLiteral("set_wyrazy9"),  QStringLiteral("set_wyrazy10"),
        QStringLiteral("set_wyrazy11"), QStringLiteral("set_wyrazy12"), QStringLiteral("set_wyrazy13"),
        QStringLiteral("set_wyrazy14"), QStringLiteral("set_wyrazy15"), QStringLiteral("set_wyrazy2s"),
        QStringLiteral("set_wyrazy3s")};
    for (qsizetype i = 0; i < calls.size(); ++i) {
        const Wywolanie &c = calls[i];
        SCOPED_TRACE(qPrintable(c.funkcja));
        EXPECT_EQ(c.funkcja, expectedOrder[i]);
        ASSERT_TRUE(c.argument.startsWith(u'#'));
        // The argument is "#" followed by the words joined with "#", so the leading "#" is cut off
        // before splitting.
        const QStringList drawn = c.argument.mid(1).split(u'#');
        EXPECT_EQ(drawn.size(), 100);
        EXPECT_EQ(QSet<QString>(drawn.begin(), drawn.end()).size(), 100) << "each word once";
        // Every word comes from the list of its own call.
        for (const QString &word : drawn)
            EXPECT_TRUE(word.startsWith(c.funkcja + u'_')) << qPrintable(word);
    }
}

TEST(TextCalls, ReadingExercisesGetTheEmptyTextAndOthersNothing)
{
    const TListySlow lists;
    // Kinds 1 and 3 get only an empty set_tekscik, kind 2 also gets an empty set_tekstPytania, and
    // the other kinds tried get no calls; the lists are left default-constructed, since these
    // kinds do not read them.
    for (const int typSC : {1, 3})
        EXPECT_EQ(wywolaniaTekstow(typSC, lists), (QList<Wywolanie>{call(u"set_tekscik", QString())})) << typSC;
    EXPECT_EQ(wywolaniaTekstow(2, lists),
              (QList<Wywolanie>{call(u"set_tekscik", QString()), call(u"set_tekstPytania", QString())}));
    for (const int typSC : {-1, 0, 5, 9})
        EXPECT_TRUE(wywolaniaTekstow(typSC, lists).isEmpty()) << typSC;
}
