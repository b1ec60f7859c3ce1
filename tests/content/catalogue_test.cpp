/*
 * Tests the exercise catalogue against a temporary installation. Definitions are written as plain
 * ini text and enciphered into the paths plikDefinicji gives for the standard or simplified
 * variant, while language files are written plain. Each test then loads ids, names and definitions
 * in turn and checks the exercises that result. A last test loads the sample installation in both
 * modes. Qt warnings are gathered by a message handler installed only around the calls whose
 * warnings a test inspects.
 */
#include "content/catalogue.h"
#include "fake_dialog_port.h"
#include "platform/encrypted_ini.h"
#include "test_files.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Filled by collectWarning only while it is the installed handler; cleared by the test before each
// load it inspects.
QStringList g_warnings;
void collectWarning(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type == QtWarningMsg)
        g_warnings.append(message);
}

// An installation folder with enciphered definitions and language files.
class Catalogue : public ::testing::Test
{
protected:
    QString edition() const { return dir.filePath(QStringLiteral("EXERCISES/mi/")); }
    QString language() const { return dir.filePath(QStringLiteral("LANG/pl/mi/")); }

    // The plain text goes to a scratch file first because the enciphering reads from a file; a
    // failure there reports the ini's last error.
    void writeDefinition(int number, bool simplified, const QByteArray &plain)
    {
        const QString source = dir.filePath(QStringLiteral("plain.ini"));
        writeFile(source, plain);
        TZaszyfrowaneIni ini(plikDefinicji(edition(), number, simplified));
        ASSERT_TRUE(ini.ZaszyfrujZPliku(source)) << ini.OstatniBlad().toStdString();
    }
    void writeLanguage(int number, const QByteArray &text) { writeFile(plikJezykowy(language(), number), text); }

    QTemporaryDir dir;
    // One entry per exercise number, in order: index 0 is exercise 1, index 2 is exercise 3.
    std::vector<TCwiczenie> exercises = UtworzCwiczenia(UtworzNumeryCwiczen());
    FakeDialogPort dialogs;
};

// Two options, in sections Opcja00 and Opcja01; probyUpTN03 fills slot 3 of probyUpTN, and
// opcja01valuesTN05 holds "x|0", which the test expects back unchanged.
const QByteArray kDefinition = "[Ogolne]\nid=cyfry\nileOpcji=2\npoziom_def=4\nTypSC=4\nprobyUpTN03=5\n"
                               "[Opcja00]\nopcja00id=ile\nopcja00key=ileCyfr\nopcja00typ=13\nopcja00min=1\n"
                               "opcja00max=100\nopcja00skok=9\nopcja00valuesTN00=0\nopcja00valuesTN09=50\n"
                               "[Opcja01]\nopcja01key=czas\nopcja01typ=16\nopcja01min=1\nopcja01max=100\n"
                               "opcja01skok=9\nopcja01valuesTN00=10|0\nopcja01valuesTN05=x|0\n";

} // namespace

TEST_F(Catalogue, DefinitionsFollowThePlayersMode)
{
    writeDefinition(1, false, "[Ogolne]\nid=standard\nileOpcji=0\n");
    writeDefinition(1, true, "[Ogolne]\nid=uproszczone\nileOpcji=0\npoziomLatwy=2\n");
    struct Case { const char *mode; int poziomLatwy; };
    // Mode "1" reads the simplified file, while "0" and "-1" read the standard one; ending on "0"
    // again shows that the simplified value does not linger after switching back.
    for (const Case c : {Case{"0", 0}, Case{"-1", 0}, Case{"1", 2}, Case{"0", 0}}) {
        WczytajDefinicjeCwiczen(edition(), QString::fromLatin1(c.mode), exercises, dialogs, QStringLiteral("..."));
        EXPECT_EQ(exercises[0].poziomLatwy, c.poziomLatwy) << c.mode;
    }
}

