#include "save_failure.h"

#include "edit_lock.h"
#include "encrypted_ini.h"

bool zmienZaszyfrowany(const QString &plik, const std::function<void(TZaszyfrowaneIni &)> &zmiana,
                       BladZapisu *blad)
{
    const EditLock zamek(plik);
    TZaszyfrowaneIni ini(plik);
    if (!ini.Odszyfruj()) {
        if (blad)
            *blad = nieczytelnyPlik(plik);
        return false;
    }
    zmiana(ini);
    if (ini.Zaszyfruj())
        return true;
    if (blad)
        *blad = {plik, ini.OstatniBlad()};
    return false;
}

BladZapisu nieczytelnyPlik(const QString &plik)
{
    return {plik, QStringLiteral("Nie można odczytać pliku %1, więc nie zostanie on nadpisany.").arg(plik)};
}

QString komunikatBleduZapisu(const QString &co, const BladZapisu &blad)
{
    QString tekst = QStringLiteral("Nie udało się zapisać ") + co + QStringLiteral(".\r\n\r\n");
    tekst += blad.powod;
    tekst += QStringLiteral("\r\n\r\nSprawdź, czy na dysku jest wolne miejsce i czy ten folder można zapisywać. "
                            "Dopóki zapis się nie uda, nowe wyniki nie będą zapamiętane.");
    return tekst;
}

bool ZgloszoneBledyZapisu::pierwszyRaz(const QString &plik)
{
    if (m_pliki.contains(plik))
        return false;
    m_pliki.insert(plik);
    return true;
}
