#include "players/save_failure.h"

#include "platform/encrypted_ini.h"

bool zmienZaszyfrowany(const QString &plik, const std::function<void(TZaszyfrowaneIni &)> &zmiana,
                       BladZapisu *blad)
{
    TZaszyfrowaneIni ini(plik);
    if (!ini.Odszyfruj()) {
        if (blad)
            *blad = {plik, QStringLiteral("pliku nie da się odczytać, więc nie zostanie nadpisany")};
        return false;
    }
    zmiana(ini);
    if (ini.Zaszyfruj())
        return true;
    if (blad)
        *blad = {plik, ini.OstatniBlad()};
    return false;
}

QString komunikatBleduZapisu(const QString &co, const BladZapisu &blad)
{
    QString tekst = QStringLiteral("Nie udało się zapisać ") + co + QStringLiteral(".\r\n\r\n");
    tekst += QStringLiteral("Plik: ") + blad.plik + QStringLiteral("\r\n");
    if (!blad.powod.isEmpty())
        tekst += QStringLiteral("Powód: ") + blad.powod + QStringLiteral("\r\n");
    tekst += QStringLiteral("\r\nSprawdź, czy na dysku jest wolne miejsce i czy ten folder można zapisywać. "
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
