// The exercise definition loader over an enciphered definition and its
// language file (the input's two files): every stage of the catalogue and
// the option values of every level, as a log-in and a launch make them.
#include "fuzz_support.h"

#include "content/catalogue.h"
#include "platform/dialog_port.h"
#include "players/progress.h"

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    silenceQtMessages();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const auto [definition, language] = splitFiles(inputBytes(data, size));
    const QString exercises = scratchFolder() + QStringLiteral("EXERCISES/mi/");
    const QString languages = scratchFolder() + QStringLiteral("LANG/pl/mi/");
    for (const bool simplified : {false, true})
        writeScratchFile(plikDefinicji(exercises, 1, simplified), definition);
    writeScratchFile(plikJezykowy(languages, 1), language);

    std::vector<TCwiczenie> exercisesRead = UtworzCwiczenia({QStringLiteral("1")});
    WczytajIdCwiczen(exercises, exercisesRead);
    WczytajNazwyCwiczen(languages, 0, exercisesRead);
    PozycjeListyCwiczen(exercisesRead);
    SilentDialogPort dialogs;
    for (const QString &mode : {QStringLiteral("0"), QStringLiteral("1")}) {
        WczytajDefinicjeCwiczen(exercises, mode, exercisesRead, dialogs, QString());
        WczytajNazwyOpcji(languages, exercisesRead);
        TCwiczenie &exercise = exercisesRead.front();
        for (const QStringList &column : exercise.valuesTN)
            require(column.size() == qsizetype(exercise.opcje.size()), "every learning column has each option");
        for (int level = 0; level < kLiczbaPoziomow; ++level) {
            exercise.postepTN = level * 2;
            UstawPoziom(exercise, level);
        }
    }
    return 0;
}
