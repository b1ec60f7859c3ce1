#include "save_round.h"

#include "enciphered_files.h"
#include "platform/atomic_file.h"
#include "platform/cipher.h"

#include <QDir>
#include <QHash>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <random>

namespace {

// What a kill may leave: the file of some moment between two saves. Checks
// that it is a whole enciphered file, that it holds every key in its place,
// and that the values fit one moment of the save order: one save's keys
// agree, and a later save of the round order never holds a newer round than
// an earlier one (each saver starts a round newer than any in the file).
// Returns the number of the newest round in the file.
int expectWholeProgress(const SaveRound &round, const QStringList &seededLines)
{
    const QByteArray bytes = readBytes(round.file());
    const QStringList lines = plainLines(round.file());
    const WynikSzyfrowania again = SzyfrujTekst(lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
    EXPECT_EQ(bytes, again.szyfr + "\r\n") << "a whole file, ending where it should";

    QStringList keys;
    QHash<QString, QString> values;
    for (const QString &line : lines) {
        keys.append(line.section(u'=', 0, 0));
        values.insert(keys.last(), line.section(u'=', 1));
    }
    QStringList seededKeys;
    for (const QString &line : seededLines)
        seededKeys.append(line.section(u'=', 0, 0));
    EXPECT_EQ(keys, seededKeys) << "every key present, in its place";

    QList<int> bySave;
    for (const QStringList &saveKeys : round.keysBySave()) {
        bool ok = false;
        bySave.append(values.value(saveKeys.first()).toInt(&ok));
        EXPECT_TRUE(ok) << saveKeys.first().toStdString();
        for (const QString &key : saveKeys)
            EXPECT_EQ(values.value(key).toInt(), bySave.last()) << "one save's keys: " << key.toStdString();
    }
    const int newest = bySave.first();
    for (qsizetype i = 1; i < bySave.size(); ++i)
        EXPECT_LE(bySave[i], bySave[i - 1]) << "a later save is newer than an earlier one, save " << i;
    return newest;
}

} // namespace

// Kills a process that saves progress without pause at random moments; the
// file must always be the old or the new one, never a mix or a torn write.
TEST(AtomicSave, KilledSaverLeavesAWholeFile)
{
    QTemporaryDir dir;
    const QString folder = dir.path() + QStringLiteral("/PROFILES/");
    SaveRound round(folder);
    ASSERT_TRUE(round.save(0));
    const QStringList seeded = plainLines(round.file());

    const unsigned seed = std::random_device{}();
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> waitMs(5, 120);
    int newest = 0;
    for (int kill = 0; kill < 40; ++kill) {
        QProcess saver;
        saver.start(QStringLiteral(PLAYERS_SAVE_LOOP), {folder, QString::number(newest + 1)});
        ASSERT_TRUE(saver.waitForStarted()) << saver.errorString().toStdString();
        QThread::msleep(waitMs(random));
        saver.kill(); // SIGKILL: no handler, no flush, no clean-up
        ASSERT_TRUE(saver.waitForFinished());
        ASSERT_EQ(saver.exitStatus(), QProcess::CrashExit) << "the saver stopped by itself, code " << saver.exitCode();

        SCOPED_TRACE(testing::Message() << "kill " << kill << ", seed " << seed);
        const int found = expectWholeProgress(round, seeded);
        if (testing::Test::HasFailure())
            return;
        EXPECT_GE(found, newest) << "an older file came back";
        newest = found;
    }
    EXPECT_GT(newest, 0) << "the saver never saved";
    // What the kills left besides the file: temporary files and the killed
    // save's lock, which the start-up clean-up removes.
    removeLeftoverSaveFiles(folder);
    EXPECT_EQ(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("000.ini")});
}
