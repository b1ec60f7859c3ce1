/*
 * Tests the character cipher (SzyfrujTekst, OdszyfrujTekst, Zakoduj), the TZaszyfrowaneIni
 * container built on it, and SzyfrujOpcje, which enciphers a set of definition files. The cipher
 * tests cover round trips of random text drawn from the domain, a committed sample, refusals that
 * report the first bad character with its line and column, and decoding of arbitrary bytes. The
 * container tests write with WriteString and its kin, which stay in memory until Zaszyfruj saves.
 * They then read the file back in a new TZaszyfrowaneIni with Odszyfruj. Each fixture test gets
 * its own temporary folder through path().
 */
#include "platform/encrypted_ini.h"

#include "platform/cipher.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <random>

namespace {

// Nine capital and nine small letters, all inside the cipher's domain.
const QString kPolishLetters = QStringLiteral("ĄĆĘŁŃÓŚŹŻąćęłńóśźż");

QString printableAscii()
{
    QString text;
    // 0x21 to 0x7E gives 94 characters. Space (0x20) is left out here and added separately by
    // callers.
    for (char16_t c = 0x21; c <= 0x7E; ++c)
        text += QChar(c);
    return text;
}

// Every character the cipher takes: CR, LF, space, the Polish letters and
// the 94 printable ASCII characters.
QString domainCharacters()
{
    return QStringLiteral("\r\n ") + kPolishLetters + printableAscii();
}

QString randomText(std::mt19937 &random, const QString &characters, int maxLength)
{
    // Length runs from 0 to maxLength inclusive, so empty text is tested too. Callers pass a
    // non-empty character set, which keeps pick's range valid.
    std::uniform_int_distribution<int> length(0, maxLength);
    std::uniform_int_distribution<qsizetype> pick(0, characters.size() - 1);
    QString text;
    for (int n = length(random); n > 0; --n)
        text += characters[pick(random)];
    return text;
}

QByteArray readAll(const QString &path)
{
    QFile file(path);
    // A missing or unreadable file gives empty bytes, so the assertions report a mismatch instead
    // of an error.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeAll(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    // A failed fatal assertion returns only from this helper; the calling test goes on.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// The body of a well-formed enciphered file: bytes 0x01..0x7E, no line break.
void expectEncipheredBytes(const QByteArray &bytes)
{
    // Bytes from 0x80 up fail the first check where char is signed and the second where it is
    // unsigned.
    for (const char byte : bytes) {
        ASSERT_GE(byte, 0x01);
        ASSERT_LE(byte, 0x7E);
        ASSERT_NE(byte, '\r');
        ASSERT_NE(byte, '\n');
    }
}

// The plain text behind tests/platform/data/enciphered_sample.ini, made once
// with the program's tables: any change of a table changes the file.
QString samplePlainText()
{
    return QStringLiteral("[Wzorzec]\r\nznaki=") + printableAscii() + QStringLiteral("\r\nlitery=") + kPolishLetters
        + QStringLiteral("\r\nspacja=a b\r\n");
}

QString samplePath()
{
    // KORDELA_TEST_DATA must be a string literal, since it is joined to the file name by literal
    // concatenation.
    return QStringLiteral(KORDELA_TEST_DATA "/enciphered_sample.ini");
}

} // namespace

TEST(Cipher, RandomDomainTextsRoundTripAsBytesWithoutLineBreaks)
{
    // Fixed seed, so the 2000 texts are the same on every run.
    std::mt19937 random(20240917);
    const QString characters = domainCharacters();
    for (int i = 0; i < 2000; ++i) {
        const QString plain = randomText(random, characters, 300);
        const WynikSzyfrowania enciphered = SzyfrujTekst(plain);
        ASSERT_TRUE(enciphered) << i;
        // One enciphered byte per character, Polish letters included.
        ASSERT_EQ(enciphered.szyfr.size(), plain.size());
        expectEncipheredBytes(enciphered.szyfr);
        ASSERT_EQ(OdszyfrujTekst(enciphered.szyfr), plain) << i;
    }
}

TEST(Cipher, MatchesTheCommittedSample)
{
    const QByteArray sample = readAll(samplePath());
    ASSERT_TRUE(sample.endsWith("\r\n"));
    // The committed file is the enciphered text plus a closing CR LF. Decoding it whole works
    // because line breaks in the input are skipped.
    EXPECT_EQ(SzyfrujTekst(samplePlainText()).szyfr + "\r\n", sample);
    EXPECT_EQ(OdszyfrujTekst(sample), samplePlainText());
}

TEST(Cipher, SpacePassesThroughUnchanged)
{
    // Zakoduj returns the enciphered text as a string; here two spaces stay two spaces.
    EXPECT_EQ(SzyfrujTekst(u" ").szyfr, QByteArray(" "));
    EXPECT_EQ(OdszyfrujTekst(" "), QStringLiteral(" "));
    EXPECT_EQ(Zakoduj(QStringLiteral("  ")), QStringLiteral("  "));
}

TEST(Cipher, RefusesTheFirstCharacterOutsideTheDomainWithItsPlace)
{
    struct Case
    {
        QString text;
        char32_t code;
        qsizetype line;
        qsizetype column;
    };
    const Case cases[] = {
        {QStringLiteral("a\tb"), 0x09, 1, 2},
        {QStringLiteral("ab\r\ncé ü"), 0xE9, 2, 2},
        {QStringLiteral("x\r\ny\r\nzz\U0001F600"), 0x1F600, 3, 3},
        {QStringLiteral("k=\x1A"), 0x1A, 1, 3},
        {QStringLiteral("\x01"), 0x01, 1, 1}, // a letter code is not a plain character
        {QString(1, QChar(0)), 0x00, 1, 1},
        {QStringLiteral("a\u0328"), 0x0328, 1, 2}, // "ą" written with a combining mark
    };
    for (const Case &c : cases) {
        const WynikSzyfrowania result = SzyfrujTekst(c.text);
        ASSERT_FALSE(result) << c.text.toStdString();
        // A refused text yields no bytes at all, not the part before the bad character.
        EXPECT_TRUE(result.szyfr.isEmpty());
        EXPECT_EQ(result.blad->kod, c.code);
        EXPECT_EQ(result.blad->wiersz, c.line);
        EXPECT_EQ(result.blad->kolumna, c.column);
        // For refused text, Zakoduj returns the error description in place of the enciphered text.
        EXPECT_EQ(Zakoduj(c.text), result.blad->opis());
    }
    // A printable character is shown in Polish quotes before its code; a control character is
    // shown by its code only.
    EXPECT_EQ(SzyfrujTekst(u"é").blad->opis(), QStringLiteral("Znak spoza szyfru „é” (U+00E9) w wierszu 1, kolumnie 1."));
    EXPECT_EQ(SzyfrujTekst(u"\t").blad->opis(), QStringLiteral("Znak spoza szyfru U+0009 w wierszu 1, kolumnie 1."));
}

TEST(Cipher, DeciphersAnyBytesSkippingLineBreaksAndDroppingDamage)
{
    QByteArray everyByte;
    for (int byte = 0; byte < 256; ++byte)
        everyByte += char(byte);
    qsizetype dropped = 0;
    const QString plain = OdszyfrujTekst(everyByte, &dropped);
    // The space, the 94 alphabet characters and 20 control codes remain.
    EXPECT_EQ(plain.size(), 1 + 94 + 20);
    // 256 - 2 - 115 = 139: the two raw line-break bytes are skipped and are not counted as
    // dropped.
    EXPECT_EQ(dropped, 256 - 2 - plain.size());
    EXPECT_TRUE(SzyfrujTekst(plain)) << "what is deciphered enciphers again";
    // Input of line breaks only decodes to empty text and sets the count to 0 rather than adding
    // to the earlier 139.
    EXPECT_EQ(OdszyfrujTekst("\r\n\n", &dropped), QString());
    EXPECT_EQ(dropped, 0);
}

class EncryptedIni : public ::testing::Test
{
protected:
    // Paths inside the fixture's temporary folder, which is removed with the fixture.
    QString path(const QString &name) const { return m_dir.filePath(name); }

