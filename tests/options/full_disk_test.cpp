/*
 * Seeds a profile folder on a file system whose free space the test controls, then checks each
 * kind of save against a full disk. fill leaves the given number of bytes, the save must report
 * failure, and after release the old file must keep every byte and the folder must list the same
 * entries. The same save is then repeated with room and must succeed and change the file.
 */
#include "full_file_system.h"
#include "options/system_options.h"
#include "players/profiles.h"
#include "players/progress.h"
#include "test_files.h"

#include <QDir>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Nineteen exercises of eight options, every value "12|1", give the progress file enough bytes to
// pass the size check against the 4 KiB case's room.
constexpr int kExercises = 19;
constexpr int kOptions = 8;

std::vector<TCwiczenie> exercisesWithOptions()
{
    std::vector<TCwiczenie> exercises(kExercises);
    for (int e = 0; e < kExercises; ++e) {
        TCwiczenie &cw = exercises[std::size_t(e)];
        // Ids run from "01" to "19".
        cw.id = QString::number(e + 1).rightJustified(2, u'0');
        cw.opcje.resize(kOptions);
        cw.wartosciGracza = QStringList(kOptions, QStringLiteral("12|1"));
        cw.poziom = 1;
    }
    return exercises;
}

// A profile folder with three players, the second of them current with a
// stored part of every exercise (a progress file of some kB), and fla.set.
struct ProfileFolder
{
    explicit ProfileFolder(const QString &root)
        : folder(root + QStringLiteral("/Kordela 2/mi/PROFILES/"))
    {
    }

    bool seed()
    {
        for (const QString &name : {QStringLiteral("Ala"), QStringLiteral("Ola"), QStringLiteral("Jan")}) {
            if (!DodajProfil(folder, players, name, 0).dodano())
                return false;
            // The list is read back from the folder after each add, so the next add starts from
            // what was stored.
            WczytajProfile(folder, players);
        }
        WybierzGracza(players, QStringLiteral("Ola"));
        for (int e = 0; e < kExercises; ++e) {
            for (const int kind : {kPostepPoziom, kPostepPodpoziom, kPostepProby, kPostepWygrane, kPostepWartosci,
                                   kPostepWinLostTN}) {
                if (!ZapiszPostep(kind, e, progress()))
                    return false;
            }
        }
        // The active entry and fla.set are written last, so every file a case checks exists before
        // the disk is filled.
        return ZapiszPostep(kPostepAktywny, 0, progress()) && ZapiszOpcjeSystemowe(options(), TOpcjeSystemowe{});
    }
    TDanePostepu progress() const { return {folder, players, exercises, 1}; }
    QString options() const { return folder + QStringLiteral("fla.set"); }

    QString folder;
    TGracze players;
    std::vector<TCwiczenie> exercises = exercisesWithOptions();
};

QStringList entries(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

} // namespace

// On a full disk a save reports that it failed and the file it would have
// replaced keeps every byte; with room again the same save succeeds.
TEST(FullDisk, EverySaveOfTheProfileFolderKeepsTheOldFile)
{
    struct Case
    {
        const char *name;
        qint64 room;
        const char *file;
        std::function<bool(ProfileFolder &)> save;
    };
    const auto result = [](ProfileFolder &p) {
        // Bumping an attempt count makes the retried save differ from the old file, which the last
        // check of each case needs.
        ++p.exercises[6].postepProby[1];
        return ZapiszPostep(kPostepProby, 6, p.progress());
    };
    const Case cases[] = {
        {"a result, disk full", 0, "001.ini", result},
        {"a result, 4 KiB left", 4096, "001.ini", result},
        {"a log-in", 0, "profiles.ini",
         [](ProfileFolder &p) {
             WybierzGracza(p.players, QStringLiteral("Jan"));
             return ZapiszPostep(kPostepAktywny, 0, p.progress());
         }},
        {"a new player", 0, "profiles.ini",
         [](ProfileFolder &p) { return DodajProfil(p.folder, p.players, QStringLiteral("Ewa"), 0).dodano(); }},
        {"the system options", 0, "fla.set",
         [](ProfileFolder &p) {
             TOpcjeSystemowe changed;
             changed.nrProfesora = 2;
             changed.Muzyka1 = QStringLiteral("101010");
             return ZapiszOpcjeSystemowe(p.options(), changed);
         }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        FullFileSystem fs;
        ProfileFolder profiles(fs.path());
        ASSERT_TRUE(profiles.seed());
        const QString file = profiles.folder + QString::fromLatin1(c.file);
        const QByteArray old = readFile(file);
        // If the new content fit in the room left, the save could succeed and the case would test
        // nothing.
        ASSERT_GT(old.size(), c.room) << "the new file must not fit in the room left";
        const QStringList before = entries(profiles.folder);

        fs.fill(c.room);
        EXPECT_FALSE(c.save(profiles));
        // Room comes back before the checks, so reading the file and the retried save do not meet
        // a full disk.
        fs.release();
        EXPECT_EQ(readFile(file), old);
        EXPECT_EQ(entries(profiles.folder), before) << "no temporary file is left";
        EXPECT_TRUE(c.save(profiles)) << "with room again";
        EXPECT_NE(readFile(file), old);
    }
}
