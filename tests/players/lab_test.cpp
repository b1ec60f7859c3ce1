#include "enciphered_files.h"
#include "test_exercises.h"

#include "players/profiles.h"
#include "players/progress.h"

#include <QHash>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// How long the two copies save: long enough for thousands of saves to
// collide.
constexpr int kSeconds = 30;

struct Copy
{
    Copy(const QString &tag, int first, int last)
        : tag(tag)
        , first(first)
        , last(last)
    {
    }

    QString tag;
    int first;
    int last;
    QProcess process;
    QHash<QString, int> stored; // "<id> <index>" -> the last number it stored
};

// The plain lines of a file that must be whole: every byte deciphers, and
// enciphering the lines again gives the file back.
QHash<QString, QString> wholeFileValues(const QString &path)
{
    const QStringList lines = plainLines(path);
    const WynikSzyfrowania again = SzyfrujTekst(lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
    EXPECT_EQ(readBytes(path), again.szyfr + "\r\n") << path.toStdString();
    QHash<QString, QString> values;
    for (const QString &line : lines)
        values.insert(line.section(u'=', 0, 0), line.section(u'=', 1));
    return values;
}

} // namespace

// Two copies of the program, each on its own computer and installation, save
// the same players into one shared profile folder (a class's network drive):
// one stores exercises 1 to 10 of each player, the other 10 to 19. Every file
// stays whole, no save of one copy is undone by the other, and where both
// store the same exercise the file holds one copy's last save of each kind
// whole: at most the older of two results is lost.
TEST(Lab, TwoCopiesSavingTheSamePlayersLoseNoFileAndNoOtherResult)
{
    QTemporaryDir dir;
    const QString folder = dir.path() + QStringLiteral("/PROFILES/");
    TGracze players;
    for (const QString &name : {QStringLiteral("Ala"), QStringLiteral("Ola"), QStringLiteral("Jan")}) {
        ASSERT_TRUE(DodajProfil(folder, players, name, 0).dodano());
        WczytajProfile(folder, players);
    }

    Copy copies[2] = {{QStringLiteral("A"), 0, 9}, {QStringLiteral("B"), 9, 18}};
    for (Copy &copy : copies) {
        copy.process.start(QStringLiteral(PLAYERS_LAB_SAVER), {folder, copy.tag, QString::number(copy.first),
                                                               QString::number(copy.last), QString::number(kSeconds)});
        ASSERT_TRUE(copy.process.waitForStarted(10000)) << copy.process.errorString().toStdString();
    }
    for (Copy &copy : copies) {
        ASSERT_TRUE(copy.process.waitForFinished((kSeconds + 60) * 1000)) << "copy " << copy.tag.toStdString();
        ASSERT_EQ(copy.process.exitCode(), 0) << "a save failed in copy " << copy.tag.toStdString();
        for (const QByteArray &line : copy.process.readAllStandardOutput().split('\n')) {
            if (!line.isEmpty())
                copy.stored.insert(QString::fromUtf8(line.left(line.lastIndexOf(' '))),
                                   line.mid(line.lastIndexOf(' ') + 1).toInt());
        }
    }

    const QHash<QString, QString> profiles = wholeFileValues(plikProfili(folder));
    EXPECT_TRUE(players.idGraczy.contains(profiles.value(QStringLiteral("aktywny"))));
    for (const QString &id : std::as_const(players.idGraczy)) {
        SCOPED_TRACE(id.toStdString());
        const QHash<QString, QString> values = wholeFileValues(plikPostepu(folder, id));
        for (int i = 0; i < 19; ++i) {
            const QString nn = QStringLiteral("%1").arg(i + 1, 2, 10, QLatin1Char('0'));
            const QString tries = values.value(nn + QStringLiteral("postepProbySR"));
            const QString option = values.value(nn + QStringLiteral("opcja00value"));
            for (const char *key : {"opcja01value", "opcja02value"})
                EXPECT_EQ(values.value(nn + QString::fromLatin1(key)), option) << "one save's values, exercise " << i;
            const QString place = id + u' ' + QString::number(i);
            QStringList lastSaves;
            for (const Copy &copy : copies) {
                if (copy.stored.contains(place))
                    lastSaves << copy.tag + QString::number(copy.stored.value(place));
            }
            ASSERT_FALSE(lastSaves.isEmpty()) << "exercise " << i << " was never saved";
            EXPECT_TRUE(lastSaves.contains(option)) << "exercise " << i << " holds " << option.toStdString()
                                                    << ", not a last save of " << lastSaves.join(u',').toStdString();
            if (lastSaves.size() == 1) {
                EXPECT_EQ(option.mid(1), tries) << "exercise " << i;
            }
        }
    }
}
