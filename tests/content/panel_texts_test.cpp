/*
 * Tests WczytajTekstyPanelu, which reads okrzyki.ini and panel.ini from a language folder into a
 * TTekstyPanelu. PanelTextsTest writes the files into a temporary "pl" folder and loads them. The
 * load returns false when a file is missing, yet still fills the members: exclamations and the
 * texts the program needs get built-in wording, and the rest stay empty. Numbered keys count from
 * 1 into lists indexed from 0, and letter case of names is ignored.
 */
#include "content/panel_texts.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <ostream>

namespace {

// The bytes of a literal as written, NUL bytes included.
template <qsizetype N>
QByteArray bytes(const char (&text)[N])
{
    // N counts the literal's terminating NUL, so N - 1 keeps every written byte. The length-taking
    // constructor also keeps embedded NULs, where one taking only a pointer would stop at the
    // first.
    return QByteArray(text, N - 1);
}

class PanelTextsTest : public ::testing::Test
{
protected:
    void write(const QString &name, const QByteArray &bytes)
    {
        // mkpath also recreates the temporary folder itself after a test has removed it
        // recursively.
        QDir(folder.path()).mkpath(QStringLiteral("pl"));
        QFile file(folderJezykow() + QStringLiteral("pl/") + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    QString folderJezykow() const { return folder.path() + QLatin1Char('/'); }
    bool load() { return WczytajTekstyPanelu(folderJezykow(), QStringLiteral("pl"), teksty); }

    QTemporaryDir folder;
    TTekstyPanelu teksty;
};

const QByteArray kPanel = "[Rozne]\n"
                          "NAZWY_POZIOMOW_0=Łatwy\n"
                          "NAZWY_POZIOMOW_4=Nauka\n"
                          "APLICATION_TITLE_2=Trzeci\n"
                          "TEKST_POWITALNY=<img src=\"@@@\">\n"
                          "[Komunikaty]\n"
                          "WYJSCIE_Z_PROGRAMU=Wyjść?\n"
                          "10_POZIOM_YEACH=Hurra\n";

TEST_F(PanelTextsTest, ReadsBothFilesIntoTheirMembers)
{
    write(QStringLiteral("okrzyki.ini"), "[Wygrana]\nwin01=Brawo!\nwin34=Ostatni\n[Neutralne]\nneut20=Hm\n");
    write(QStringLiteral("panel.ini"), kPanel);

    ASSERT_TRUE(load());
    EXPECT_EQ(teksty.okrzykiWygrana.first(), u"Brawo!");
    EXPECT_EQ(teksty.okrzykiWygrana.last(), u"Ostatni");
    EXPECT_EQ(teksty.okrzykiNeutralne.last(), u"Hm");
    EXPECT_EQ(teksty.NAZWY_POZIOMOW_[0], u"Łatwy");
    EXPECT_EQ(teksty.NAZWY_POZIOMOW_[4], u"Nauka");
    EXPECT_EQ(teksty.APLICATION_TITLE_[2], u"Trzeci");
    EXPECT_EQ(teksty.TEKST_POWITALNY, u"<img src=\"@@@\">");
    EXPECT_EQ(teksty.WYJSCIE_Z_PROGRAMU, u"Wyjść?");
    EXPECT_EQ(teksty._10_POZIOM_YEACH, u"Hurra");
    EXPECT_TRUE(teksty.POWODZENIA.isEmpty()) << "a missing panel key has no wording of its own";
    EXPECT_EQ(teksty.NAZWY_POZIOMOW_[1], u"Średni") << "except the few the program needs";
}

TEST_F(PanelTextsTest, MissingExclamationKeysTakeTheirDefaults)
{
    write(QStringLiteral("okrzyki.ini"), "[Przegrana]\nlost06=Szkoda\nlost08=Jeszcze raz\n");
    write(QStringLiteral("panel.ini"), kPanel);

    ASSERT_TRUE(load());
    // Missing keys do not shrink the lists: they keep 34, 20 and 20 entries, and lost06 lands at
    // index 5.
    ASSERT_EQ(teksty.okrzykiWygrana.size(), 34);
    ASSERT_EQ(teksty.okrzykiPrzegrana.size(), 20);
    ASSERT_EQ(teksty.okrzykiNeutralne.size(), 20);
    EXPECT_EQ(teksty.okrzykiPrzegrana[5], u"Szkoda");
    EXPECT_EQ(teksty.okrzykiPrzegrana[6], u"Źle!");
    EXPECT_EQ(teksty.okrzykiPrzegrana[7], u"Jeszcze raz");
    EXPECT_EQ(teksty.okrzykiWygrana[33], u"Super!");
    EXPECT_EQ(teksty.okrzykiNeutralne[0], u"Fajnie!");
}

// Each file is read on its own, and a damaged installation still gets the
// words of the questions that let a user go on or quit.
TEST_F(PanelTextsTest, MissingFilesLeaveTheOtherReadAndTheNeededTextsWorded)
{
    struct Case
    {
        bool exclamations;
        bool panel;
    };
    for (const Case c : {Case{false, true}, Case{true, false}, Case{false, false}}) {
        SCOPED_TRACE(testing::Message() << c.exclamations << c.panel);
        // This removes the temporary folder itself, and write() makes it again. teksty is not
        // reset between cases, so a default reappearing after a case that read the real text shows
        // each load overwrites the earlier values.
        QDir(folder.path()).removeRecursively();
        if (c.exclamations)
            write(QStringLiteral("okrzyki.ini"), "[Wygrana]\nwin01=Brawo!\n");
        if (c.panel)
            write(QStringLiteral("panel.ini"), kPanel);

        EXPECT_FALSE(load());
        EXPECT_EQ(teksty.okrzykiWygrana[0], c.exclamations ? u"Brawo!" : u"Super!");
        EXPECT_EQ(teksty.WYJSCIE_Z_PROGRAMU, c.panel ? u"Wyjść?" : u"Czy zakończyć program?");
        EXPECT_EQ(teksty.NAZWY_POZIOMOW_[0], u"Łatwy");
        EXPECT_EQ(teksty.NAZWY_POZIOMOW_[2], u"Trudny") << "a missing key of the panel file";
        EXPECT_FALSE(teksty.TAK.isEmpty());
        EXPECT_FALSE(teksty.NIE.isEmpty());
        EXPECT_EQ(teksty.TEKST_POWITALNY.isEmpty(), !c.panel) << "texts the program can do without stay empty";
        ASSERT_EQ(teksty.okrzykiWygrana.size(), 34);
    }
}

TEST_F(PanelTextsTest, SectionAndKeyNamesIgnoreLetterCase)
{
    write(QStringLiteral("okrzyki.ini"), "[WYGRANA]\nWIN02=Dwa\n");
    write(QStringLiteral("panel.ini"), "[komunikaty]\nwyjscie_z_programu=Koniec?\n");

    ASSERT_TRUE(load());
    EXPECT_EQ(teksty.okrzykiWygrana[1], u"Dwa");
    EXPECT_EQ(teksty.WYJSCIE_Z_PROGRAMU, u"Koniec?");
}

// Each row reads its own key into its own member.
TEST(PanelTextKeys, EveryKeyAndMemberOnce)
{
    const auto klucze = KluczeTekstowPanelu();
    for (size_t i = 0; i < klucze.size(); ++i) {
        for (size_t j = i + 1; j < klucze.size(); ++j) {
            EXPECT_NE(klucze[i].klucz, klucze[j].klucz);
            // Comparing each pair once catches both a key listed twice and two keys writing the
            // same member.
            EXPECT_NE(klucze[i].tekst, klucze[j].tekst) << klucze[i].klucz.toString().toStdString();
        }
    }
}

struct DamagedCase
{
    const char *name;
    QByteArray okrzyki;
    QByteArray panel;
    // The expected okrzykiPrzegrana[6], the entry read from lost07.
    const char16_t *seventhLoss;
    const char16_t *exitQuestion;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const DamagedCase &c, std::ostream *out)
{
    *out << c.name;
}

// What the exit question says when the file gives it no words.
constexpr const char16_t *kExitFallback = u"Czy zakończyć program?";

// Reuses the file writing and loading of PanelTextsTest, with one damaged pair of files per
// parameter.
class DamagedFilesTest : public PanelTextsTest, public ::testing::WithParamInterface<DamagedCase>
{
};

TEST_P(DamagedFilesTest, LoadsWhatItCanWithDefaults)
{
    write(QStringLiteral("okrzyki.ini"), GetParam().okrzyki);
    write(QStringLiteral("panel.ini"), GetParam().panel);

    // Both files exist, so the load succeeds however damaged their content is; each case checks
    // only which lines survived.
    EXPECT_TRUE(load());
    EXPECT_EQ(teksty.okrzykiPrzegrana[6], QStringView(GetParam().seventhLoss));
    // No case gives win01 readable text, so the first win keeps its default every time.
    EXPECT_EQ(teksty.okrzykiWygrana[0], u"Super!");
    EXPECT_EQ(teksty.WYJSCIE_Z_PROGRAMU, QStringView(GetParam().exitQuestion));
}

// A line without "=" or outside any section gives nothing, so lost07 keeps "Źle!". A NUL breaks
// only its own line: the broken win01 is skipped, but lost07 and the exit question after it are
// read. The last argument names each instance after its case, such as
// Cases/DamagedFilesTest.LoadsWhatItCanWithDefaults/Empty.
INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedFilesTest,
    ::testing::Values(
        DamagedCase{"Empty", "", "", u"Źle!", kExitFallback},
        DamagedCase{"LineWithoutEquals", "[Przegrana]\nlost07 Szkoda\nlost08=Dalej\n",
                    "[Komunikaty]\nWYJSCIE_Z_PROGRAMU\nUSUN_PROFIL_1=Usunąć\n", u"Źle!", kExitFallback},
        DamagedCase{"NulByteInAnotherLine", bytes("[Wygrana]\nwin\0" "01=X\n[Przegrana]\nlost07=Szkoda\n"),
                    bytes("[Komunikaty]\n\0\nWYJSCIE_Z_PROGRAMU=Wyjść?\n"), u"Szkoda", u"Wyjść?"},
        DamagedCase{"NoSectionHeaders", "lost07=Szkoda\n", "WYJSCIE_Z_PROGRAMU=Wyjść?\n", u"Źle!", kExitFallback},
        DamagedCase{"BinaryJunk", bytes("\xff\xfe\x00\x01[[=\r\r\n"), bytes("\0\0\0"),
                    u"Źle!", kExitFallback}),
    [](const ::testing::TestParamInfo<DamagedCase> &info) { return std::string(info.param.name); });

} // namespace
