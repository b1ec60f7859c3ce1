/*
 * Tests the CSV exports of results and of the class overview byte for byte. LibreOffice then
 * converts the results file to a flat spreadsheet to show how an import would type each cell, and
 * a further check makes sure a failed export leaves no file. spreadsheetCells reads that flat XML
 * back into rows of "type:value" strings for the comparison.
 */
#include "class_fixture.h"
#include "full_file_system.h"
#include "players/history_export.h"
#include "test_files.h"

#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// The cells of a flat spreadsheet file, row by row, each as "type:value":
// numbers, dates and times by their stored value, texts by their text.
QList<QStringList> spreadsheetCells(const QByteArray &flatXml)
{
    QList<QStringList> rows;
    QXmlStreamReader xml(flatXml);
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        // Each table-row start opens a new row; cells met before any row are passed over.
        if (xml.name() == u"table-row") {
            rows.append(QStringList());
            continue;
        }
        if (xml.name() != u"table-cell" || rows.isEmpty())
            continue;
        const QXmlStreamAttributes a = xml.attributes();
        const QString type = a.value(QStringLiteral("office:value-type")).toString();
        QString cell;
        if (type == u"string") {
            // A string cell keeps its text in a child element, so the reader steps into it and
            // takes all its text.
            xml.readNextStartElement();
            cell = type + u':' + xml.readElementText(QXmlStreamReader::IncludeChildElements);
        } else if (!type.isEmpty()) {
            // Numbers keep their value in office:value, and other types in office:<type>-value,
            // such as office:date-value.
            const QString valueName = type == u"float" ? QStringLiteral("office:value")
                                                       : QStringLiteral("office:") + type + QStringLiteral("-value");
            cell = type + u':' + a.value(valueName).toString();
        }
        // Equal neighbours are stored once with a count; the row's empty tail too.
        const int repeated = std::max(1, a.value(QStringLiteral("table:number-columns-repeated")).toInt());
        // A repeat count of 100 or more adds no cells at all, so a row is only as long as its
        // written cells.
        for (int i = 0; i < repeated && repeated < 100; ++i)
            rows.last().append(cell);
    }
    return rows;
}

} // namespace

TEST(HistoryExport, ResultsAndOverviewAsCsv)
{
    const CentralEuropeanTime zone;
    const Klasa klasa = fixtureClass();
    // Rows from a week before kNow: the UTF-8 mark comes first, lines end in CRLF, exercises show
    // their number without the leading zero (07 as 7), and sub-levels are empty at the easy level.
    EXPECT_EQ(csvWynikow(klasa, kNow - 7 * kDay),
              QByteArray("\xEF\xBB\xBF"
                         "Gracz,Data,Godzina,Nr,Ćwiczenie,Poziom,Podpoziom przed,Podpoziom po,Wynik,Czas gry (s)\r\n"
                         "Ola,2025-03-08,13:00:00,7,Światła,Nauka,3,3,przegrana,30\r\n"
                         "Ola,2025-03-09,13:00:00,7,Światła,Nauka,3,4,wygrana,30\r\n"
                         "Ola,2025-03-10,13:00:00,1,Pary,Łatwy,,,wygrana,30\r\n"
                         "Jan,2025-03-10,13:00:00,7,Światła,Nauka,5,5,prawie dobrze,30\r\n"
                         "Jan,2025-03-11,12:00:00,7,Światła,Nauka,5,5,wygrana,30\r\n"));
    // Player index 1 alone: Jan's two rows and the header make three line ends.
    EXPECT_EQ(csvWynikow(klasa, 0, 1).count("\r\n"), 3) << "Jan alone, with the header";

    const PrzegladKlasy week = zbudujPrzeglad(klasa, kNow - 7 * kDay);
    // Ola has no Słowa row, having neither games nor a sub-level there. Jan's row with sub-level 2
    // stays, with its percent and date empty, and the class rows follow the players.
    EXPECT_EQ(csvPrzegladu(klasa, week),
              QByteArray("\xEF\xBB\xBF"
                         "Gracz,Nr,Ćwiczenie,Gry,Wygrane,Wygrane (%),Podpoziom,Ostatnio grane\r\n"
                         "Ola,1,Pary,1,1,100,,2025-03-10\r\n"
                         "Ola,7,Światła,2,1,50,4,2025-03-09\r\n"
                         "Jan,7,Światła,2,1,50,5,2025-03-11\r\n"
                         "Jan,12,Słowa,0,0,,2,\r\n"
                         "Cała klasa,1,Pary,1,1,100,,2025-03-10\r\n"
                         "Cała klasa,7,Światła,4,2,50,4,2025-03-11\r\n"
                         "Cała klasa,12,Słowa,0,0,,2,\r\n"));
}

