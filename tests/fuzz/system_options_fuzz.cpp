// The system options file "fla.set" over any bytes: a value is kept as
// stored, whatever the file held, and every use keeps it in its own range;
// the options read are saved as they were read.
#include "fuzz_support.h"

#include "options/dialog_rules.h"
#include "options/system_options.h"

#include <QFile>

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    silenceQtMessages();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QString path = scratchFolder() + QStringLiteral("fla.set");
    writeScratchFile(path, inputBytes(data, size));
    const TOpcjeSystemowe options = WczytajOpcjeSystemowe(path);

    const auto within = [](int value, int lowest, int highest) { return value >= lowest && value <= highest; };
    for (const int volume : {options.MuzykaGlosnosc, options.EfektyGlosnosc}) {
        require(within(glosnoscOdtwarzania(volume), 0, 100), "a sound plays at a volume of the sliders");
        require(within(pozycjaSuwaka(volume), 0, 100), "a slider shows a position of its own");
    }
    require(within(przejsciaFiltra(options.strozm), 0, 10), "the pattern filter runs a few passes");
    require(utworyDoPokazania(options.Muzyka1).size() == kLiczbaUtworow, "the dialog shows six tracks");
    for (int track = 1; track <= kLiczbaUtworow; ++track)
        require(przelaczUtwor(options.Muzyka1, track).size() >= kLiczbaUtworow, "a click keeps six tracks");

    const QString copy = scratchFolder() + QStringLiteral("fla-copy.set");
    QFile::remove(copy);
    require(ZapiszOpcjeSystemowe(copy, options), "the options read are saved");
    TOpcjeSystemowe again = WczytajOpcjeSystemowe(copy);
    again.Grafika = options.Grafika; // set by hand only, never written
    require(again == options, "saved options read back as they were read");
    return 0;
}
