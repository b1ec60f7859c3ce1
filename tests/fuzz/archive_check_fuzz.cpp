// The downloaded update archive over any bytes: its directory read and the
// whole archive judged before anything is written, then each file entry of
// an archive judged safe unpacked, as the install does. Whatever the bytes,
// a safe archive stays inside the installation and within its limit, and
// an entry unpacked holds exactly the bytes it declares.
#include "fuzz_support.h"

#include "online/archive_check.h"
#include "online/install_plan.h"
#include "platform/zip_reader.h"

#include <QFileInfo>

namespace {

// Small, so that an archive that packs a large file in few bytes is refused
// before it is unpacked, as the real limit refuses a larger one.
constexpr quint64 kLimit = 1 << 20;

bool inside(const QString &path)
{
    if (path.isEmpty() || path.startsWith(u'/') || path.contains(u'\\'))
        return false;
    for (const QStringView piece : QStringView(path).split(u'/')) {
        if (piece.isEmpty() || piece == u"." || piece == u"..")
            return false;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    silenceQtMessages();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QString archive = scratchFolder() + QStringLiteral("kd2.cab");
    writeScratchFile(archive, inputBytes(data, size));
    ZipReader reader;
    if (!reader.open(archive))
        return 0;
    const QList<ZipEntry> entries = reader.entries();
    const OcenaArchiwum judged = OcenArchiwum(entries, kLimit, MiejscaAktualizacji::zastrzezone());
    if (!judged.bezpieczne)
        return 0;
    require(judged.sciezki.size() == entries.size(), "every entry of a safe archive has its path");
    require(judged.rozmiar <= kLimit, "a safe archive keeps within the limit");
    for (const QString &path : judged.sciezki)
        require(inside(path), "every path of a safe archive stays inside");

    const QString unpacked = scratchFolder() + QStringLiteral("entry");
    for (int i = 0; i < entries.size(); ++i) {
        if (entries[i].kind == ZipEntry::Kind::File && reader.extract(i, unpacked))
            require(quint64(QFileInfo(unpacked).size()) == entries[i].size, "an unpacked entry has its declared size");
    }
    return 0;
}
