/*
 * Checks the sample installation's SOUNDS folder directly on disk, with no movie host. A file
 * counts only if it is larger than 1000 bytes (120000 for music) and its first bytes pass
 * looksLikeMp3. The tests cover the numbered exclamations for six character prefixes and the six
 * music tracks. They also cover the instruction sounds that plikPolecenia names for the texts in
 * the language's opcje-*.ini files.
 */
#include "platform/ini_file.h"
#include "session/exclamations.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace {

// Ends in '/', so file names are appended directly.
const QString soundsFolder = QStringLiteral(KORDELA_INSTALL_ROOT "/SOUNDS/");

// An MP3 file starts with an ID3 tag or with a frame's sync bits.
bool looksLikeMp3(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // A shorter file yields fewer than 3 bytes, which is why the next line checks the size before
    // indexing.
    const QByteArray head = file.read(3);
    // Either the text "ID3", or 0xFF followed by a byte whose top three bits are set: the eleven
    // set bits of an MPEG frame sync.
    return head.startsWith("ID3") || (head.size() >= 2 && uchar(head[0]) == 0xFF && (uchar(head[1]) & 0xE0) == 0xE0);
}

TEST(SampleSounds, EveryCharacterSpeaksEveryExclamation)
{
    const char *prefixes[] = {"QA", "QB", "QC", "QD", "QE", "QF"};
    // Each suffix has its count of numbered files: 34 + 20 + 20 = 74 per prefix, 74 × 6 = 444 in
    // all.
    const std::pair<const char *, int> kinds[] = {{"_win", 34}, {"_lost", 20}, {"_neut", 20}};
    QStringList missing;
    int found = 0;
    for (const char *prefix : prefixes) {
        for (const auto &[suffix, count] : kinds) {
            for (int number = 1; number <= count; ++number) {
                const QString name = QString::fromUtf8(prefix) + QString::fromUtf8(suffix)
                                     + QStringLiteral("%1.mp3").arg(number, 2, 10, QLatin1Char('0'));
                const QFileInfo file(soundsFolder + name);
                if (file.size() > 1000 && looksLikeMp3(file.filePath()))
                    ++found;
                else
                    missing << name;
            }
        }
    }
    EXPECT_EQ(found, 444) << "missing or broken: " << qPrintable(missing.join(u' '));
    EXPECT_TRUE(QFileInfo::exists(soundsFolder + QStringLiteral("QD_lost20.mp3")));
}

// The program finds each instruction an exercise writes on its board under
// the name the build gave its sound, in every character's voice.
TEST(SampleSounds, EveryCharacterReadsEveryInstructionOfTheBoards)
{
    const QDir language(QStringLiteral(KORDELA_INSTALL_ROOT "/LANG/pl/mi"));
    const QStringList files = language.entryList({QStringLiteral("opcje-*.ini")});
    // The installation must hold exactly 19 opcje-*.ini files.
    ASSERT_EQ(files.size(), 19);
    QStringList missing;
    for (const QString &file : files) {
        const IniFile texts(language.filePath(file));
        for (const char16_t *key : {u"pokaz", u"odpowiedz", u"koniecCzasu"}) {
            // A missing key reads as an empty text, which is still looked up for every character.
            const QString text = texts.readString(QStringLiteral("Teksty"), QString::fromUtf16(key), QString());
            for (int character = 0; character < 6; ++character) {
                const QString sound = plikPolecenia(soundsFolder, character, text);
                if (QFileInfo(sound).size() <= 1000 || !looksLikeMp3(sound))
                    missing << file + u' ' + text + u' ' + QString::number(character);
            }
        }
    }
    EXPECT_TRUE(missing.isEmpty()) << qPrintable(missing.join(u", "));
}

TEST(SampleSounds, SixMusicTracksOfSomeLength)
{
    for (int track = 1; track <= 6; ++track) {
        const QFileInfo file(soundsFolder + QStringLiteral("muzyka%1.mp3").arg(track));
        // 48 kbit/s: 20 seconds are 120 kB
        EXPECT_GT(file.size(), 120000) << qPrintable(file.fileName());
        EXPECT_TRUE(looksLikeMp3(file.filePath())) << qPrintable(file.fileName());
    }
}

} // namespace
