/*
 * Tests the word-list code. PodzielPrzecinkami splits a line, OpisyListSlow is the table of lists,
 * and LosujWyrazy draws words for an exercise. WczytajListySlow reads each file of the "ra" folder
 * into its member of TListySlow while driving a progress window. Loading tests write files into a
 * temporary EXERCISES folder, then read back the lists and the recorded progress events. Warnings
 * are caught by swapping Qt's message handler around a single load. A last test checks the lists
 * shipped in the sample data.
 */
#include "content/word_lists.h"

#include "platform/dialog_port.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <ostream>

namespace {

// Records the progress window's life as text, in order; questions are not
// expected while word lists load.
class ProgressRecorder : public DialogPort
{
public:
    QStringList events;

    // Any question is recorded with an "ask:" prefix and answered yes, so one asked during loading
    // breaks the exact event list the progress test expects.
    int PokazKomunikat(const QString &tekst, quint16, Wlasciciel, int) override
    {
        events.append(QStringLiteral("ask:") + tekst);
        return OdpowiedzTak;
    }
    void pokazPostep(bool zAnulowaniem, const QString &tekst, bool biegnacy) override
    {
        // Flags are written as 0 or 1, as in "show:0:Wczytywanie...:0".
        events.append(QStringLiteral("show:%1:%2:%3").arg(int(zAnulowaniem)).arg(tekst).arg(int(biegnacy)));
    }
    void ustawPostep(int procent) override { events.append(QStringLiteral("set:%1").arg(procent)); }
    void zamknijPostep() override { events.append(QStringLiteral("close")); }
};

// The words of a drawn text: it starts with "#", so the first piece is empty.
QStringList drawnWords(const QString &drawn)
{
    QStringList words = drawn.split(u'#');
    // EXPECT rather than ASSERT, since gtest's ASSERT macros can only be used in functions
    // returning void.
    EXPECT_TRUE(words.takeFirst().isEmpty()) << "the text starts with #";
    return words;
}

QStringList numberedWords(int count)
{
    QStringList words;
    for (int i = 0; i < count; ++i)
        words.append(QStringLiteral("w%1").arg(i));
    return words;
}

// Collects the warnings the code under test writes to standard error.
QStringList g_warnings;
// qInstallMessageHandler takes a plain function pointer, so the handler cannot capture and writes
// to the global list; other message types are dropped.
void collectWarning(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type == QtWarningMsg)
        g_warnings.append(message);
}

} // namespace

TEST(WordLines, SplitAtCommasAfterTrimmingTheLine)
{
    struct Case
    {
        QString line;
        QStringList pieces;
    };
    // The line is trimmed before splitting, so only its outer whitespace goes. Empty pieces are
    // kept, and an empty line still gives one empty piece.
    const Case cases[] = {
        {QStringLiteral("kot,pies"), {QStringLiteral("kot"), QStringLiteral("pies")}},
        {QStringLiteral("kot,,pies,"), {QStringLiteral("kot"), {}, QStringLiteral("pies"), {}}},
        {QStringLiteral("   kot, pies   "), {QStringLiteral("kot"), QStringLiteral(" pies")}},
        {QStringLiteral("\tżółw,gęś\r"), {QStringLiteral("żółw"), QStringLiteral("gęś")}},
        {QStringLiteral(" , "), {{}, {}}},
        {QString(), {QString()}},
    };
    for (const Case &c : cases) {
        // The "before" entry shows that pieces are appended to the list instead of replacing it.
        QStringList list{QStringLiteral("before")};
        PodzielPrzecinkami(c.line, list);
        EXPECT_EQ(list, QStringList{QStringLiteral("before")} + c.pieces) << c.line.toStdString();
    }
}

TEST(WordListTable, CallsFollowTheMoviesOrder)
{
    QStringList calls;
    QStringList files;
    for (const TOpisListySlow &opis : OpisyListSlow()) {
        calls.append(opis.wywolanie.toString());
        files.append(opis.plik.toString());
    }
    QStringList expectedCalls;
    QStringList expectedFiles;
    // The rows for two to fifteen letters come first and in order, followed by the two rows read
    // from words1_1.txt and words1_2.txt.
    for (int letters = 2; letters <= 15; ++letters) {
        expectedCalls.append(QStringLiteral("set_wyrazy%1").arg(letters));
        expectedFiles.append(QStringLiteral("words%1.txt").arg(letters));
    }
    expectedCalls << QStringLiteral("set_wyrazy2s") << QStringLiteral("set_wyrazy3s");
    expectedFiles << QStringLiteral("words1_1.txt") << QStringLiteral("words1_2.txt");
    EXPECT_EQ(calls, expectedCalls);
    EXPECT_EQ(files, expectedFiles);
}

