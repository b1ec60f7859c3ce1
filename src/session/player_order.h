#pragma once

#include <QStringList>

// The players' names in the order the desk's list shows them: as a Polish
// reader expects, without regard to letter case (adam, Bartek, Łucja, ola,
// Zosia), not by character codes, which put every capital first and Ł after z.
QStringList nazwyWKolejnosciListy(QStringList nazwy);
