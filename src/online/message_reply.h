#pragma once

#include <QString>

#include <optional>

// The message service's addresses and reply. The query and the message page
// carry the edition code twice (as "typ" and "dla") and the two audience
// codes; no value needs encoding.
QString adresZapytaniaWiadomosci(const QString &adresSerwisu, const QString &kodEdycji, const QString &rtei,
                                 const QString &rtus);
QString adresStronyWiadomosci(const QString &adresStrony, const QString &kodEdycji, const QString &rtei,
                              const QString &rtus);

// The message number of a reply text (its lines joined and trimmed): what
// follows the first "^#^" is cut at every "^"; exactly two items make a
// reply, and the second, name=number, gives the number between its first
// and second "=". Anything else, a number that is not a plain decimal
// integer included, gives none.
std::optional<int> numerWiadomosci(const QString &odpowiedz);
