/*
 * Checks the helpers between an exercise's options and the panel that shows them: the ';'-ended
 * value list built from the options or from a sub-level column, matching and applying sub-level
 * presets, the argument lists for starting the panel and for each option, and the reply path that
 * strips string tags, checks each value by kind and writes the valid ones into the player's own
 * values. Every test starts from digits(), whose six options sit at fixed positions that the tests
 * index directly.
 */
#include "options/exercise_options.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Builds one option of the given kind and value; access defaults to 0, which the write-back tests
// show is stored only at the user's own level, while access 1 is stored at every level.
TOpcja option(int typ, const QString &wartosc, int access = 0)
{
    TOpcja o;
    o.typ = typ;
    o.wartosc = wartosc;
    o.access = access;
    return o;
}

// Exercise 01 of the sample: digits (kind 1, 2..14), show time (kind 13),
// way of showing (kind 2, the player's own), time limit (kind 16), a hidden
// setting (kind 100) and one of a kind beyond it.
TCwiczenie digits()
{
    TCwiczenie cw;
    cw.id = u"01"_s;
    TOpcja count = option(1, u"5"_s);
    count.min = u"2"_s;
    count.max = u"14"_s;
    // Twelve steps over 2..14; the validity test's copy with six steps accepts only every other
    // number, 2, 4, … 14.
    count.skok = u"12"_s;
    TOpcja show = option(13, u"1024"_s);
    show.min = u"0"_s;
    show.max = u"4900"_s;
    show.skok = u"35"_s;
    TOpcja way = option(2, u"kolejno"_s, 1);
    way.values = u"kolejno|razem"_s;
    TOpcja limit = option(16, u"42|0"_s);
    limit.min = u"1"_s;
    limit.max = u"400"_s;
    limit.skok = u"38"_s;
    // Positions 0..5 are count, show, way, limit, the hidden kind 100 and kind 101; later tests
    // index by this order, and wartosciGracza below holds one entry per position.
    cw.opcje = {count, show, way, limit, option(100, u"1"_s), option(101, u"x"_s)};
    // Column p starts with 3 + p, so sub-level 4 lists 7 as its first value and no two columns are
    // equal until a test copies one.
    for (int p = 0; p < kPodpoziomyNauki; ++p)
        cw.valuesTN[std::size_t(p)] = {QString::number(3 + p), u"1600"_s, u"kolejno"_s, u"36|0"_s, u"1"_s, u"x"_s};
    // One empty player value per option, the same six empty strings the write-back test calls
    // none.
    cw.wartosciGracza = QStringList(int(cw.opcje.size()));
    cw.poziom = kPoziomUzytkownika;
    return cw;
}

} // namespace

TEST(ValueList, LeavesOutHiddenSettingsAndEndsEveryValue)
{
    const TCwiczenie cw = digits();
    // Kind 100 is left out and every remaining value, the last included, ends in ';'; index -1
    // reads the options' own values and 4 reads column 4; an exercise with no options gives an
    // empty string, not a lone ';'.
    EXPECT_EQ(ListaWartosciOpcji(cw, -1, false), u"5;1024;kolejno;42|0;x;"_s);
    EXPECT_EQ(ListaWartosciOpcji(cw, 4, false), u"7;1600;kolejno;36|0;x;"_s);
    EXPECT_EQ(ListaWartosciOpcji(TCwiczenie{}, -1, false), QString());
}

TEST(ValueList, EndlessTimeEndsTimeLimitsInOne)
{
    TCwiczenie cw = digits();
    cw.opcje.push_back(option(12, u"30"_s));
    // With endless time the last character of kind 12 and kind 16 values becomes '1': "30" gives
    // "31" and "42|0" gives "42|1".
    cw.opcje.push_back(option(12, QString()));
    EXPECT_EQ(ListaWartosciOpcji(cw, -1, true), u"5;1024;kolejno;42|1;x;31;;"_s)
        << "an empty kind 12 value has no last character to replace";
    EXPECT_EQ(wartoscDlaFilmu(16, u"42|0"_s, false), u"42|0"_s);
}

