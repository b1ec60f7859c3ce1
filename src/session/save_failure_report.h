#pragma once

#include "players/save_failure.h"

class DialogPort;
struct StanAplikacji;

// Tells the user, in the program's dialog, that a save of a player's,
// profile or options file failed: once per file and run, so a full disk
// does not bury every game under messages. Every failure also goes to
// standard error.
class ZglaszanieBledowZapisu
{
public:
    ZglaszanieBledowZapisu(const StanAplikacji &stan, DialogPort &dialogi);

    void zglos(const BladZapisu &blad);

private:
    const StanAplikacji &m_stan;
    DialogPort &m_dialogi;
    ZgloszoneBledyZapisu m_zgloszone;
};

// What a file holds, as the message names it: "listy graczy", "ustawień
// programu", "historii wyników gracza <name>" or "postępów gracza <name>".
QString coZapisywano(const QString &plik, const QString &folderProfili, const QString &nazwaGracza);
