// The message service's reply over any bytes, then the file of opened
// messages ("kom_pok.pok") as any bytes: the input's two parts. A number
// the reply gives is a plain one, and marking it opened works over any
// file in the program's folder, in that folder or in the profile's.
#include "fuzz_support.h"

#include "online/message_reply.h"
#include "online/service_reply.h"
#include "online/shown_messages.h"

#include <QDir>
#include <QFile>

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    silenceQtMessages();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const auto [reply, shownFile] = splitFiles(inputBytes(data, size));
    const std::optional<int> number = numerWiadomosci(tekstOdpowiedzi(reply.toByteArray()));
    if (!number)
        return 0;
    require(*number >= 0, "a message number is a plain number");

    const PlikiPokazanych files{scratchFolder() + QStringLiteral("program/"), scratchFolder() + QStringLiteral("profile/")};
    QDir().mkpath(files.folderProfilu);
    QFile::remove(files.folderProfilu + QStringLiteral("kom_pok.pok"));
    writeScratchFile(files.folderProgramu + QStringLiteral("kom_pok.pok"), shownFile);
    CzyWiadomoscPokazana(files, *number);
    require(ZapiszWiadomoscPokazana(files, *number), "an opened message is marked in one of the folders");
    require(CzyWiadomoscPokazana(files, *number), "a message marked opened counts as opened");
    return 0;
}