TEST_F(Catalogue, ReadsOptionsWithScaledLearningValues)
{
    writeDefinition(1, false, kDefinition);
    WczytajDefinicjeCwiczen(edition(), QStringLiteral("0"), exercises, dialogs, QStringLiteral("..."));
    const TCwiczenie &cw = exercises[0];
    EXPECT_EQ(cw.poziom_def, 4);
    EXPECT_EQ(cw.TypSC, 4);
    EXPECT_EQ(cw.poziomSredni, 3) << "default";
    EXPECT_EQ(cw.probyUpTN[3], 5);
    ASSERT_EQ(cw.opcje.size(), 2u);
    EXPECT_EQ(cw.opcje[0].key, QStringLiteral("ileCyfr"));
    EXPECT_EQ(cw.opcje[1].access, 1) << "default";
    EXPECT_EQ(cw.opcje[1].xpos, 10) << "default";
    EXPECT_EQ(cw.valuesTN[0], (QStringList{QStringLiteral("4"), QStringLiteral("16|0")}));
    EXPECT_EQ(cw.valuesTN[9][0], QStringLiteral("64"));
    EXPECT_EQ(cw.valuesTN[5][1], QStringLiteral("x|0")) << "a broken value is kept as written";
    EXPECT_EQ(cw.wartosciGracza.size(), 2);
    EXPECT_EQ(exercises[1].opcje.size(), 0u) << "no file: nothing loaded";
}

TEST_F(Catalogue, ProgressMovesInNineteenStepsAndCloses)
{
    WczytajDefinicjeCwiczen(edition(), QStringLiteral("0"), exercises, dialogs, QStringLiteral("Wczytuję..."));
    EXPECT_EQ(dialogs.progressText, QStringLiteral("Wczytuję..."));
    EXPECT_FALSE(dialogs.progressOpen);
    // No definition file exists here, yet the bar still moves once per exercise. After a leading
    // 0, the values equal i*100/19 rounded down for i from 0 to 18; for example, 4*100/19 = 21.05
    // gives 21.
    const QList<int> expected = {0, 0, 5, 10, 15, 21, 26, 31, 36, 42, 47, 52, 57, 63, 68, 73, 78, 84, 89, 94};
    EXPECT_EQ(dialogs.progress, expected);
}

TEST_F(Catalogue, NamesTextsAndTheDeskList)
{
    // Every exercise but 7 gets a language file, so exercise 7 stays unnamed and drops out of the
    // desk list.
    for (int number = 1; number <= kLiczbaCwiczen; ++number) {
        if (number != 7)
            writeLanguage(number, "[Nazwy]\nnazwa00=Cw" + QByteArray::number(number) + "\n");
    }
    writeLanguage(3, "[Nazwy]\nnazwa00=Cyfry\nnazwa01=Ile cyfr\n[Opisy]\nopis00=Opis\n[Teksty]\na=x\nb=y=z\n");
    writeDefinition(3, false, kDefinition);
    WczytajIdCwiczen(edition(), exercises);
    // Expected false here, where exercise 7 has no language file; the sample installation, which
    // has them all, gives true.
    EXPECT_FALSE(WczytajNazwyCwiczen(language(), 0, exercises));

    EXPECT_EQ(exercises[2].id, QStringLiteral("cyfry"));
    // Each [Teksty] value is followed by '#', and a value keeps everything after its first '=', so
    // a=x and b=y=z give "x#y=z#".
    EXPECT_EQ(exercises[2].teksty, QStringLiteral("x#y=z#"));
    EXPECT_EQ(exercises[0].teksty, QString()) << "no texts, nothing to send";
    // The unnamed exercise keeps number 0 and edition -1, and the list skips it: 18 items, with "
    // 8. Cw8" at index 6.
    EXPECT_EQ(exercises[6].numer, 0);
    EXPECT_EQ(exercises[6].wydanie, -1);
    EXPECT_EQ(exercises[7].numer, 8);
    const QStringList items = PozycjeListyCwiczen(exercises);
    ASSERT_EQ(items.size(), 18);
    // Numbers are right-justified to two characters, so " 3." lines up with "12.".
    EXPECT_EQ(items[2], QStringLiteral(" 3. Cyfry"));
    EXPECT_EQ(items[5], QStringLiteral(" 6. Cw6"));
    EXPECT_EQ(items[6], QStringLiteral(" 8. Cw8"));
    EXPECT_EQ(items[10], QStringLiteral("12. Cw12"));

    // Option 0 is the section Opcja00 in the definition, nazwa01 in the language file.
    WczytajDefinicjeCwiczen(edition(), QStringLiteral("0"), exercises, dialogs, QString());
    WczytajNazwyOpcji(language(), exercises);
    EXPECT_EQ(exercises[2].opcje[0].nazwa, QStringLiteral("Ile cyfr"));
    // Lookup by id is case-sensitive: "CYFRY" is not found and gives -1.
    EXPECT_EQ(ZnajdzCwiczenie(exercises, QStringLiteral("cyfry")), 2);
    EXPECT_EQ(ZnajdzCwiczenie(exercises, QStringLiteral("CYFRY")), -1);
}

