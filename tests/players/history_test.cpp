/*
 * Tests the per-player history CSV: appending results and reading them back, passing over and
 * counting damaged lines, reading garbage without changing the file, and warning once. A missing
 * file reads as empty. Each read is given a moment, kNow, against which future dates are judged.
 */
#include "players/history.h"
#include "test_files.h"

#include <QRandomGenerator>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// 2025-03-04 16:20:05 UTC and the moment the tests read at, a week later.
constexpr qint64 kTuesday = 1741105205;
// kNow is a week after kTuesday, so 2025-03-12 16:20:05 lies one day in the future.
constexpr qint64 kNow = kTuesday + 7 * 86400;

WpisHistorii entry(qint64 czas, const char *cwiczenie, int poziom, int przed, int po, int wynik, int sekundy)
{
    // Fields follow the struct's order: time, id, seconds, level, sub-level before and after,
    // result. The optional is dereferenced without a check, so only valid ids may be passed.
    return {czas, *IdCwiczenia::zBajtow(cwiczenie), qint32(sekundy), qint8(poziom), qint8(przed), qint8(po),
            qint8(wynik)};
}

const std::vector<WpisHistorii> kThree = {
    entry(kTuesday, "07", 4, 3, 4, 0, 41),
    entry(kTuesday + 60, "07", 4, 4, 4, 2, 38),
    entry(kTuesday + 3600, "12", 0, 0, 0, 1, 125),
};

QByteArray historyText(const std::vector<WpisHistorii> &entries)
{
    QByteArray text = naglowekHistorii();
    for (const WpisHistorii &e : entries)
        text += wierszHistorii(e);
    return text;
}

// The messages the code under test sends to standard error.
QStringList warnings;
void collect(QtMsgType, const QMessageLogContext &, const QString &message)
{
    warnings.append(message);
}

} // namespace

TEST(History, AppendedResultsReadBackAsTheyWereWithTheDocumentedLines)
{
    QTemporaryDir dir;
    const QString folder = dir.path() + QStringLiteral("/");
    const QString file = plikHistorii(folder, QStringLiteral("004"));
    // The file name is the player id followed by _historia.csv; an id holding a path such as ../x
    // gives no path at all.
    EXPECT_EQ(file, folder + QStringLiteral("004_historia.csv"));
    for (const WpisHistorii &e : kThree)
        ASSERT_TRUE(dopiszDoHistorii(file, e, nullptr));

    // The header names the columns in written order, times are UTC with a Z, and lines end in a
    // bare LF.
    EXPECT_TRUE(readFile(file).startsWith("czas,cwiczenie,poziom,podpoziom_przed,podpoziom_po,wynik,sekundy\n"
                                          "2025-03-04T16:20:05Z,07,4,3,4,0,41\n"));
    const HistoriaGracza read = wczytajHistorie(file, kNow);
    EXPECT_EQ(read.wpisy, kThree);
    EXPECT_EQ(read.pominiete, 0);
    EXPECT_TRUE(plikHistorii(folder, QStringLiteral("../x")).isEmpty());
}

// The damages a history meets, each with the results still read and the
// lines passed over.
TEST(History, DamagedLinesArePassedOverAndCounted)
{
    const QByteArray whole = historyText(kThree);
    const QByteArray lastLine = wierszHistorii(kThree[2]);
    struct Case
    {
        const char *name;
        QByteArray text;
        std::vector<WpisHistorii> expected;
        int skipped;
    };
    // A cut line counts once as skipped, even when a later append closes it with ~ and a newline.
    // A damaged header also counts once, yet the rows are still read. Without a header, the
    // written column order is used, CRLF included. A later header is followed by column name, with
    // extra columns ignored. Rows come back sorted by time.
    const Case cases[] = {
        {"last line cut short", whole.chopped(3), {kThree[0], kThree[1]}, 1},
        {"a cut line closed by the next append",
         whole.chopped(3) + "~\n" + lastLine, kThree, 1},
        {"cut in the header, then closed", "czas,cwi~\n" + wierszHistorii(kThree[0]), {kThree[0]}, 1},
        {"no header at all, Windows line ends",
         wierszHistorii(kThree[0]).replace("\n", "\r\n") + wierszHistorii(kThree[1]), {kThree[0], kThree[1]}, 0},
        {"columns of a later version, in another order",
         "uwagi,sekundy,wynik,podpoziom_po,podpoziom_przed,poziom,cwiczenie,czas,urzadzenie\n"
         "nowa,41,0,4,3,4,07,2025-03-04T16:20:05Z,tablet\n",
         {kThree[0]}, 0},
        {"a date in the future and one before 2000",
         whole + "2025-03-12T16:20:05Z,07,4,3,4,0,41\n1999-12-31T23:59:59Z,07,4,3,4,0,41\n", kThree, 2},
        {"values out of range",
         whole + "2025-03-04T16:20:05Z,07,5,3,4,0,41\n2025-03-04T16:20:05Z,07,4,10,4,0,41\n"
                 "2025-03-04T16:20:05Z,07,4,3,4,3,41\n2025-03-04T16:20:05Z,07,4,3,4,0,-1\n"
                 "2025-02-29T16:20:05Z,07,4,3,4,0,41\n2025-03-04T16:20:05Z,0 7,4,3,4,0,41\n",
         kThree, 6},
        {"lines out of time order", historyText({kThree[2], kThree[0], kThree[1]}), kThree, 0},
    };
    // The out-of-range lines hold level 5, sub-level 10, result 3, seconds -1, 29 February of 2025
    // (a day that year lacks), and an id with a space.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const HistoriaGracza read = czytajHistorie(c.text, kNow);
        EXPECT_EQ(read.wpisy, c.expected);
        EXPECT_EQ(read.pominiete, c.skipped);
    }
}

TEST(History, GarbageIsReadWithoutHarmNeverRewrittenAndToldOnce)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("001_historia.csv"));
    // Ten MiB from a fixed seed with a newline every 97 bytes gives about 108,000 lines, hence
    // more than 100000 skipped.
    QByteArray garbage(10 * 1024 * 1024, Qt::Uninitialized);
    QRandomGenerator random(20);
    for (char &c : garbage)
        c = char(random.bounded(256));
    // Some lines of the garbage are lines: it is read line by line.
    for (qsizetype i = 0; i < garbage.size(); i += 97)
        garbage[i] = '\n';
    const QByteArray content = historyText(kThree) + garbage;
    writeFile(file, content);

    warnings.clear();
    const QtMessageHandler previous = qInstallMessageHandler(collect);
    const HistoriaGracza first = wczytajHistorie(file, kNow);
    // Two reads of the same file must together give exactly one warning.
    const HistoriaGracza second = wczytajHistorie(file, kNow);
    qInstallMessageHandler(previous);

    EXPECT_EQ(first.wpisy, kThree);
    EXPECT_GT(first.pominiete, 100000);
    EXPECT_EQ(second.pominiete, first.pominiete);
    EXPECT_EQ(readFile(file), content);
    ASSERT_EQ(warnings.size(), 1);
    EXPECT_EQ(warnings[0], file + QStringLiteral(": pominięte uszkodzone wiersze historii: %1").arg(first.pominiete));
}

TEST(History, MissingFileIsAnEmptyHistory)
{
    QTemporaryDir dir;
    const HistoriaGracza read = wczytajHistorie(dir.filePath(QStringLiteral("002_historia.csv")), kNow);
    EXPECT_TRUE(read.wpisy.empty());
    EXPECT_EQ(read.pominiete, 0);
}