class WordListsLoading : public ::testing::Test
{
protected:
    QString exercisesFolder() const { return dir.path() + QStringLiteral("/EXERCISES/"); }

    void write(const QString &relativePath, const QByteArray &bytes)
    {
        const QString path = exercisesFolder() + relativePath;
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    void load() { WczytajListySlow(exercisesFolder(), QStringLiteral("Wczytywanie..."), progress, lists); }

    QTemporaryDir dir;
    ProgressRecorder progress;
    TListySlow lists;
};

TEST_F(WordListsLoading, EachFileFillsItsListFromTheWordFolder)
{
    write(QStringLiteral("ra/words2.txt"), "ul,as\nod\n");
    write(QStringLiteral("ra/words1_1.txt"), "mama,tata\r\nkotek\r\n");
    write(QStringLiteral("ra/words15.txt"), "przedszkolaczek");
    write(QStringLiteral("mi/words3.txt"), "kot");
    // The preset word shows that a list whose file is missing is cleared, not left as it was.
    lists.wyrazy3 = {QStringLiteral("stale")};

    load();

    EXPECT_EQ(lists.wyrazy2, (QStringList{QStringLiteral("ul"), QStringLiteral("as"), QStringLiteral("od")}));
    EXPECT_EQ(lists.wyrazy2s, (QStringList{QStringLiteral("mama"), QStringLiteral("tata"), QStringLiteral("kotek")}));
    EXPECT_EQ(lists.wyrazy15, QStringList{QStringLiteral("przedszkolaczek")});
    EXPECT_TRUE(lists.wyrazy3.isEmpty()) << "only the ra folder is read, and a missing file empties the list";
    EXPECT_TRUE(lists.wyrazy3s.isEmpty());
}

TEST_F(WordListsLoading, EmptyFileAndEmptyLines)
{
    write(QStringLiteral("ra/words4.txt"), "");
    write(QStringLiteral("ra/words5.txt"), "\n\n");
    write(QStringLiteral("ra/words6.txt"), "\r\n\r\n");

    load();

    EXPECT_TRUE(lists.wyrazy4.isEmpty());
    // Each empty line gives an empty word, with CRLF handled like LF, while a file with no bytes
    // gives no word at all.
    EXPECT_EQ(lists.wyrazy5, (QStringList{QString(), QString()}));
    EXPECT_EQ(lists.wyrazy6, (QStringList{QString(), QString()}));
}

TEST_F(WordListsLoading, ReadsUtf8AndWindows1250)
{
    write(QStringLiteral("ra/words4.txt"), "żółw,gęś\n");
    write(QStringLiteral("ra/words5.txt"), "\xbf\xf3\xb3w,g\xea\x9c\r\n"); // the same words in Windows-1250

    load();

    const QStringList expected{QStringLiteral("żółw"), QStringLiteral("gęś")};
    EXPECT_EQ(lists.wyrazy4, expected);
    EXPECT_EQ(lists.wyrazy5, expected);
}

TEST_F(WordListsLoading, ProgressWindowGoesFromZeroToHundredAndCloses)
{
    load();

    // Even with no files, the window opens without a cancel button and not running, is set to 0
    // and then 100, and is closed.
    EXPECT_EQ(progress.events, (QStringList{QStringLiteral("show:0:Wczytywanie...:0"), QStringLiteral("set:0"),
                                            QStringLiteral("set:100"), QStringLiteral("close")}));
}

TEST_F(WordListsLoading, UnreadableFileIsReportedOnceAndSkipped)
{
    // A folder in place of the file makes the path exist but fail to open as a file.
    QDir().mkpath(exercisesFolder() + QStringLiteral("ra/words7.txt"));
    write(QStringLiteral("ra/words8.txt"), "cukierek");
    g_warnings.clear();
    // The handler is restored before the ASSERT below, since a failing ASSERT returns at once and
    // would leave it installed for later tests.
    const QtMessageHandler previous = qInstallMessageHandler(collectWarning);

    load();

    qInstallMessageHandler(previous);
    ASSERT_EQ(g_warnings.size(), 1);
    EXPECT_TRUE(g_warnings.first().contains(QStringLiteral("words7.txt"))) << g_warnings.first().toStdString();
    EXPECT_TRUE(lists.wyrazy7.isEmpty());
    EXPECT_EQ(lists.wyrazy8, QStringList{QStringLiteral("cukierek")});
    EXPECT_EQ(progress.events.last(), QStringLiteral("close"));
}

TEST_F(WordListsLoading, OversizedFileIsReportedAndSkipped)
{
    write(QStringLiteral("ra/words9.txt"), "jednorazowy\n");
    QFile big(exercisesFolder() + QStringLiteral("ra/words9.txt"));
    // resize stretches the one-line file to 300 MiB. The loader must then skip it with a single
    // warning naming it and leave its list empty.
    ASSERT_TRUE(big.resize(300 * 1024 * 1024)); // sparse: no time, no disk
    g_warnings.clear();
    const QtMessageHandler previous = qInstallMessageHandler(collectWarning);

    load();

    qInstallMessageHandler(previous);
    ASSERT_EQ(g_warnings.size(), 1);
    EXPECT_TRUE(g_warnings.first().contains(QStringLiteral("words9.txt"))) << g_warnings.first().toStdString();
    EXPECT_TRUE(lists.wyrazy9.isEmpty());
}

TEST(WordDraw, LongListGivesHundredDifferentWordsOfIt)
{
    for (const int size : {100, 300}) {
        const QStringList list = numberedWords(size);
        const QString drawn = LosujWyrazy(list);

        ASSERT_TRUE(drawn.startsWith(u'#'));
        const QStringList words = drawnWords(drawn);
        ASSERT_EQ(words.size(), kLiczbaLosowanychWyrazow) << size;
        // The set checks that no word is drawn twice when the list holds at least as many words as
        // are drawn.
        EXPECT_EQ(QSet<QString>(words.begin(), words.end()).size(), kLiczbaLosowanychWyrazow) << size;
        for (const QString &word : words)
            EXPECT_TRUE(list.contains(word)) << word.toStdString();
        // Only a list exactly as long as the draw gives back all its words, so then only the order
        // can differ.
        if (size == kLiczbaLosowanychWyrazow) {
            EXPECT_NE(words, list) << "the words come in random order";
        }
    }
}

TEST(WordDraw, ShortListIsRepeatedEvenly)
{
    const QStringList list = numberedWords(7);
    const QStringList words = drawnWords(LosujWyrazy(list));

    ASSERT_EQ(words.size(), kLiczbaLosowanychWyrazow);
    QHash<QString, int> counts;
    for (const QString &word : words)
        ++counts[word];
    EXPECT_EQ(counts.size(), list.size());
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        EXPECT_TRUE(list.contains(it.key())) << it.key().toStdString();
        // Even repetition means no two counts differ by more than one, and every word of the list
        // is drawn at least once.
        EXPECT_TRUE(it.value() == 14 || it.value() == 15) << it.key().toStdString() << ' ' << it.value();
    }
}

