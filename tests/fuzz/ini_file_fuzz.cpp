// The plain INI reader over any bytes: UTF-8 or Windows-1250, CR LF, LF or
// lone CR line ends, junk lines, duplicate sections and keys. Whatever it
// reads, the program may write back: the written file must read the same,
// and a value written must read back.
#include "fuzz_support.h"

#include "platform/ini_file.h"

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    silenceQtMessages();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    IniFile read;
    if (!read.parse(inputBytes(data, size).toByteArray()))
        return 0;

    IniFile again;
    require(again.parse(read.toBytes()), "a file the reader wrote is read again");
    for (const QString &section : read.sections()) {
        require(again.sectionValues(section) == read.sectionValues(section), "a rewritten section keeps its entries");
        for (const QString &key : read.sectionKeys(section)) {
            require(again.readString(section, key, QString()) == read.readString(section, key, QString()),
                    "a rewritten key keeps its value");
            read.readInteger(section, key, 0);
        }
    }

    const QString section = read.sections().value(0, QStringLiteral("Nowa"));
    const QString value = QStringLiteral("wartość 7");
    read.writeString(section, QStringLiteral("dopisany"), value);
    read.writeInteger(section, QStringLiteral("liczba"), -7);
    IniFile written;
    require(written.parse(read.toBytes()), "a file with a written key is read again");
    require(written.readString(section, QStringLiteral("dopisany"), QString()) == value, "a written value reads back");
    require(written.readInteger(section, QStringLiteral("liczba"), 0) == -7, "a written number reads back");
    return 0;
}
