/*
 * Runs the built program as a separate process, with its data folder pointed at a temporary
 * directory, and checks the command-line export of CSV files and PDF reports. Before each test the
 * fixture writes two player profiles and one history entry for each under that folder. run()
 * starts the program, waits for it, and returns the exit code with the trimmed standard error.
 * Output goes to a second temporary directory, so a test can check what was or was not written
 * there.
 */
#include "players/history.h"
#include "players/profiles.h"
#include "test_files.h"

#include <QDateTime>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The real program run as a teacher runs it, with a user data folder of
// its own holding two players and their histories.
class CommandLine : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(QDir().mkpath(profiles()));
        TGracze players;
        for (const QString &name : {QStringLiteral("Ola"), QStringLiteral("Jan")}) {
            // The returned id must be non-empty for the profile to count as added; the list is
            // read back from the folder before the next name is added.
            ASSERT_FALSE(DodajProfil(profiles(), players, name, 0).id.isEmpty());
            WczytajProfile(profiles(), players);
        }
        // One day back, so both entries lie in the past and within a week of now.
        const qint64 yesterday = QDateTime::currentSecsSinceEpoch() - 86400;
        ASSERT_TRUE(dopiszDoHistorii(plikHistorii(profiles(), QStringLiteral("000")),
                                     {yesterday, *IdCwiczenia::zBajtow("01"), 41, 4, 3, 4, 0}, nullptr));
        ASSERT_TRUE(dopiszDoHistorii(plikHistorii(profiles(), QStringLiteral("001")),
                                     {yesterday + 60, *IdCwiczenia::zBajtow("02"), 20, 0, 0, 0, 2}, nullptr));
    }

    // This path is relative to XDG_DATA_HOME, which run() sets to the same temporary folder, so it
    // is where the started program finds the profiles.
    QString profiles() const { return m_data.path() + QStringLiteral("/Kordela 2/mi/PROFILES/"); }
    QString out(const QString &name) const { return m_out.filePath(name); }

    // The exit code and what the program said on standard error.
    std::pair<int, QString> run(const QStringList &arguments)
    {
        QProcess program;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_DATA_HOME"), m_data.path());
        // Qt's own remark about a missing runtime folder is not ours to test.
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_data.path());
        // With no DISPLAY set, the commands run with no X display to open a window on.
        env.remove(QStringLiteral("DISPLAY"));
        program.setProcessEnvironment(env);
        program.start(QStringLiteral(KORDELA_PROGRAM), arguments);
        // A hung program is killed after 30 seconds and reaped; the pair with -1 then fails any
        // expectation and shows why.
        if (!program.waitForFinished(30'000)) {
            program.kill();
            program.waitForFinished(5'000);
            return {-1, QStringLiteral("did not finish")};
        }
        // Trimming drops the trailing line break, so an error compares as exactly one line.
        return {program.exitCode(), QString::fromLocal8Bit(program.readAllStandardError()).trimmed()};
    }

    QTemporaryDir m_data;
    QTemporaryDir m_out;
};

} // namespace

TEST_F(CommandLine, ExportsWithoutAWindow)
{
    EXPECT_EQ(run({QStringLiteral("--export-csv"), out(QStringLiteral("w.csv"))}), std::make_pair(0, QString()));
    const QList<QByteArray> lines = readFile(out(QStringLiteral("w.csv"))).split('\n');
    // Splitting "header\nJan…\nOla…\n" on line breaks gives four pieces, and the last one is
    // empty.
    ASSERT_EQ(lines.size(), 4) << "the header, two results and the end";
    // The header opens with the UTF-8 byte order mark before the first column name.
    EXPECT_TRUE(lines[0].startsWith("\xEF\xBB\xBFGracz,Data,"));
    EXPECT_TRUE(lines[1].startsWith("Jan,")) << "the players in alphabetical order";
    EXPECT_TRUE(lines[2].startsWith("Ola,"));

    EXPECT_EQ(run({QStringLiteral("--export-csv"), out(QStringLiteral("ola.csv")), QStringLiteral("--player"),
                   QStringLiteral("Ola")}).first, 0);
    // Filtered to one player, the file holds the header and her single result: two line breaks in
    // all.
    EXPECT_EQ(readFile(out(QStringLiteral("ola.csv"))).count('\n'), 2);

    // The whole class for all time, then one player for the last week; pdf[1] is the output path.
    for (const QStringList &pdf : {QStringList{QStringLiteral("--report-pdf"), out(QStringLiteral("klasa.pdf"))},
                                   QStringList{QStringLiteral("--report-pdf"), out(QStringLiteral("ola.pdf")),
                                               QStringLiteral("--player"), QStringLiteral("Ola"),
                                               QStringLiteral("--period"), QStringLiteral("week")}}) {
        EXPECT_EQ(run(pdf), std::make_pair(0, QString()));
        EXPECT_TRUE(readFile(pdf[1]).startsWith("%PDF-")) << pdf[1].toStdString();
    }
}

TEST_F(CommandLine, AnExportThatCannotBeDoneSaysWhyInOneLine)
{
    const QString missingFolder = out(QStringLiteral("nie/ma"));
    struct Case
    {
        QStringList arguments;
        QString error;
    };
    const Case cases[] = {
        {{QStringLiteral("--export-csv"), missingFolder + QStringLiteral("/w.csv")},
         QStringLiteral("kordela: Nie można zapisać pliku %1/w.csv: folder %1 nie istnieje.").arg(missingFolder)},
        {{QStringLiteral("--report-pdf"), out(QStringLiteral("r.pdf")), QStringLiteral("--player"),
          QStringLiteral("Nikt")},
         QStringLiteral("kordela: nie ma gracza „Nikt”.")},
        {{QStringLiteral("--export-csv")}, QStringLiteral("kordela: po --export-csv brak wartości.")},
        {{QStringLiteral("--report-pdf"), out(QStringLiteral("r.pdf")), QStringLiteral("--period"),
          QStringLiteral("rok")},
         QStringLiteral("kordela: nieznany okres „rok” (week, month lub all).")},
        {{QStringLiteral("--player"), QStringLiteral("Ola")},
         QStringLiteral("kordela: --player i --period tylko razem z --export-csv albo --report-pdf.")},
        {{m_out.path() + QStringLiteral("/brak"), QStringLiteral("--export-csv"), out(QStringLiteral("w.csv"))},
         QStringLiteral("kordela: w folderze %1/brak/ nie ma instalacji programu.").arg(m_out.path())},
    };
    // In the last case, a bare first argument is taken as the installation folder, and one that
    // does not exist is reported with a trailing slash.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.arguments.join(u' ').toStdString());
        EXPECT_EQ(run(c.arguments), std::make_pair(1, c.error));
    }
    // Hidden files are listed too, so a partly written temporary file would show; only files are
    // checked, not folders.
    EXPECT_TRUE(QDir(m_out.path()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot).isEmpty())
        << "no file, whole or partial, is left";
}
