/*
 * Tests IniFile, the plain INI reader and writer. It covers parsing bytes, case-blind lookups with
 * defaults, duplicates, order kept on writing, encodings, line ends, damaged input, saving, and
 * the size and line limits that make a file unreadable. fromText builds an IniFile in memory
 * through parse. The disk tests construct from a path, which reads the file at once, and write
 * back with save.
 */
#include "platform/ini_file.h"
#include "test_files.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

IniFile fromText(const QByteArray &text)
{
    IniFile ini;
    ini.parse(text);
    return ini;
}

} // namespace

TEST(IniFile, ReadsWithDefaultsAndWithoutRegardToCase)
{
    // Spaces around keys and values are trimmed. "4x" is not an integer, so the default 7 is
    // returned, while 42 reads as true.
    const IniFile ini = fromText("[Rozne]\r\n  TAK =  Tak  \r\nliczba=42\r\nzle=4x\r\n");
    EXPECT_EQ(ini.readString(QStringLiteral("rozne"), QStringLiteral("tak"), {}), QStringLiteral("Tak"));
    EXPECT_EQ(ini.readString(QStringLiteral("Rozne"), QStringLiteral("brak"), QStringLiteral("d")), QStringLiteral("d"));
    EXPECT_EQ(ini.readString(QStringLiteral("Brak"), QStringLiteral("TAK"), QStringLiteral("d")), QStringLiteral("d"));
    EXPECT_EQ(ini.readInteger(QStringLiteral("ROZNE"), QStringLiteral("LICZBA"), 0), 42);
    EXPECT_EQ(ini.readInteger(QStringLiteral("Rozne"), QStringLiteral("zle"), 7), 7);
    EXPECT_TRUE(ini.readBool(QStringLiteral("Rozne"), QStringLiteral("liczba"), false));
}

TEST(IniFile, FirstOfDuplicateSectionsAndKeysWins)
{
    // The second k in [a] and the whole later [A] block are ignored, so n=4 is not found and
    // sections() lists a and b once each.
    const IniFile ini = fromText("[a]\nk=1\nk=2\n[b]\nx=1\n[A]\nk=3\nn=4\n");
    EXPECT_EQ(ini.readString(QStringLiteral("a"), QStringLiteral("k"), {}), QStringLiteral("1"));
    EXPECT_EQ(ini.readString(QStringLiteral("a"), QStringLiteral("n"), QStringLiteral("-")), QStringLiteral("-"));
    EXPECT_EQ(ini.sections(), (QStringList{QStringLiteral("a"), QStringLiteral("b")}));
}

TEST(IniFile, KeepsFileOrderAndAppendsNewKeysAtTheEndOfTheirSection)
{
    IniFile ini = fromText("; note\n[s]\nb=2\na=1\n\n[t]\nz=9\n");
    ini.writeString(QStringLiteral("S"), QStringLiteral("c"), QStringLiteral("3"));
    ini.writeString(QStringLiteral("s"), QStringLiteral("B"), QStringLiteral("20"));
    ini.writeString(QStringLiteral("u"), QStringLiteral("k"), QStringLiteral("v"));
    EXPECT_EQ(ini.sectionKeys(QStringLiteral("s")), (QStringList{QStringLiteral("b"), QStringLiteral("a"), QStringLiteral("c")}));
    EXPECT_EQ(ini.sectionValues(QStringLiteral("s")),
              (QStringList{QStringLiteral("b=20"), QStringLiteral("a=1"), QStringLiteral("c=3")}));
    // The comment and blank line survive. A write to an existing key changes it in place, under
    // its first spelling "b". A new key goes to the end of its section, before the blank line, and
    // a new section goes at the end. Every line ends in CR LF.
    EXPECT_EQ(ini.toBytes(), QByteArray("; note\r\n[s]\r\nb=20\r\na=1\r\nc=3\r\n\r\n[t]\r\nz=9\r\n[u]\r\nk=v\r\n"));
}

TEST(IniFile, NewFileWritesItsFirstSectionHeader)
{
    IniFile ini;
    // With no sections yet, the write also creates the header.
    ini.writeString(QStringLiteral("s"), QStringLiteral("k"), QStringLiteral("v"));
    EXPECT_EQ(ini.toBytes(), QByteArray("[s]\r\nk=v\r\n"));
}

TEST(IniFile, DeletesKeys)
{
    IniFile ini = fromText("[s]\nA=1\nb=2\n");
    ini.deleteKey(QStringLiteral("S"), QStringLiteral("a"));
    // Deleting from a missing section does nothing.
    ini.deleteKey(QStringLiteral("nope"), QStringLiteral("b"));
    EXPECT_FALSE(ini.keyExists(QStringLiteral("s"), QStringLiteral("a")));
    EXPECT_EQ(ini.sectionKeys(QStringLiteral("s")), QStringList{QStringLiteral("b")});
}

TEST(IniFile, ReadsUtf8AndFallsBackToWindows1250)
{
    struct Case { const char *name; QByteArray bytes; };
    // Valid UTF-8, with or without a BOM, is read as UTF-8; other bytes are read as Windows-1250.
    const Case cases[] = {
        {"utf-8", QByteArray("[s]\nk=Źle\xC5\x82\n").replace("Źle", "\xC5\xB9le")},
        {"utf-8 with BOM", QByteArray("\xEF\xBB\xBF[s]\nk=\xC5\xB9le\xC5\x82\n")},
        {"windows-1250", QByteArray("[s]\r\nk=\x8F" "le\xB3\r\n")},
    };
    for (const Case &c : cases) {
        const IniFile ini = fromText(c.bytes);
        EXPECT_EQ(ini.readString(QStringLiteral("s"), QStringLiteral("k"), {}), QStringLiteral("Źleł")) << c.name;
    }
}

