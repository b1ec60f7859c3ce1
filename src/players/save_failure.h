#pragma once

#include <QSet>
#include <QString>

#include <functional>

class TZaszyfrowaneIni;

// A save of a player's, profile or options file that did not reach the disk.
struct BladZapisu
{
    QString plik;  // the file that keeps its old content
    QString powod; // a sentence naming the file and the reason, in plain words
};

// "Nie można odczytać pliku …": the reason for leaving an unreadable file be.
BladZapisu nieczytelnyPlik(const QString &plik);

// Reads the enciphered file, applies `zmiana` and writes it back whole and
// atomically, holding the file's EditLock throughout, so that another copy
// of the program saving into the same folder cannot undo the change. An
// unreadable file is never overwritten. False, with the file
// and the reason in `blad`, when the file could not be read or written.
bool zmienZaszyfrowany(const QString &plik, const std::function<void(TZaszyfrowaneIni &)> &zmiana,
                       BladZapisu *blad);

// The message a parent or teacher reads when a save failed: what was not
// saved (`co`, e.g. "postępów gracza Ala"), where, and what to do.
QString komunikatBleduZapisu(const QString &co, const BladZapisu &blad);

// The files whose failed save the user has been told of in this run: each is
// told once, so a full disk does not bury every game under messages.
class ZgloszoneBledyZapisu
{
public:
    // True the first time a file is named.
    bool pierwszyRaz(const QString &plik);

private:
    QSet<QString> m_pliki;
};
