// The statistics notebook and the learning gauges over a fuzzed progress
// file (its plain text, read enciphered): every level's page at the top, in
// the middle and past the end of the list.
#include "fuzz_support.h"

#include "content/installed_exercises.h"
#include "content/panel_texts.h"
#include "platform/dialog_port.h"
#include "players/progress.h"
#include "players/statistics.h"

namespace {

struct Sample
{
    std::vector<TCwiczenie> exercises;
    TTekstyPanelu texts;
};

Sample &sample()
{
    static Sample loaded;
    return loaded;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    silenceQtMessages();
    SilentDialogPort dialogs;
    sample().exercises = WczytajCwiczeniaInstalacji(sampleInstallation(), dialogs).cwiczenia;
    WczytajTekstyPanelu(sampleInstallation() + QStringLiteral("LANG/"), QStringLiteral("pl"), sample().texts);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QString folder = scratchFolder() + QStringLiteral("PROFILES/");
    writeScratchFile(plikPostepu(folder, QStringLiteral("000")), encipherLeniently(inputBytes(data, size)));
    std::vector<TCwiczenie> exercises = sample().exercises;
    int eye = 0;
    WczytajPostep(folder, QStringLiteral("000"), exercises, eye);

    const QString languages = sampleInstallation() + QStringLiteral("LANG/");
    for (int level = 0; level < kLiczbaPoziomow; ++level) {
        for (const int position : {0, 3, int(exercises.size())})
            require(!StronaStatystyk(exercises, level, position, sample().texts, QStringLiteral("./LANG/"), languages)
                         .isEmpty(),
                    "every page is built");
    }
    for (TCwiczenie &exercise : exercises) {
        exercise.poziom = kPoziomNauki;
        const StanBaterii gauges = ustawieniaBaterii(exercise);
        require(gauges.szerokoscDobrej >= 0 && gauges.szerokoscDobrej <= kSzerokoscBaterii,
                "the good battery fits");
        require(gauges.szerokoscOkladkiZlej >= 0 && gauges.szerokoscOkladkiZlej <= kSzerokoscBaterii,
                "the bad battery's cover fits");
    }
    return 0;
}