TEST(IniFile, EveryKindOfLineEndEndsALine)
{
    const QByteArray ends[] = {"\r\n", "\n", "\r"};
    for (const QByteArray &end : ends) {
        // Two line ends in a row make a blank line, which toBytes keeps; the last line has no end
        // and still counts.
        const IniFile ini = fromText("[s]" + end + "a=1" + end + "b=2" + end + end + "c=3");
        EXPECT_EQ(ini.sectionValues(QStringLiteral("s")),
                  (QStringList{QStringLiteral("a=1"), QStringLiteral("b=2"), QStringLiteral("c=3")}))
            << end.toStdString();
        // Whatever the input used, the output uses CR LF.
        EXPECT_EQ(ini.toBytes(), QByteArray("[s]\r\na=1\r\nb=2\r\n\r\nc=3\r\n"));
    }
}

TEST(IniFile, DamagedInputNeitherCrashesNorHangs)
{
    QByteArray longLine(10 * 1024 * 1024, 'x');
    // A line without "=", one with an empty key, a NUL inside a value, a bare "[" and a 10 MiB
    // line. Only k and last are kept. The bare "[" does not open a section, since last is still
    // found under s. The NUL stays in k's value: a, NUL, b.
    const QByteArray damaged = QByteArray("[s]\nno equals sign\n=no key\nk=a") + QByteArray(1, '\0') + "b\n[\n"
                               + longLine + "\nlast=1\n";
    const IniFile ini = fromText(damaged);
    EXPECT_EQ(ini.readString(QStringLiteral("s"), QStringLiteral("k"), {}).size(), 3);
    EXPECT_EQ(ini.readString(QStringLiteral("s"), QStringLiteral("last"), {}), QStringLiteral("1"));
    EXPECT_EQ(ini.sectionKeys(QStringLiteral("s")), (QStringList{QStringLiteral("k"), QStringLiteral("last")}));
}

TEST(IniFile, MissingFileIsEmptyAndSaveRoundTripsAtomically)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("sub/folder/a.ini"));
    IniFile ini(path);
    EXPECT_TRUE(ini.sections().isEmpty());
    ini.writeInteger(QStringLiteral("s"), QStringLiteral("n"), 5);
    ini.writeString(QStringLiteral("s"), QStringLiteral("t"), QStringLiteral("zażółć\ngęślą"));
    // The newline in the value reads back as a space.
    ASSERT_TRUE(ini.save());

    const IniFile again(path);
    EXPECT_EQ(again.readInteger(QStringLiteral("s"), QStringLiteral("n"), 0), 5);
    EXPECT_EQ(again.readString(QStringLiteral("s"), QStringLiteral("t"), {}), QStringLiteral("zażółć gęślą"));
    // Only a.ini is in the folder, so the save leaves no temporary file behind.
    EXPECT_EQ(QDir(dir.filePath(QStringLiteral("sub/folder"))).entryList(QDir::Files), QStringList{QStringLiteral("a.ini")});
}

// A file far larger than any of ours, in bytes or in lines, reads as
// missing, quickly, and is never replaced by what was read of it; one at
// the limits is read.
TEST(IniFile, OversizedFileIsNotReadAndNeverOverwritten)
{
    const QByteArray start = "[USTAW]\r\nnrProfesora=2\r\n";
    struct Case
    {
        const char *name;
        qint64 size;       // made sparse past the start: no time, no disk
        QByteArray filler; // or written out after the start
        bool read;
    };
    // kLargestIniFile bytes are read; one more are not. The blank-line cases add kMostIniLines
    // lines to the two of start and go over. kMostIniLines - 2 CR LF pairs bring the total to
    // exactly kMostIniLines, so lone CRs and LFs count as line ends like CR LF.
    const Case cases[] = {
        {"one byte over the size", kLargestIniFile + 1, {}, false},
        {"at the size", kLargestIniFile, {}, true},
        {"blank lines over the count", 0, QByteArray(kMostIniLines, '\n'), false},
        {"lone CRs over the count", 0, QByteArray(kMostIniLines, '\r'), false},
        {"CR LF lines at the count", 0, QByteArray("\r\n").repeated(kMostIniLines - 2), true},
    };
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("fla.set"));
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(start + c.filler);
        if (c.size > 0) {
            ASSERT_TRUE(file.resize(c.size));
        }
        file.close();
        const QByteArray before = readFile(path);

        IniFile ini(path);
        EXPECT_EQ(ini.fileUnreadable(), !c.read);
        EXPECT_EQ(ini.readInteger(QStringLiteral("USTAW"), QStringLiteral("nrProfesora"), 0), c.read ? 2 : 0);
        if (c.read)
            continue;
        // The write is accepted in memory, but save refuses it so the unread contents are not
        // replaced.
        ini.writeInteger(QStringLiteral("USTAW"), QStringLiteral("nrProfesora"), 3);
        EXPECT_FALSE(ini.save());
        EXPECT_TRUE(ini.lastError().contains(path)) << ini.lastError().toStdString();
        EXPECT_EQ(readFile(path), before);
    }
}

TEST(IniFile, SaveReportsAFolderThatCannotBeMade)
{
    QTemporaryDir dir;
    // A plain file where a folder is needed, so the save cannot make the folder and must name that
    // path.
    QFile blocker(dir.filePath(QStringLiteral("file")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    IniFile ini(dir.filePath(QStringLiteral("file/a.ini")));
    ini.writeString(QStringLiteral("s"), QStringLiteral("k"), QStringLiteral("v"));
    EXPECT_FALSE(ini.save());
    EXPECT_TRUE(ini.lastError().contains(dir.filePath(QStringLiteral("file")))) << ini.lastError().toStdString();
}