// An exercise whose definition is missing, refused or has no id cannot be
// started; it keeps its name and description for the next player, whose
// definition may be there, and nothing stale of the previous one.
TEST_F(Catalogue, ExercisesWithoutAReadableDefinitionAreUnavailableUntilOneIsRead)
{
    struct Case
    {
        const char *what;
        QByteArray simplifiedDefinition; // empty: no file
        bool unavailable;
    };
    const Case cases[] = {
        {"missing file", {}, true},
        {"option count refused", "[Ogolne]\nid=cyfry\nileOpcji=101\n", true},
        {"good file", kDefinition, false},
    };
    writeLanguage(1, "[Nazwy]\nnazwa00=Cyfry\n[Opisy]\nopis00=Opis\n");
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from fresh exercises and a standard definition, with the simplified
        // file removed and written again only when the case has one.
        exercises = UtworzCwiczenia(UtworzNumeryCwiczen());
        writeDefinition(1, false, kDefinition);
        QFile::remove(plikDefinicji(edition(), 1, true));
        if (!c.simplifiedDefinition.isEmpty())
            writeDefinition(1, true, c.simplifiedDefinition);
        WczytajIdCwiczen(edition(), exercises);
        WczytajNazwyCwiczen(language(), 0, exercises);
        WczytajDefinicjeCwiczen(edition(), QStringLiteral("0"), exercises, dialogs, QString());
        ASSERT_FALSE(exercises[0].niedostepne);
        exercises[0].poziomTrudny = 9;

        // Mode "1" switches to the simplified definition, which in the three cases is missing,
        // refused or good.
        WczytajDefinicjeCwiczen(edition(), QStringLiteral("1"), exercises, dialogs, QString());
        const TCwiczenie &cw = exercises[0];
        EXPECT_EQ(cw.niedostepne, c.unavailable);
        EXPECT_EQ(cw.opcje.empty(), c.unavailable) << "no stale options";
        EXPECT_EQ(cw.nazwa, QStringLiteral("Cyfry"));
        EXPECT_EQ(cw.opis, QStringLiteral("Opis"));

        // Back in mode "0", the standard definition is read again, and the exercise is available
        // with its two options.
        WczytajDefinicjeCwiczen(edition(), QStringLiteral("0"), exercises, dialogs, QString());
        EXPECT_FALSE(exercises[0].niedostepne) << "the next player's definition is there";
        EXPECT_EQ(exercises[0].opcje.size(), 2u);
    }

    // Without an id its progress would share the "00…" keys of every other
    // such exercise.
    exercises = UtworzCwiczenia(UtworzNumeryCwiczen());
    // With no id line, the exercise must come out unavailable even in the standard mode.
    writeDefinition(1, false, "[Ogolne]\nileOpcji=0\n");
    WczytajIdCwiczen(edition(), exercises);
    WczytajNazwyCwiczen(language(), 0, exercises);
    WczytajDefinicjeCwiczen(edition(), QStringLiteral("0"), exercises, dialogs, QString());
    EXPECT_TRUE(exercises[0].niedostepne);
}

