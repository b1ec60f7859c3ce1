// The game rules of the exercise kit and of the exercises, called as the
// movies call them: each JavaScript library is imported into a small QML
// object, so its own imports resolve as in the installation.
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QUrl>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Calls functions of one library of the installation's EXERCISES folder.
class RulesLibrary
{
public:
    // The QML text imports the library under the name R and defines `wywolaj`. The component's URL
    // is a file in the installation root, so the small object sits where a movie of that folder
    // would.
    explicit RulesLibrary(const QString &file)
    {
        // The path is relative to the installation's EXERCISES folder, e.g. "kit/opcje.js".
        const QUrl library = QUrl::fromLocalFile(QStringLiteral(KORDELA_INSTALL_ROOT "/EXERCISES/") + file);
        QQmlComponent component(&m_engine);
        // `wywolaj(f, a)` looks up function f on the imported module and applies it with the array
        // a as its arguments and null as `this`. It returns the result as JSON text, so numbers,
        // strings, arrays and objects all reach C++ as one string.
        component.setData("import QtQml\nimport \"" + library.toString().toUtf8()
                              + "\" as R\nQtObject { function wywolaj(f, a) { return JSON.stringify(R[f].apply(null, a)); } }",
                          QUrl::fromLocalFile(QStringLiteral(KORDELA_INSTALL_ROOT "/rules.qml")));
        // `create()` gives no object when the QML or the library's imports fail to load. The
        // object is owned here, not by the engine.
        m_object.reset(component.create());
        // The error text is kept now, because the component is local and gone after the
        // constructor. `call` later returns this text in place of a result.
        m_errors = component.errorString();
    }

    // The function's result as compact JSON; `arguments` is a JSON array.
    QString call(const char *function, const char *arguments)
    {
        // Without an object, every call answers with the load errors, which do not parse as the
        // expected JSON.
        if (!m_object)
            return m_errors;
        // Text that is not a JSON array gives an empty list, so the function is then called with
        // no arguments.
        const QVariantList args = QJsonDocument::fromJson(arguments).array().toVariantList();
        QVariant result;
        // The whole list travels as one QVariant and arrives in the QML function as the array that
        // `apply` spreads. If the call cannot be made, `result` stays invalid.
        QMetaObject::invokeMethod(m_object.get(), "wywolaj", Q_RETURN_ARG(QVariant, result),
                                  Q_ARG(QVariant, QString::fromLatin1(function)), Q_ARG(QVariant, args));
        // An invalid result becomes an empty string.
        return result.toString();
    }

private:
    // Declared before the object, so the object is destroyed first, while its engine still exists.
    QQmlEngine m_engine;
    std::unique_ptr<QObject> m_object;
    QString m_errors;
};

// JSON in one form whatever the order of object keys.
QString compact(const QByteArray &json)
{
    // A bare scalar such as 7 or "razem" is not a JSON document on its own, so the text is wrapped
    // in brackets. The array is then written back compactly, and QJsonObject sorts keys, so key
    // order stops mattering. The slicing strips the brackets again: `{"sekundy": 36, "bezLimitu":
    // false}` becomes `{"bezLimitu":false,"sekundy":36}`. Text that does not parse gives "[]" and
    // so an empty string.
    const QJsonDocument document = QJsonDocument::fromJson("[" + json + "]");
    return QString::fromUtf8(QJsonDocument(document.array()).toJson(QJsonDocument::Compact)).mid(1).chopped(1);
}

// One row of the table: a library path under EXERCISES, the function's name, its arguments as a
// JSON array, and the result expected as JSON.
struct Case
{
    const char *library;
    const char *function;
    const char *arguments;
    const char *expected;
};

