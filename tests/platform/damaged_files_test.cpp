/*
 * Feeds damaged enciphered profile files to TZaszyfrowaneIni and checks what reading keeps, that a
 * save after the damage reads back, and how often damage is reported. Each test enciphers kPlain
 * with SzyfrujTekst and adds the closing CR LF. It then alters the bytes and writes them to a
 * temporary file. A fresh container reads that file with Odszyfruj and saves with Zaszyfruj, and a
 * second container reads the saved file. WarningCatcher sends Qt messages to a static list while
 * it lives.
 */
#include "platform/cipher.h"
#include "platform/encrypted_ini.h"
#include "test_files.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <random>

namespace {

// Two sections with CR LF line ends. The three player lines and two option lines below are what
// the undamaged text yields, so a case that spares every line expects exactly these lists.
const QString kPlain = QStringLiteral("[Profiles]\r\n000=Ala\r\n001=Ola\r\n002=Jan\r\n[Opcje]\r\naktywny=001\r\n000Tryb=0\r\n");
const QStringList kPlayers = {QStringLiteral("000=Ala"), QStringLiteral("001=Ola"), QStringLiteral("002=Jan")};
const QStringList kOptions = {QStringLiteral("aktywny=001"), QStringLiteral("000Tryb=0")};

QByteArray enciphered(const QString &plain)
{
    // The closing CR LF matches what a saved file ends with, as the committed-sample test shows,
    // so each damage case starts from bytes Zaszyfruj would write.
    return SzyfrujTekst(plain).szyfr + "\r\n";
}

// Where the enciphered form of a piece of the plain text starts: one byte
// per character.
qsizetype at(const QString &piece)
{
    // Example: at("001=") is where the second player line starts, so inserting bytes there puts
    // them between the first and second player lines.
    return kPlain.indexOf(piece);
}

QStringList players(const TZaszyfrowaneIni &ini)
{
    return ini.ReadSectionValues(QStringLiteral("Profiles"));
}

QStringList options(const TZaszyfrowaneIni &ini)
{
    return ini.ReadSectionValues(QStringLiteral("Opcje"));
}

// Messages on standard error while it lives.
class WarningCatcher
{
public:
    // The list is static and shared by every catcher, so it is cleared here before the handler is
    // installed; the previous handler is kept so it can be put back.
    WarningCatcher()
    {
        s_caught.clear();
        m_previous = qInstallMessageHandler(catchMessage);
    }
    ~WarningCatcher() { qInstallMessageHandler(m_previous); }
    static QStringList caught() { return s_caught; }

private:
    static void catchMessage(QtMsgType, const QMessageLogContext &, const QString &text) { s_caught.append(text); }
    // Static because a QtMessageHandler is a plain function pointer and cannot reach an instance.
    static inline QStringList s_caught;
    QtMessageHandler m_previous = nullptr;
};

} // namespace