// A count far beyond the two-digit option numbering, from a damaged or
// hand-made file, refuses that exercise alone instead of exhausting memory
// at every log-in; counts up to the numbering are read.
TEST_F(Catalogue, OptionCountOutsideTheNumberingRefusesTheExercise)
{
    struct Case { const char *count; std::size_t options; bool refused; };
    // A count of 100 fills the two-digit numbering, Opcja00 to Opcja99, and is read; 101, a
    // negative count and huge counts are refused.
    const Case cases[] = {
        {"2147483647", 0, true}, {"3000000", 0, true}, {"101", 0, true}, {"-1", 0, true}, {"100", 100, false},
    };
    writeLanguage(2, "[Nazwy]\nnazwa00=Litery\n");
    for (const Case &c : cases) {
        SCOPED_TRACE(c.count);
        exercises = UtworzCwiczenia(UtworzNumeryCwiczen());
        writeDefinition(1, false, kDefinition);
        writeDefinition(2, false, "[Ogolne]\nid=litery\nileOpcji=" + QByteArray(c.count) + "\npoziomTrudny=5\n");
        WczytajIdCwiczen(edition(), exercises);
        WczytajNazwyCwiczen(language(), 0, exercises);
        g_warnings.clear();
        const QtMessageHandler previous = qInstallMessageHandler(collectWarning);
        // Two loads stand for two log-ins, and the refusal must be warned about at the first one
        // only.
        WczytajDefinicjeCwiczen(edition(), QStringLiteral("0"), exercises, dialogs, QString());
        WczytajDefinicjeCwiczen(edition(), QStringLiteral("0"), exercises, dialogs, QString());
        // The previous handler is put back right after the loads, so only their warnings are
        // collected.
        qInstallMessageHandler(previous);

        const TCwiczenie &cw = exercises[1];
        EXPECT_EQ(cw.opcje.size(), c.options);
        EXPECT_EQ(cw.valuesTN[0].size(), qsizetype(c.options));
        EXPECT_EQ(cw.niedostepne, c.refused);
        // Counts only the warnings that name exercise 2's standard definition file, so messages
        // about other files do not count.
        const QStringList aboutIt = g_warnings.filter(plikDefinicji(edition(), 2, false));
        EXPECT_EQ(aboutIt.size(), c.refused ? 1 : 0) << "one line, at the first log-in only";
        EXPECT_EQ(exercises[0].opcje.size(), 2u) << "the other exercises load";
    }
}

TEST(SampleCatalogue, AllNineteenExercisesAreOfferedWithSaneOptions)
{
    const QString edition = QStringLiteral(KORDELA_INSTALL_ROOT "/EXERCISES/mi/");
    const QString language = QStringLiteral(KORDELA_INSTALL_ROOT "/LANG/pl/mi/");
    // The sample must pass with both its standard and its simplified definitions.
    for (const char *mode : {"0", "1"}) {
        std::vector<TCwiczenie> exercises = UtworzCwiczenia(UtworzNumeryCwiczen());
        FakeDialogPort dialogs;
        WczytajIdCwiczen(edition, exercises);
        ASSERT_TRUE(WczytajNazwyCwiczen(language, 0, exercises));
        WczytajDefinicjeCwiczen(edition, QString::fromLatin1(mode), exercises, dialogs, QString());
        WczytajNazwyOpcji(language, exercises);
        EXPECT_EQ(PozycjeListyCwiczen(exercises).size(), kLiczbaCwiczen);
        for (std::size_t i = 0; i < exercises.size(); ++i) {
            const TCwiczenie &cw = exercises[i];
            const QString where = QStringLiteral("mode %1, exercise %2").arg(QString::fromLatin1(mode)).arg(i + 1);
            // Ids are the exercise numbers written with two digits: "01" for the first, "19" for
            // the last.
            EXPECT_EQ(cw.id, QString::number(i + 1).rightJustified(2, u'0')) << where.toStdString();
            EXPECT_FALSE(cw.nazwa.isEmpty() || cw.opis.isEmpty()) << where.toStdString();
            EXPECT_FALSE(cw.opcje.empty()) << where.toStdString();
            EXPECT_TRUE(cw.poziomLatwy <= cw.poziomSredni && cw.poziomSredni <= cw.poziomTrudny)
                << where.toStdString();
            for (std::size_t k = 0; k < cw.opcje.size(); ++k) {
                EXPECT_FALSE(cw.opcje[k].key.isEmpty()) << where.toStdString() << " option " << k;
                // Each valuesTN column holds one value per option, so every option must have a
                // value in all of the columns.
                for (const QStringList &column : cw.valuesTN)
                    EXPECT_FALSE(column[int(k)].isEmpty()) << where.toStdString() << " option " << k;
            }
        }
    }
}
