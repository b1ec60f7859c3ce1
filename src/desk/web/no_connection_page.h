#pragma once

#include <QString>
#include <QUrl>

// The page shown when an address cannot be loaded: in the program's look,
// self-contained (no picture, style sheet or script from anywhere), with a
// link that tries the address again.
QString stronaBrakuPolaczenia(const QUrl &adres);