// The spreadsheet opens the file as its import dialog offers it for a file
// with the UTF-8 mark (comma, quotes, UTF-8): the Polish letters, a quoted
// name, dates as dates, times as times, numbers as numbers.
TEST(HistoryExport, OpensInTheSpreadsheet)
{
    const QString office = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    ASSERT_FALSE(office.isEmpty()) << "soffice is missing: install libreoffice-calc-nogui (.ci/deps)";
    const CentralEuropeanTime zone;
    Klasa klasa = fixtureClass();
    klasa.cwiczenia[1].nazwa = QStringLiteral("Światła, \"nocne\"");
    QTemporaryDir dir;
    const QString csv = dir.filePath(QStringLiteral("wyniki.csv"));
    writeFile(csv, csvWynikow(klasa, kNow - 7 * kDay));

    QProcess convert;
    convert.setProcessChannelMode(QProcess::MergedChannels);
    // A profile inside the temporary folder keeps the run apart from any user profile. The filter
    // options give the separator 44 and quote 34 as character codes and the character set as 76.
    convert.start(office, {QStringLiteral("-env:UserInstallation=file://") + dir.filePath(QStringLiteral("profile")),
                           QStringLiteral("--headless"), QStringLiteral("--infilter=CSV:44,34,76,1"), QStringLiteral("--convert-to"), QStringLiteral("fods"),
                           QStringLiteral("--outdir"), dir.path(), csv});
    // The conversion gets up to 100 seconds; its merged output is printed when rows are missing.
    ASSERT_TRUE(convert.waitForFinished(100'000)) << "the spreadsheet did not finish in time";
    const QList<QStringList> rows = spreadsheetCells(readFile(dir.filePath(QStringLiteral("wyniki.fods"))));
    ASSERT_GE(rows.size(), 6) << convert.readAll().toStdString();
    EXPECT_EQ(rows[0].mid(0, 5), (QStringList{QStringLiteral("string:Gracz"), QStringLiteral("string:Data"),
                                              QStringLiteral("string:Godzina"), QStringLiteral("string:Nr"),
                                              QStringLiteral("string:Ćwiczenie")}));
    // The name with a comma and quotes comes back as one text cell, with the date and time typed
    // as such and the numbers as floats.
    EXPECT_EQ(rows[1], (QStringList{QStringLiteral("string:Ola"), QStringLiteral("date:2025-03-08"),
                                    QStringLiteral("time:PT13H00M00S"), QStringLiteral("float:7"),
                                    QStringLiteral("string:Światła, \"nocne\""), QStringLiteral("string:Nauka"),
                                    QStringLiteral("float:3"), QStringLiteral("float:3"),
                                    QStringLiteral("string:przegrana"), QStringLiteral("float:30")}))
        << rows[1].join(u'|').toStdString();
    // Row 3 is Ola's Pary result at the easy level, and column 6 holds the sub-level before.
    EXPECT_EQ(rows[3][6], QString()) << "no sub-level at the easy level";
}

// An export that cannot be written leaves nothing behind and says why.
TEST(HistoryExport, AnExportThatCannotBeWrittenLeavesNoFile)
{
    const QByteArray csv = csvWynikow(fixtureClass(), 0);
    {
        QTemporaryDir dir;
        // Two folders are missing. The export must not create them, and the message names the
        // file's own folder.
        const QString file = dir.filePath(QStringLiteral("nie/ma/wyniki.csv"));
        QString error;
        EXPECT_FALSE(zapiszEksport(file, csv, error));
        EXPECT_EQ(error, QStringLiteral("Nie można zapisać pliku %1: folder %2 nie istnieje.")
                             .arg(file, dir.filePath(QStringLiteral("nie/ma"))));
        EXPECT_FALSE(QDir(dir.filePath(QStringLiteral("nie"))).exists());
    }
    FullFileSystem fs;
    fs.fill(0);
    const QString file = fs.path() + QStringLiteral("/wyniki.csv");
    QString error;
    // Fifty copies of the export go to the filled file system, so the write fails. After release,
    // only the filler may remain: no export and no temporary file.
    EXPECT_FALSE(zapiszEksport(file, csv.repeated(50), error));
    fs.release();
    EXPECT_FALSE(QFile::exists(file));
    QStringList left = QDir(fs.path()).entryList(QDir::Files | QDir::Hidden);
    left.removeAll(QStringLiteral("filler"));
    EXPECT_TRUE(left.isEmpty()) << left.join(u' ').toStdString();
    EXPECT_TRUE(error.startsWith(QStringLiteral("Nie można zapisać pliku ") + file)) << error.toStdString();
}
