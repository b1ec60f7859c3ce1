// The players' files as start-up and a log-in read them: profiles.ini
// (WczytajProfile) and the player's progress file (WczytajPostep) over the
// sample installation's exercises, then each exercise's option values at its
// stored level (UstawPoziom). The input is the two files' plain text; they
// are read enciphered, with what the cipher cannot hold left as damage.
#include "fuzz_support.h"

#include "content/installed_exercises.h"
#include "platform/dialog_port.h"
#include "players/profiles.h"
#include "players/progress.h"
#include "players/statistics.h"

namespace {

std::vector<TCwiczenie> &sampleExercises()
{
    static std::vector<TCwiczenie> exercises;
    return exercises;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    silenceQtMessages();
    SilentDialogPort dialogs;
    sampleExercises() = WczytajCwiczeniaInstalacji(sampleInstallation(), dialogs).cwiczenia;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const auto [profiles, progress] = splitFiles(inputBytes(data, size));
    const QString folder = scratchFolder() + QStringLiteral("PROFILES/");
    writeScratchFile(plikProfili(folder), encipherLeniently(profiles));
    writeScratchFile(plikPostepu(folder, QStringLiteral("000")), encipherLeniently(progress));

    TGracze players;
    WczytajProfile(folder, players);
    require(players.idGraczy.size() == players.nazwyGraczy.size()
                && players.idGraczy.size() == players.trybyGraczy.size()
                && players.idGraczy.size() == players.statyPoziomyGraczy.size(),
            "the profile lists stay parallel");
    require(players.aktywnyGracz.isEmpty() || players.idGraczy.contains(players.aktywnyGracz),
            "the current player has a profile");
    const int statisticsLevel = poziomStatystyk(players);
    require(statisticsLevel >= 0 && statisticsLevel < kLiczbaPoziomow, "the statistics level is a level");

    std::vector<TCwiczenie> exercises = sampleExercises();
    int eye = 0;
    WczytajPostep(folder, QStringLiteral("000"), exercises, eye);
    for (TCwiczenie &exercise : exercises) {
        require(exercise.poziom >= 0 && exercise.poziom < kLiczbaPoziomow, "a stored level is clamped");
        require(exercise.postepTN >= 0 && exercise.postepTN < kPodpoziomyNauki, "a stored sub-level is clamped");
        UstawPoziom(exercise, exercise.poziom);
    }
    return 0;
}