// A damaged profile or progress file keeps every line the damage did not
// touch, and the next save writes a whole file again.
TEST(DamagedEncipheredFile, KeepsWhatTheDamageSparedAndSavesAgain)
{
    struct Case
    {
        const char *name;
        std::function<QByteArray(QByteArray)> damage;
        QStringList players;
        QStringList options;
    };
    // In the lone CR case, removing one byte at "\n001=" drops the LF. In the lone LF case,
    // removing one byte at "\r\n001=" drops the CR. The lost-line case removes 9 bytes, which is
    // "002=Jan" plus its CR LF (7 + 2).
    const Case cases[] = {
        {"a NUL byte before the first", [](QByteArray b) { return b.prepend('\0'); }, kPlayers, kOptions},
        {"NUL bytes after the end, as a power cut leaves them",
         [](QByteArray b) { return b.append(QByteArray(4096, '\0')); }, kPlayers, kOptions},
        {"high and control bytes between two lines",
         [](QByteArray b) { return b.insert(at(QStringLiteral("001=")), "\x80\xE9\xFF\x7F\x05\x09\x0B"); }, kPlayers,
         kOptions},
        {"a flipped bit turns a letter of a name into 0x7F",
         [](QByteArray b) {
             // Overwrites the enciphered byte of the "O" in "Ola". Reading drops it, so the player
             // comes back as "001=la" and the other lines are untouched.
             b[at(QStringLiteral("Ola"))] = '\x7F';
             return b;
         },
         {QStringLiteral("000=Ala"), QStringLiteral("001=la"), QStringLiteral("002=Jan")}, kOptions},
        {"a lone CR between two players",
         [](QByteArray b) { return b.remove(at(QStringLiteral("\n001=")), 1); }, kPlayers, kOptions},
        {"a lone LF between two players",
         [](QByteArray b) { return b.remove(at(QStringLiteral("\r\n001=")), 1); }, kPlayers, kOptions},
        {"a whole line lost", [](QByteArray b) { return b.remove(at(QStringLiteral("002=")), 9); },
         {QStringLiteral("000=Ala"), QStringLiteral("001=Ola")}, kOptions},
    };
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("profiles.ini"));
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Every case rewrites the same file from undamaged bytes, so no case sees the previous
        // case's save.
        writeFile(file, c.damage(enciphered(kPlain)));
        TZaszyfrowaneIni damaged(file);
        ASSERT_TRUE(damaged.Odszyfruj());
        EXPECT_EQ(players(damaged), c.players);
        EXPECT_EQ(options(damaged), c.options);

        // Changing one option makes the save rewrite the file. The saved players must equal the
        // ones read from the damaged file, so what was read survives the save.
        damaged.WriteString(QStringLiteral("Opcje"), QStringLiteral("aktywny"), QStringLiteral("000"));
        ASSERT_TRUE(damaged.Zaszyfruj()) << damaged.OstatniBlad().toStdString();
        TZaszyfrowaneIni saved(file);
        ASSERT_TRUE(saved.Odszyfruj());
        EXPECT_EQ(players(saved), c.players);
        EXPECT_EQ(saved.ReadString(QStringLiteral("Opcje"), QStringLiteral("aktywny"), {}), QStringLiteral("000"));
    }
}

// Whatever the bytes, reading never fails and what was read saves and reads
// back the same.
TEST(DamagedEncipheredFile, RandomBytesReadSaveAndReadBackTheSame)
{
    // Fixed seed: every run damages the same bytes, so a failure repeats and the round number
    // printed finds it.
    std::mt19937 random(1105);
    std::uniform_int_distribution<int> byte(0, 255);
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("000.ini"));
    for (int round = 0; round < 50; ++round) {
        QByteArray bytes = enciphered(kPlain);
        // 40 overwrites at random positions. They may hit the same byte twice or the closing CR
        // LF.
        for (int i = 0; i < 40; ++i)
            bytes[std::uniform_int_distribution<qsizetype>(0, bytes.size() - 1)(random)] = char(byte(random));
        writeFile(file, bytes);
        TZaszyfrowaneIni damaged(file);
        ASSERT_TRUE(damaged.Odszyfruj());
        ASSERT_TRUE(damaged.Zaszyfruj()) << round << ": " << damaged.OstatniBlad().toStdString();
        TZaszyfrowaneIni saved(file);
        ASSERT_TRUE(saved.Odszyfruj());
        // Compared with what the damaged file gave, not with kPlain: damage may lose lines, but
        // the save must keep every line that was read.
        EXPECT_EQ(players(saved), players(damaged)) << round;
        EXPECT_EQ(options(saved), options(damaged)) << round;
    }
}

// The first file is read three times and the second once, yet exactly two messages are expected:
// one per file, in the order first met, each starting with the file's path.
TEST(DamagedEncipheredFile, DamageIsReportedOncePerFile)
{
    QTemporaryDir dir;
    const QString first = dir.filePath(QStringLiteral("001.ini"));
    const QString second = dir.filePath(QStringLiteral("002.ini"));
    writeFile(first, enciphered(kPlain).prepend('\0'));
    writeFile(second, enciphered(kPlain).append('\xFF'));
    // Made after the files are written, so only messages from the reads are caught.
    const WarningCatcher catcher;
    for (const QString &file : {first, first, second, first}) {
        TZaszyfrowaneIni ini(file);
        // The result is not checked; only the messages matter here.
        ini.Odszyfruj();
    }
    ASSERT_EQ(WarningCatcher::caught().size(), 2) << WarningCatcher::caught().join(u'\n').toStdString();
    EXPECT_TRUE(WarningCatcher::caught()[0].startsWith(first));
    EXPECT_TRUE(WarningCatcher::caught()[1].startsWith(second));
}
