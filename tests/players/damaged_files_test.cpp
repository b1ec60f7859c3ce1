/*
 * Writes two damaged files by hand: a profiles file with a NUL byte in front, and a progress file
 * with one enciphered byte set to 0x7F. It then checks that loading keeps what can be read, and
 * that adding a player and saving progress both succeed afterwards.
 */
#include "enciphered_files.h"
#include "players/profiles.h"
#include "players/progress.h"
#include "test_exercises.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

// The two damages seen in players' folders: a NUL byte before profiles.ini
// hid every player and made adding one fail; a flipped bit (a byte 0x7F) in
// a progress file made every later save of that player fail for good.
TEST(DamagedPlayersFiles, PlayersAndProgressSurviveAndTheNextSaveSucceeds)
{
    QTemporaryDir dir;
    const QString folder = dir.path() + QStringLiteral("/");
    ASSERT_TRUE(writeEnciphered(plikProfili(folder),
                                QStringLiteral("[Profiles]\r\n000=Ala\r\n001=Ola\r\n[Opcje]\r\naktywny=001\r\n")));
    QFile profiles(plikProfili(folder));
    ASSERT_TRUE(profiles.open(QIODevice::ReadWrite));
    const QByteArray bytes = profiles.readAll();
    ASSERT_TRUE(profiles.seek(0));
    // The same bytes are written back one place later, behind a NUL, so the file grows by one
    // byte.
    profiles.write(QByteArray(1, '\0') + bytes);
    profiles.close();

    TGracze players;
    WczytajProfile(folder, players);
    EXPECT_EQ(players.nazwyGraczy, (QStringList{QStringLiteral("Ala"), QStringLiteral("Ola")}));
    EXPECT_EQ(players.aktywnyGracz, QStringLiteral("001"));
    EXPECT_TRUE(DodajProfil(folder, players, QStringLiteral("Jan"), 0).dodano());

    const QString progress = plikPostepu(folder, QStringLiteral("001"));
    const QString plain = QStringLiteral("[Cwiczenia]\r\n01postepProbySR=17\r\n01opcja00value=abc\r\n");
    QByteArray enciphered = SzyfrujTekst(plain).szyfr + "\r\n";
    // The byte at the plain text's index of "bc" is overwritten, on the premise that the
    // enciphered text keeps that position. The expected read below loses the b and keeps ac.
    enciphered[plain.indexOf(QStringLiteral("bc"))] = '\x7F';
    QFile file(progress);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(enciphered);
    file.close();

    std::vector<TCwiczenie> exercises{testExercise(QStringLiteral("01"), {1})};
    int oczko = 0;
    WczytajPostep(folder, players.aktywnyGracz, exercises, oczko);
    // The key before the damaged one is still read whole.
    EXPECT_EQ(exercises[0].postepProby[1], 17);
    EXPECT_EQ(exercises[0].wartosciGracza, QStringList{QStringLiteral("ac")});
    exercises[0].poziom = 1;
    ++exercises[0].postepProby[1];
    for (const int kind : {kPostepProby, kPostepWartosci})
        EXPECT_TRUE(ZapiszPostep(kind, 0, TDanePostepu{folder, players, exercises, oczko})) << kind;
    EXPECT_EQ(plainLines(progress),
              (QStringList{QStringLiteral("[Cwiczenia]"), QStringLiteral("01postepProbySR=18"),
                           QStringLiteral("01opcja00value=ac")}));
}