    QTemporaryDir m_dir;
};

TEST_F(EncryptedIni, RandomInisSurviveSavingAndLoadingInANewContainer)
{
    std::mt19937 random(7);
    const QString nameCharacters = QStringLiteral("abcXYZ019_-.") + kPolishLetters;
    const QString valueCharacters = QStringLiteral(" ") + kPolishLetters + printableAscii();
    const QString file = path(QStringLiteral("losowy.ini"));
    for (int round = 0; round < 20; ++round) {
        QStringList sections;
        TZaszyfrowaneIni written(file);
        for (int s = 0; s < 4; ++s) {
            // The "s" and "k" prefixes keep names non-empty, since randomText can return an empty
            // string.
            sections.append(u's' + randomText(random, nameCharacters, 8));
            for (int k = 0; k < 6; ++k) {
                written.WriteString(sections.last(), u'k' + randomText(random, nameCharacters, 8),
                                    randomText(random, valueCharacters, 40));
            }
        }
        ASSERT_TRUE(written.Zaszyfruj()) << written.OstatniBlad().toStdString();
        const QByteArray bytes = readAll(file);
        ASSERT_TRUE(bytes.endsWith("\r\n"));
        // chopped(2) removes the closing CR LF; the body before it must hold no line break.
        expectEncipheredBytes(bytes.chopped(2));

        TZaszyfrowaneIni read(file);
        ASSERT_TRUE(read.Odszyfruj());
        for (const QString &section : sections) {
            // The non-empty check stops two containers that both lack a section from passing by
            // comparing equal.
            EXPECT_FALSE(read.ReadSection(section).isEmpty());
            EXPECT_EQ(read.ReadSection(section), written.ReadSection(section));
            EXPECT_EQ(read.ReadSectionValues(section), written.ReadSectionValues(section));
        }
        // Saving what was loaded gives the same file: nothing was lost or reordered.
        ASSERT_TRUE(read.Zaszyfruj());
        EXPECT_EQ(readAll(file), bytes);
    }
}

TEST_F(EncryptedIni, WritesReachTheFileOnlyThroughZaszyfruj)
{
    const QString file = path(QStringLiteral("postep.ini"));
    TZaszyfrowaneIni first(file);
    // Odszyfruj of a missing file leaves the container empty, so the writes start from nothing.
    first.Odszyfruj();
    first.WriteInteger(QStringLiteral("Gracz"), QStringLiteral("07poziom"), 3);
    first.WriteString(QStringLiteral("Gracz"), QStringLiteral("nazwa"), QStringLiteral("Żółw"));
    first.WriteString(QStringLiteral("Gracz"), QStringLiteral("stary"), QStringLiteral("x"));
    // Section and key lookups ignore case, so this removes "stary" although it was written as
    // "Gracz"/"stary".
    first.DeleteKey(QStringLiteral("gracz"), QStringLiteral("STARY"));
    EXPECT_FALSE(QFile::exists(file));

    ASSERT_TRUE(first.Zaszyfruj());
    TZaszyfrowaneIni second(file);
    ASSERT_TRUE(second.Odszyfruj());
    // ReadInteger ignores case too. ReadSection gives the keys as first written, in write order,
    // without the deleted one.
    EXPECT_EQ(second.ReadInteger(QStringLiteral("gracz"), QStringLiteral("07POZIOM"), 0), 3);
    EXPECT_EQ(second.ReadString(QStringLiteral("Gracz"), QStringLiteral("nazwa"), {}), QStringLiteral("Żółw"));
    EXPECT_EQ(second.ReadSection(QStringLiteral("Gracz")), (QStringList{QStringLiteral("07poziom"), QStringLiteral("nazwa")}));
}

TEST_F(EncryptedIni, EmptyIniSavesAsALoneLineBreakAndLoadsEmpty)
{
    const QString file = path(QStringLiteral("pusty.ini"));
    TZaszyfrowaneIni empty(file);
    ASSERT_TRUE(empty.Zaszyfruj());
    EXPECT_EQ(readAll(file), QByteArray("\r\n"));

    TZaszyfrowaneIni loaded(file);
    ASSERT_TRUE(loaded.Odszyfruj());
    // An empty section name is looked up like any other; here it misses and the default is
    // returned.
    EXPECT_EQ(loaded.ReadString(QString(), QStringLiteral("k"), QStringLiteral("d")), QStringLiteral("d"));
    ASSERT_TRUE(loaded.Zaszyfruj());
    EXPECT_EQ(readAll(file), QByteArray("\r\n"));
}

TEST_F(EncryptedIni, MissingFileLoadsEmptyAndSavingCreatesItAndItsFolder)
{
    // Neither folder level exists yet; Zaszyfruj must create both.
    const QString file = path(QStringLiteral("PROFILES/nowy/profiles.ini"));
    TZaszyfrowaneIni ini(file);
    EXPECT_TRUE(ini.Odszyfruj());
    EXPECT_EQ(ini.ReadInteger(QStringLiteral("Gracze"), QStringLiteral("aktywny"), -1), -1);
    ini.WriteInteger(QStringLiteral("Gracze"), QStringLiteral("aktywny"), 1);
    ASSERT_TRUE(ini.Zaszyfruj()) << ini.OstatniBlad().toStdString();

    TZaszyfrowaneIni loaded(file);
    ASSERT_TRUE(loaded.Odszyfruj());
    EXPECT_EQ(loaded.ReadInteger(QStringLiteral("Gracze"), QStringLiteral("aktywny"), -1), 1);
}

TEST_F(EncryptedIni, FileSplitIntoSeveralLinesLoadsTheSame)
{
    // Insertions go from the highest offset down (40, 20, 3) so each offset still points into the
    // original bytes. They mix a CR LF, a lone LF and a doubled CR LF.
    QByteArray split = readAll(samplePath());
    split.insert(40, "\r\n");
    split.insert(20, "\n");
    split.insert(3, "\r\n\r\n");
    const QString file = path(QStringLiteral("podzielony.ini"));
    writeAll(file, split);

    TZaszyfrowaneIni whole(samplePath());
    TZaszyfrowaneIni parts(file);
    ASSERT_TRUE(whole.Odszyfruj());
    ASSERT_TRUE(parts.Odszyfruj());
    EXPECT_EQ(parts.ReadSectionValues(QStringLiteral("Wzorzec")), whole.ReadSectionValues(QStringLiteral("Wzorzec")));
    // Only whole is checked against known values, so parts matching whole shows the split file
    // decodes to the same sample.
    EXPECT_EQ(whole.ReadString(QStringLiteral("Wzorzec"), QStringLiteral("litery"), {}), kPolishLetters);
    EXPECT_EQ(whole.ReadString(QStringLiteral("Wzorzec"), QStringLiteral("spacja"), {}), QStringLiteral("a b"));
}

TEST_F(EncryptedIni, RefusedCharacterKeepsTheOldFile)
{
    const QString file = path(QStringLiteral("profil.ini"));
    TZaszyfrowaneIni ini(file);
    ini.WriteString(QStringLiteral("s"), QStringLiteral("k"), QStringLiteral("dobre"));
    ASSERT_TRUE(ini.Zaszyfruj());
    const QByteArray before = readAll(file);

    // é is outside the domain, so the next save must be refused.
    ini.WriteString(QStringLiteral("s"), QStringLiteral("k"), QStringLiteral("café"));
    EXPECT_FALSE(ini.Zaszyfruj());
    EXPECT_TRUE(ini.OstatniBlad().contains(file));
    EXPECT_TRUE(ini.OstatniBlad().contains(QStringLiteral("U+00E9")));
    EXPECT_EQ(readAll(file), before);

    // From a plain file, the line is counted in the source, blank lines included.
    const QString plain = path(QStringLiteral("01.ini"));
    writeAll(plain, "[s]\r\n\r\nk=a\tb\r\n");
    // ZaszyfrujZPliku enciphers a plain file into this container's file. On refusal, the file
    // keeps its earlier bytes.
    EXPECT_FALSE(ini.ZaszyfrujZPliku(plain));
    EXPECT_EQ(ini.OstatniBlad(), plain + QStringLiteral(": Znak spoza szyfru U+0009 w wierszu 3, kolumnie 4."));
    EXPECT_EQ(readAll(file), before);

    // A missing source also fails, names the file, and leaves the target as it was.
    EXPECT_FALSE(ini.ZaszyfrujZPliku(path(QStringLiteral("brak.ini"))));
    EXPECT_TRUE(ini.OstatniBlad().contains(QStringLiteral("brak.ini")));
    EXPECT_EQ(readAll(file), before);
}

TEST_F(EncryptedIni, DamagedFilesLoadWithoutFailing)
{
    QByteArray everyByte;
    for (int byte = 0; byte < 256; ++byte)
        everyByte += char(byte);
    const QByteArray sample = readAll(samplePath());
    // An empty file, every byte value, all NUL bytes, and the sample with its last 10 bytes cut.
    const QByteArray damaged[] = {QByteArray(), everyByte, QByteArray(1000, '\0'), sample.left(sample.size() - 10)};
    const QString file = path(QStringLiteral("zly.ini"));
    for (const QByteArray &bytes : damaged) {
        writeAll(file, bytes);
        TZaszyfrowaneIni ini(file);
        EXPECT_TRUE(ini.Odszyfruj());
        EXPECT_EQ(ini.ReadString(QStringLiteral("brak"), QStringLiteral("k"), QStringLiteral("d")), QStringLiteral("d"));
    }
    // What survives of a truncated file still reads.
    TZaszyfrowaneIni truncated(file);
    // The file still holds the last case, the truncated sample.
    truncated.Odszyfruj();
    // The last 10 bytes are the closing CR LF, the enciphered CR LF, "a b" and the last three
    // characters of "spacja=". Only that line is damaged, so znaki survives whole.
    EXPECT_EQ(truncated.ReadString(QStringLiteral("Wzorzec"), QStringLiteral("znaki"), {}), printableAscii());
}

TEST_F(EncryptedIni, OversizedFileIsNotReadAndLoadsEmpty)
{
    const QString file = path(QStringLiteral("duzy.ini"));
    QFile big(file);
    ASSERT_TRUE(big.open(QIODevice::WriteOnly));
    big.write(readAll(samplePath()));
    // Grows the file to one byte over kLargestIniFile; Odszyfruj must then report failure and load
    // nothing.
    ASSERT_TRUE(big.resize(kLargestIniFile + 1));
    big.close();

    TZaszyfrowaneIni ini(file);
    EXPECT_FALSE(ini.Odszyfruj());
    EXPECT_TRUE(ini.ReadSection(QStringLiteral("Wzorzec")).isEmpty());

    // Small in bytes, but every byte the code of a line break.
    writeAll(file, readAll(samplePath()) + QByteArray(kMostIniLines, SzyfrujTekst(u"\n").szyfr[0]));
    EXPECT_FALSE(ini.Odszyfruj());
    EXPECT_TRUE(ini.ReadSection(QStringLiteral("Wzorzec")).isEmpty());
}

TEST_F(EncryptedIni, SzyfrujOpcjeEnciphersEveryDefinitionBesideItsSourceAndListsTheMissing)
{
    ASSERT_TRUE(QDir(m_dir.path()).mkpath(QStringLiteral("mi")));
    writeAll(path(QStringLiteral("mi/01.ini")), "[Cwiczenie]\r\nnazwa=Pamięć\r\n");
    // Only two definitions exist under mi and none under ve; the second has a blank line.
    writeAll(path(QStringLiteral("mi/d19.ini")), "[Cwiczenie]\r\n\r\nnazwa=Dźwięki\r\n");

    QStringList errors;
    EXPECT_FALSE(SzyfrujOpcje(m_dir.path() + u'/', {QStringLiteral("mi"), QStringLiteral("ve")}, errors));
    // Each folder expects 38 definitions. 2 × 38 - 2 errors means every one is missing but the two
    // written, listed from mi/02.ini to ve/d19.ini.
    EXPECT_EQ(errors.size(), 2 * 38 - 2);
    EXPECT_TRUE(errors.first().contains(QStringLiteral("mi/02.ini")));
    EXPECT_TRUE(errors.last().contains(QStringLiteral("ve/d19.ini")));

    // Each enciphered copy sits beside its source, named with a leading underscore.
    TZaszyfrowaneIni first(path(QStringLiteral("mi/_01.ini")));
    TZaszyfrowaneIni last(path(QStringLiteral("mi/_d19.ini")));
    ASSERT_TRUE(first.Odszyfruj());
    ASSERT_TRUE(last.Odszyfruj());
    EXPECT_EQ(first.ReadString(QStringLiteral("Cwiczenie"), QStringLiteral("nazwa"), {}), QStringLiteral("Pamięć"));
    EXPECT_EQ(last.ReadString(QStringLiteral("Cwiczenie"), QStringLiteral("nazwa"), {}), QStringLiteral("Dźwięki"));
    // A missing definition leaves no enciphered copy.
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("mi/_02.ini"))));

    errors.clear();
    // With no folders, nothing can be missing, so the call succeeds.
    EXPECT_TRUE(SzyfrujOpcje(m_dir.path(), {}, errors));
    EXPECT_TRUE(errors.isEmpty());
}