TEST(WordDraw, EmptyListGivesEmptyText)
{
    EXPECT_EQ(LosujWyrazy({}), QString());
}

// The lists the sample installation ships, as generated by tools/words.
TEST(SampleWordLists, EveryListIsLongCleanAndOfItsLength)
{
    ProgressRecorder progress;
    TListySlow lists;
    WczytajListySlow(QStringLiteral(KORDELA_SOURCE_DATA "/EXERCISES/"), QString(), progress, lists);

    // Only words<n>.txt names carry a length: words1_1.txt and words1_2.txt do not match, so their
    // word lengths go unchecked.
    static const QRegularExpression lettersInName(QStringLiteral("^words(\\d+)\\.txt$"));
    for (const TOpisListySlow &opis : OpisyListSlow()) {
        const QString file = opis.plik.toString();
        const QStringList &list = lists.*opis.lista;
        // Polish has fewer than 120 two-letter words fit for children.
        const int fewest = file == u"words2.txt" ? 80 : 120;
        EXPECT_GE(list.size(), fewest) << file.toStdString();
        EXPECT_EQ(QSet<QString>(list.begin(), list.end()).size(), list.size()) << file.toStdString() << " repeats a word";
        const QRegularExpressionMatch match = lettersInName.match(file);
        for (const QString &word : list) {
            EXPECT_FALSE(word.isEmpty()) << file.toStdString();
            EXPECT_EQ(word, word.toLower()) << file.toStdString() << ": " << word.toStdString();
            if (match.hasMatch()) {
                EXPECT_EQ(word.size(), match.captured(1).toInt()) << file.toStdString() << ": " << word.toStdString();
            }
        }
    }
    // Each member holds the words of its own length.
    EXPECT_EQ(lists.wyrazy2.first().size(), 2);
    EXPECT_EQ(lists.wyrazy9.first().size(), 9);
    EXPECT_EQ(lists.wyrazy15.first().size(), 15);
}
