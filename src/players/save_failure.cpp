/*
 * Builds and records save failures for enciphered files. zmienZaszyfrowany runs a
 * read–modify–write while the EditLock built for the file lives, and fills a BladZapisu when
 * either end fails. komunikatBleduZapisu turns such a failure into dialog text.
 * ZgloszoneBledyZapisu remembers for the run which files were already reported.
 */
#include "players/save_failure.h"

#include "platform/edit_lock.h"
#include "platform/encrypted_ini.h"

bool zmienZaszyfrowany(const QString &plik, const std::function<void(TZaszyfrowaneIni &)> &zmiana,
                       BladZapisu *blad)
{
    const EditLock zamek(plik);
    TZaszyfrowaneIni ini(plik);
    // A failed decipher returns before zmiana runs, so the file on disk is left untouched.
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
    // Short lines: the program's message dialog holds about five.
    return QStringLiteral("Nie udało się zapisać ") + co + QStringLiteral(".\r\n") + blad.powod
           + QStringLiteral("\r\nZwolnij miejsce na dysku albo sprawdź prawa zapisu. "
                            "Do tego czasu nowe wyniki nie będą zapamiętane.");
}

bool ZgloszoneBledyZapisu::pierwszyRaz(const QString &plik)
{
    if (m_pliki.contains(plik))
        return false;
    m_pliki.insert(plik);
    return true;
}