TEST(Presets, MarkEverySubLevelWhoseValuesMatch)
{
    TCwiczenie cw = digits();
    // Column 7 now equals column 2, so exactly those two sub-levels match the list built from
    // column 2.
    cw.valuesTN[7] = cw.valuesTN[2];
    const auto marks = zgodnePresety(cw, ListaWartosciOpcji(cw, 2, false), false);
    for (int p = 0; p < kPodpoziomyNauki; ++p)
        EXPECT_EQ(marks[std::size_t(p)], p == 2 || p == 7) << p;

    // Copies column 9 into the options, after which the list from the options equals the list from
    // column 9.
    ustawWartosciPresetu(cw, 9);
    EXPECT_EQ(ListaWartosciOpcji(cw, -1, false), ListaWartosciOpcji(cw, 9, false));
    EXPECT_EQ(cw.opcje[4].wartosc, u"1"_s) << "every kind takes the column's value";
}

TEST(PanelCalls, DescriptionIsTheBodyWithAngleBracketsAsCodes)
{
    const struct
    {
        QString opis;
        QString sent;
    } cases[] = {
        {u"<b>Lead</b> #Body"_s, u"Body"_s},
        {u"No hash at all"_s, u"No hash at all"_s},
        {u"#a<b>c#d"_s, u"a&#60;b&#62;c#d"_s},
        {u"x <y> #"_s, QString()},
    };
    // Text after the first '#' is sent, or the whole text when there is none; later '#' stay, '<'
    // and '>' become &#60; and &#62;, and a '#' at the very end leaves nothing to send.
    for (const auto &c : cases)
        EXPECT_EQ(opisDlaPanelu(c.opis), c.sent) << qPrintable(c.opis);
}

TEST(PanelCalls, StartAndOptionArguments)
{
    TCwiczenie cw = digits();
    cw.nazwa = u"Ciąg cyfr"_s;
    cw.opis = u"<b>Ile?</b> #Zapamiętaj <cyfry>."_s;
    EXPECT_EQ(argumentyStartuPanelu(cw, true, u"mi"_s),
              (QStringList{u"Ciąg cyfr"_s, u"Zapamiętaj &#60;cyfry&#62;."_s, u"01"_s, u"1"_s, u"mi"_s}));

    TOpcja limit = cw.opcje[3];
    limit.nazwa = u"Czas"_s;
    limit.opis = u"a <b>"_s;
    limit.xpos = 470;
    limit.ypos = 230;
    limit.key = u"czasLimit"_s;
    limit.kontrola = u"s|bez limitu czasu"_s;
    // The endless flag turns "42|0" into "42|1"; the list then holds max before min, the step, who
    // may change it ("0" for access 0 at level 1), name, coded description, an empty slot, kind,
    // position, key and control.
    EXPECT_EQ(argumentyOpcjiPanelu(limit, 1, true),
              (QStringList{u"42|1"_s, u"400"_s, u"1"_s, u"38"_s, u"0"_s, u"Czas"_s, u"a &#60;b&#62;"_s, QString(),
                           u"16"_s, u"470"_s, u"230"_s, u"czasLimit"_s, u"s|bez limitu czasu"_s}));
    // Who may change it: everyone at the user's own level, else `access`.
    EXPECT_EQ(argumentyOpcjiPanelu(limit, kPoziomUzytkownika, false).at(4), u"1"_s);
    // The way option has access 1, so it stays changeable at a level below the user's own.
    EXPECT_EQ(argumentyOpcjiPanelu(cw.opcje[2], 4, false).at(4), u"1"_s);
}

TEST(PanelReply, StringTagsGoInAnyCase)
{
    EXPECT_EQ(wartosciZOdpowiedzi(u"<string>5;1;</string>"_s), u"5;1;"_s);
    // Tags are dropped wherever they stand, so text after a closing tag still joins the values.
    EXPECT_EQ(wartosciZOdpowiedzi(u"<STRING>5;</String>7;"_s), u"5;7;"_s);
}

