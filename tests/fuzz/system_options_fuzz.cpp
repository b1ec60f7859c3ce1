// The system options file "fla.set" over any bytes: every value the program
// goes on with is inside its range, whatever the file held.
#include "fuzz_support.h"

#include "options/system_options.h"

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
    require(within(options.opcjaDoZmiany, 0, 4), "opcjaDoZmiany is a level");
    require(within(options.nrProfesora, 0, 5), "nrProfesora names an assistant");
    require(within(options.nrKursora, 0, 3), "nrKursora names a pointer");
    require(within(options.typdrap, 0, 4), "typdrap names a backdrop kind");
    require(within(options.strozm, 0, 10), "strozm is a small pass count");
    require(within(options.koldrap, 0, 0xFFFFFF), "koldrap is a colour");
    require(within(options.Zegar, 0, 2), "Zegar names a clock");
    require(within(options.MuzykaGlosnosc, 0, 100), "MuzykaGlosnosc is a volume");
    require(within(options.EfektyGlosnosc, 0, 100), "EfektyGlosnosc is a volume");
    require(options.Muzyka1.size() == 6, "Muzyka1 has six tracks");
    for (const QChar track : options.Muzyka1)
        require(track == u'0' || track == u'1', "each track is on or off");
    return 0;
}
