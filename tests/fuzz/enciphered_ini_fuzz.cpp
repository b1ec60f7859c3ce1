// The enciphered INI decoder over any file bytes (the players' files and the
// exercise definitions): deciphering never fails, and a damaged file always
// enciphers again, so that the next save of a player's progress succeeds.
#include "fuzz_support.h"

#include "platform/cipher.h"
#include "platform/encrypted_ini.h"

#include <QStringList>

namespace {

// The sections the program reads from its enciphered files.
const QStringList kSections = {QStringLiteral("Profiles"), QStringLiteral("Opcje"), QStringLiteral("Cwiczenia"),
                               QStringLiteral("Ogolne"), QStringLiteral("Opcja00")};

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    silenceQtMessages();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArrayView bytes = inputBytes(data, size);
    const QString plain = OdszyfrujTekst(bytes);
    const WynikSzyfrowania enciphered = SzyfrujTekst(plain);
    require(bool(enciphered), "a deciphered text enciphers again");
    require(OdszyfrujTekst(enciphered.szyfr) == plain, "enciphering a deciphered text keeps it");

    const QString path = scratchFolder() + QStringLiteral("zaszyfrowany.ini");
    writeScratchFile(path, bytes);
    TZaszyfrowaneIni file(path);
    require(file.Odszyfruj(), "a small file is always deciphered");
    QList<QStringList> entries;
    for (const QString &section : kSections) {
        entries.append(file.ReadSectionValues(section));
        for (const QString &key : file.ReadSection(section))
            file.ReadInteger(section, key, 0);
    }

    file.WriteInteger(QStringLiteral("Cwiczenia"), QStringLiteral("01postepProbyLA"), 3);
    require(file.Zaszyfruj(), "a damaged file is saved again");
    TZaszyfrowaneIni saved(path);
    require(saved.Odszyfruj(), "a saved file is deciphered");
    require(saved.ReadInteger(QStringLiteral("Cwiczenia"), QStringLiteral("01postepProbyLA"), 0) == 3,
            "the saved value reads back");
    for (qsizetype i = 0; i < kSections.size(); ++i) {
        if (kSections[i] != u"Cwiczenia")
            require(saved.ReadSectionValues(kSections[i]) == entries[i], "a save keeps the other sections");
    }
    return 0;
}