TEST(PanelReply, ValidValuesByKind)
{
    const TCwiczenie cw = digits();
    const TOpcja &count = cw.opcje[0];
    const TOpcja &show = cw.opcje[1];
    const TOpcja &way = cw.opcje[2];
    const TOpcja &limit = cw.opcje[3];
    TOpcja everyOther = count;
    everyOther.skok = u"6"_s; // 2, 4, … 14
    // A kind 12 text is accepted while it has no line break or carriage return; 101 characters are
    // already rejected.
    const TOpcja text = option(12, u"30"_s);
    const struct
    {
        const TOpcja &opcja;
        QString value;
        bool valid;
    } cases[] = {
        {count, u"2"_s, true},        {count, u"14"_s, true},         {count, u"15"_s, false},
        {count, u"1"_s, false},       {count, u"7.0"_s, false},       {count, u" 7"_s, false},
        {count, u""_s, false},        {everyOther, u"6"_s, true},     {everyOther, u"7"_s, false},
        {show, u"1024"_s, true},      {show, u"1000"_s, false},       {show, u"4900"_s, true},
        {show, u"5000"_s, false},     {way, u"razem"_s, true},        {way, u"Razem"_s, false},
        {way, u""_s, false},          {limit, u"36|0"_s, true},       {limit, u"36|1"_s, true},
        {limit, u"35|0"_s, false},    {limit, u"36|2"_s, false},      {limit, u"36"_s, false},
        {text, u"45"_s, true},        {text, u"4\n5"_s, false},       {text, u"a\r[Inne]"_s, false},
        {text, QString(101, u'x'), false},
    };
    // Count values must be plain integers on a step, with no "7.0", leading space or empty text;
    // way values must match a listed choice in the same case; a limit value needs a '|' followed
    // by 0 or 1.
    for (const auto &c : cases)
        EXPECT_EQ(poprawnaWartoscOpcji(c.opcja, c.value), c.valid)
            << c.opcja.typ << " " << qPrintable(c.value);
}

// What the movie's reply changes among the player's own values, by the
// exercise's level, the options' access, endless time and the reply's form.
TEST(PanelReply, WritesBackByLevelAccessAndValidity)
{
    // Six empty strings, what digits() stores before any reply, so a case expecting none wrote
    // nothing at all.
    const QStringList none(6);
    const struct
    {
        const char *name;
        int level;
        bool endless;
        QString reply;
        QStringList stored;
    } cases[] = {
        {"own level: every option", kPoziomUzytkownika, false, u"9;2116;razem;64|0;y;"_s,
         {u"9"_s, u"2116"_s, u"razem"_s, u"64|0"_s, QString(), QString()}},
        {"learning level: only access 1", kPoziomNauki, false, u"9;2116;razem;64|0;y;"_s,
         {QString(), QString(), u"razem"_s, QString(), QString(), QString()}},
        {"easy level: only access 1", 0, false, u"9;2116;razem;64|0;y;"_s,
         {QString(), QString(), u"razem"_s, QString(), QString(), QString()}},
        {"endless time: the limit is never written", kPoziomUzytkownika, true, u"9;2116;razem;64|1;y;"_s,
         {u"9"_s, u"2116"_s, u"razem"_s, QString(), QString(), QString()}},
        {"fewer items leave the rest", kPoziomUzytkownika, false, u"9;2116;"_s,
         {u"9"_s, u"2116"_s, QString(), QString(), QString(), QString()}},
        {"extra items are ignored", kPoziomUzytkownika, false, u"9;2116;razem;64|0;y;8;7;"_s,
         {u"9"_s, u"2116"_s, u"razem"_s, u"64|0"_s, QString(), QString()}},
        {"invalid items are not stored", kPoziomUzytkownika, false, u"99;2117;oba;64|0;y;"_s,
         {QString(), QString(), QString(), u"64|0"_s, QString(), QString()}},
        {"text after the last ';' is no item", kPoziomUzytkownika, false, u"  9;2116"_s,
         {u"9"_s, QString(), QString(), QString(), QString(), QString()}},
        {"a line break cannot reach the file", kPoziomUzytkownika, false, u"9\n[Cwiczenia];razem;"_s, none},
        {"an empty reply", kPoziomUzytkownika, false, QString(), none},
        {"a level out of range writes nothing", 7, false, u"9;2116;razem;64|0;y;"_s, none},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh exercise per case, so one case's stored values cannot reach the next.
        TCwiczenie cw = digits();
        cw.poziom = c.level;
        // The reply's k-th item goes to the k-th listed option, kind 100 skipped: "y" falls on
        // kind 101, which is never stored, and "  9" is stored as "9".
        ZapiszWartosciZPanelu(cw, c.reply, c.endless);
        EXPECT_EQ(cw.wartosciGracza, c.stored);
        EXPECT_EQ(cw.opcje[5].wartosc, u"x"_s) << "a kind beyond 100 keeps its value";
    }
}