// Each row's expectation is compared after both sides pass through `compact`, so spacing and key
// order in the expected text are free.
const Case kCases[] = {
    // Option values: whatever does not fit falls back.
    {"kit/opcje.js", "liczba", R"(["7", 5, 2, 14])", "7"},
    {"kit/opcje.js", "liczba", R"([" 3 ", 5, 2, 14])", "3"},
    {"kit/opcje.js", "liczba", R"(["15", 5, 2, 14])", "5"},
    {"kit/opcje.js", "liczba", R"(["3.5", 5, 2, 14])", "5"},
    {"kit/opcje.js", "liczba", R"(["abc", 5, 2, 14])", "5"},
    {"kit/opcje.js", "liczba", R"([null, 5, 2, 14])", "5"},
    {"kit/opcje.js", "wybor", R"(["razem", ["kolejno", "razem"], "kolejno"])", R"("razem")"},
    {"kit/opcje.js", "wybor", R"(["Razem", ["kolejno", "razem"], "kolejno"])", R"("kolejno")"},
    {"kit/opcje.js", "kolor", R"(["e3f2fd", "#FFF4DC"])", R"("#E3F2FD")"},
    {"kit/opcje.js", "kolor", R"(["zz", "#FFF4DC"])", R"("#FFF4DC")"},
    {"kit/opcje.js", "limitCzasu", R"(["36|0", {"sekundy": 30, "bezLimitu": false}, 1, 400])",
     R"({"sekundy": 36, "bezLimitu": false})"},
    {"kit/opcje.js", "limitCzasu", R"(["36|1", {"sekundy": 30, "bezLimitu": false}, 1, 400])",
     R"({"sekundy": 36, "bezLimitu": true})"},
    {"kit/opcje.js", "limitCzasu", R"(["x|y", {"sekundy": 30, "bezLimitu": false}, 1, 400])",
     R"({"sekundy": 30, "bezLimitu": false})"},
    {"kit/opcje.js", "limitCzasu", R"(["500|0", {"sekundy": 30, "bezLimitu": false}, 1, 400])",
     R"({"sekundy": 30, "bezLimitu": false})"},
    {"kit/opcje.js", "czcionka", R"(["DejaVu Sans#1b5e20", {"rodzina": "A", "kolor": "#000000"}])",
     R"({"rodzina": "DejaVu Sans", "kolor": "#1B5E20"})"},
    {"kit/opcje.js", "czcionka", R"(["#", {"rodzina": "A", "kolor": "#000000"}])",
     R"({"rodzina": "A", "kolor": "#000000"})"},
    // Texts: positions stay; empty and missing ones take the defaults.
    {"kit/teksty.js", "podziel", R"(["a#b##"])", R"(["a", "b", ""])"},
    {"kit/teksty.js", "wybierz", R"([["a", "", "c"], 1, []])", R"("Prawie dobrze!")"},
    {"kit/teksty.js", "wybierz", R"([[], 6, ["x", "y"]])", R"("y")"},
    {"kit/teksty.js", "wybierz", R"([[], 9, ["x"]])", R"("")"},
    // Verdicts.
    {"kit/sprawdzanie.js", "ocenyPozycji", "[[1, 2, 3], [1, 5]]", "[true, false, false]"},
    {"kit/sprawdzanie.js", "werdyktPolowy", "[4, 4]", R"("WIN")"},
    {"kit/sprawdzanie.js", "werdyktPolowy", "[2, 4]", R"("NEUTRAL")"},
    {"kit/sprawdzanie.js", "werdyktPolowy", "[1, 3]", R"("LOST")"},
    {"mi/cyfry.js", "werdykt", "[[1, 2, 3, 4, 5], [1, 2, 3, 4, 5]]", R"("WIN")"},
    {"mi/cyfry.js", "werdykt", "[[1, 2, 3, 4, 5], [1, 2, 9, 4, 5]]", R"("NEUTRAL")"},
    {"mi/cyfry.js", "werdykt", "[[1, 2, 3, 4, 5], [1, 2, 3, 4]]", R"("NEUTRAL")"},
    {"mi/cyfry.js", "werdykt", "[[1, 2, 3, 4], [1, 2, 9, 4]]", R"("LOST")"},
    {"mi/cyfry.js", "werdykt", "[[1, 2, 3, 4, 5], [2, 1, 3, 4, 5]]", R"("LOST")"},
    {"mi/slowa.js", "slowaListy", R"(["#kot# pies##kot#las"])", R"(["kot", "pies", "las"])"},
    {"mi/slowa.js", "werdykt",
     R"([[{"naLiscie": true}, {"naLiscie": false}, {"naLiscie": true}], [true, false, true], 2])", R"("WIN")"},
    {"mi/slowa.js", "werdykt",
     R"([[{"naLiscie": true}, {"naLiscie": false}, {"naLiscie": true}], [true, true, false], 2])", R"("NEUTRAL")"},
    {"mi/slowa.js", "werdykt",
     R"([[{"naLiscie": true}, {"naLiscie": false}, {"naLiscie": true}], [false, true, false], 2])", R"("LOST")"},
    {"mi/slowa.js", "stanKafelka", R"([{"naLiscie": true}, false])", R"("brak")"},
    {"mi/slowa.js", "stanKafelka", R"([{"naLiscie": false}, true])", R"("zle")"},
};

// The failure message names the library, function and arguments, so a failing row can be found in
// the table.
TEST(ExerciseRules, GiveTheDesignedResults)
{
    for (const Case &c : kCases) {
        // A fresh engine and object for each row, so nothing a library keeps between calls carries
        // over from the row before.
        RulesLibrary library(QString::fromLatin1(c.library));
        EXPECT_EQ(compact(library.call(c.function, c.arguments).toUtf8()), compact(c.expected))
            << c.library << ' ' << c.function << ' ' << c.arguments;
    }
}

// The rows are drawn anew on each call, so the rule is checked over 200 draws.
TEST(ExerciseRules, DigitRowsNeverRepeatADigitThreeTimes)
{
    RulesLibrary cyfry(QStringLiteral("mi/cyfry.js"));
    for (int draw = 0; draw < 200; ++draw) {
        // Arguments `[14]` ask for a row of 14 digits, which the next assertion checks.
        const QJsonArray row = QJsonDocument::fromJson(cyfry.call("ciag", "[14]").toUtf8()).array();
        ASSERT_EQ(row.size(), 14);
        // Starting at index 2, each digit is compared with the two before it. In a row with `5, 5,
        // 5` at indices 3 to 5 the check at index 5 fails.
        for (qsizetype i = 2; i < row.size(); ++i)
            ASSERT_FALSE(row[i] == row[i - 1] && row[i] == row[i - 2]) << cyfry.call("ciag", "[14]").toStdString();
    }
}

// The call passes five words, then 2 and 2. The expectations below take these as two listed words
// and two distractors.
TEST(ExerciseRules, WordTasksTakeTheListInOrderAndTopUpShortLists)
{
    RulesLibrary slowa(QStringLiteral("mi/slowa.js"));
    // The result is a JSON object, so the call's output is read as an object; a non-object gives
    // an empty one.
    const QJsonObject task =
        QJsonDocument::fromJson(slowa.call("zadanie", R"([["a", "b", "c", "d", "e"], 2, 2])").toUtf8()).object();
    // `lista` must be the first two words in their given order.
    EXPECT_EQ(task.value(u"lista").toArray(), (QJsonArray{QStringLiteral("a"), QStringLiteral("b")}));
    QStringList onList, distractors;
    // Each tile goes into one of two lists by its `naLiscie` flag.
    for (const QJsonValue tile : task.value(u"kafelki").toArray())
        (tile[u"naLiscie"].toBool() ? onList : distractors) << tile[u"slowo"].toString();
    // Tile order is not part of the rule, so both lists are sorted before they are compared.
    onList.sort();
    distractors.sort();
    EXPECT_EQ(onList, (QStringList{QStringLiteral("a"), QStringLiteral("b")}));
    EXPECT_EQ(distractors, (QStringList{QStringLiteral("c"), QStringLiteral("d")}));

    // With no words given and 12 and 12 asked for, all 24 tiles must still get words.
    const QJsonObject fromNothing = QJsonDocument::fromJson(slowa.call("zadanie", "[[], 12, 12]").toUtf8()).object();
    QStringList words;
    for (const QJsonValue tile : fromNothing.value(u"kafelki").toArray())
        words << tile[u"slowo"].toString();
    EXPECT_EQ(words.size(), 24);
    // Only if no duplicates were removed do all 24 tiles carry different words.
    words.removeDuplicates();
    EXPECT_EQ(words.size(), 24) << "every tile a different word";
}

// Exercise 6: a face fits its name, so that no girl's name stands under a
// beard or a bald head and no boy's under pigtails, long hair or a bun.
TEST(ExerciseRules, FacesFitTheGenderOfTheirNames)
{
    RulesLibrary twarze(QStringLiteral("mi/twarze.js"));
    // Eight names, with 8 and 0 as the remaining arguments; each draw must give eight characters.
    const char *names = R"(["Kasia,Marek,Kuba,Ola,Leon,Zosia,Jan,Ada", 8, 0])";
    const QStringList boysOnly = {QStringLiteral("lysa")};
    // Hair styles a boy's face must not have. Girls' faces are instead checked for no beard and
    // none of `boysOnly`.
    const QStringList girlsOnly = {QStringLiteral("dluga"), QStringLiteral("kucyki"), QStringLiteral("kok")};
    // Faces are drawn at random, so 40 draws of all eight names are checked.
    for (int draw = 0; draw < 40; ++draw) {
        const QJsonObject task = QJsonDocument::fromJson(twarze.call("zadanie", names).toUtf8()).object();
        const QJsonArray characters = task.value(u"postacie").toArray();
        ASSERT_EQ(characters.size(), 8);
        for (const QJsonValue character : characters) {
            const QString name = character[u"imie"].toString();
            const QJsonObject face = character[u"twarz"].toObject();
            const QString hair = face.value(u"fryzura").toString();
            // A name ending in 'a' counts as a girl's, except "Kuba", which ends in 'a' but is a
            // boy's name in the list.
            const bool girl = name.endsWith(u'a') && name != u"Kuba";
            if (girl) {
                EXPECT_FALSE(face.value(u"broda").toBool()) << name.toStdString();
                EXPECT_FALSE(boysOnly.contains(hair)) << name.toStdString() << ' ' << hair.toStdString();
            } else {
                EXPECT_FALSE(girlsOnly.contains(hair)) << name.toStdString() << ' ' << hair.toStdString();
                // Earrings are checked only on boys' faces.
                EXPECT_FALSE(face.value(u"kolczyki").toBool()) << name.toStdString();
            }
        }
    }
}

} // namespace
