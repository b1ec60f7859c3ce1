/*
 * Records which numbered messages were opened, in an INI file kept in the program folder or, when
 * that fails, in the profile folder.
 */
#include "online/shown_messages.h"

#include "platform/ini_file.h"

namespace {

const QString kPlik = QStringLiteral("kom_pok.pok");
const QString kSekcja = QStringLiteral("Komunikaty");

QString klucz(int numer)
{
    return QStringLiteral("Kom") + QString::number(numer);
}

bool pokazanaW(const QString &folder, int numer)
{
    return IniFile(folder + kPlik).readInteger(kSekcja, klucz(numer), 0) != 0;
}

bool zapiszW(const QString &folder, int numer)
{
    IniFile plik(folder + kPlik);
    plik.deleteKey(kSekcja, klucz(numer));
    plik.writeInteger(kSekcja, klucz(numer), 1);
    return plik.save();
}

} // namespace

bool CzyWiadomoscPokazana(const PlikiPokazanych &pliki, int numer)
{
    // A message counts as shown when either file holds a nonzero value for its key; a missing key
    // reads as 0.
    return pokazanaW(pliki.folderProgramu, numer) || pokazanaW(pliki.folderProfilu, numer);
}

bool ZapiszWiadomoscPokazana(const PlikiPokazanych &pliki, int numer)
{
    // The profile folder is written only when saving in the program folder fails.
    return zapiszW(pliki.folderProgramu, numer) || zapiszW(pliki.folderProfilu, numer);
}
