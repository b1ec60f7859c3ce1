/*
 * Builds the player and class reports as PDF bytes from the fixture class and checks them with the
 * poppler command-line tools: pdfinfo for the page count and pdftotext for the laid-out text. Each
 * expected phrase is written with single spaces, to match the text after runs of spaces and tabs
 * are collapsed.
 */
#include "teacher/report_pdf.h"

#include "class_fixture.h"
#include "test_files.h"

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Runs a poppler tool on the PDF and returns what it printed.
QString popplerOutput(const QString &tool, const QByteArray &pdf, const QStringList &arguments = {})
{
    const QString program = QStandardPaths::findExecutable(tool);
    // A missing tool fails the test but does not stop it; with an empty program name the process
    // never finishes, so an empty string comes back.
    EXPECT_FALSE(program.isEmpty()) << tool.toStdString() << " is missing: install poppler-utils (.ci/deps)";
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("report.pdf"));
    writeFile(file, pdf);
    QProcess run;
    // The text goes to standard output when the tool is given "-" after the file.
    QStringList all = arguments;
    // For example, {"-layout", "-"} becomes "-layout", then the file, then "-".
    const bool toOutput = all.removeAll(QStringLiteral("-")) > 0;
    all << file;
    if (toOutput)
        all << QStringLiteral("-");
    run.start(program, all);
    if (!run.waitForFinished(20'000))
        return {};
    return QString::fromUtf8(run.readAllStandardOutput());
}

int pages(const QByteArray &pdf)
{
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(popplerOutput(QStringLiteral("pdfinfo"), pdf));
    // Returns -1 when pdfinfo printed no page count, so the page check fails rather than passing
    // on zero.
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

// The text with its lines' spacing evened out, as pdftotext lays it out.
QString text(const QByteArray &pdf)
{
    return popplerOutput(QStringLiteral("pdftotext"), pdf, {QStringLiteral("-layout"), QStringLiteral("-")})
        .replace(QRegularExpression(QStringLiteral("[ \\t]+")), QStringLiteral(" "));
}

} // namespace

TEST(ReportPdf, APlayersReportHasTheOverviewSummariesAndCharts)
{
    const CentralEuropeanTime zone;
    // Player index 0 of the fixture is the one named in the heading, Ola, and the whole history is
    // reported.
    const QByteArray pdf = raportGraczaPdf(fixtureClass(), 0, OkresHistorii::Wszystko, kNow);
    ASSERT_TRUE(pdf.startsWith("%PDF"));
    EXPECT_EQ(pages(pdf), 1) << "the overview and two charts fit one page";
    const QString t = text(pdf);
    for (const char *expected : {"Postępy: Ola", "Okres: cała historia · sporządzono 11.03.2025",
                                 "7. Światła 3 67 % 4 09.03.2025", "1. Pary 2 50 % – 10.03.2025",
                                 "7. Światła – Podpoziom 2 → 4 w 5 tygodni", "Wykresy najczęściej ćwiczonych"})
        EXPECT_TRUE(t.contains(QString::fromUtf8(expected))) << expected << "\n" << t.toStdString();
}

TEST(ReportPdf, TheClassReportHasTheClassThenAPagePerPlayer)
{
    const CentralEuropeanTime zone;
    const QByteArray pdf = raportKlasyPdf(fixtureClass(), OkresHistorii::Tydzien, kNow);
    // A class page followed by one page for each of the fixture's two players.
    EXPECT_EQ(pages(pdf), 3);
    const QString t = text(pdf);
    for (const char *expected : {"Postępy klasy", "Okres: ostatni tydzień (04.03.2025 – 11.03.2025)",
                                 "graczy: 2", "7. Światła 4 50 % 4 11.03.2025", "12. Słowa 0 – 2 –", "Jan 2 50 %",
                                 "Ola 3 67 %"})
        EXPECT_TRUE(t.contains(QString::fromUtf8(expected))) << expected << "\n" << t.toStdString();
}
