#pragma once

#include <QString>

// "kom_pok.pok", the messages the user has opened: section "Komunikaty",
// one key "Kom" + number with the value 1 per opened message. It lives in
// the program's folder; where that folder cannot be written (an
// installation for every user of the computer) it is kept in the user's
// profile folder instead, and a message counts as opened when either file
// says so.
struct PlikiPokazanych
{
    QString folderProgramu; // each ending in "/"
    QString folderProfilu;
};

bool CzyWiadomoscPokazana(const PlikiPokazanych &pliki, int numer);

// Marks the message as opened: the key is deleted and written anew, in the
// program's folder or, when that fails, in the profile folder. False when
// neither could be written.
bool ZapiszWiadomoscPokazana(const PlikiPokazanych &pliki, int numer);
