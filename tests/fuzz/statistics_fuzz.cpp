// The statistics notebook and the learning gauges over a fuzzed progress
// file (its plain text, read enciphered): every level's page, scrolled to
// where the input's first byte says.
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

    // The notebook scrolled to a place the input chooses, past the end too.
    const int position = size > 0 ? data[0] % (int(exercises.size()) + 2) : 0;
    const QString languages = sampleInstallation() + QStringLiteral("LANG/");
    for (int level = 0; level < kLiczbaPoziomow; ++level)
        require(!StronaStatystyk(exercises, level, position, sample().texts, QStringLiteral("./LANG/"), languages)
                     .isEmpty(),
                "every page is built");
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
