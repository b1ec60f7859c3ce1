/*
 * Builds both of the message service's addresses from one shared query string and reads the
 * message number out of the service's reply text.
 */
#include "online/message_reply.h"

#include <QStringList>

namespace {

QString zapytanie(const QString &kodEdycji, const QString &rtei, const QString &rtus)
{
    // Values go in exactly as given: edition "X" with codes "1" and "2" gives
    // "?rodz=kd2&typ=X&dla=X&rtei=1&rtus=2".
    return QStringLiteral("?rodz=kd2&typ=") + kodEdycji + QStringLiteral("&dla=") + kodEdycji
           + QStringLiteral("&rtei=") + rtei + QStringLiteral("&rtus=") + rtus;
}

// Digits only, as the service writes its numbers: no sign, no fraction,
// nothing past an int.
std::optional<int> liczbaDziesietna(const QString &tekst)
{
    if (tekst.isEmpty())
        return std::nullopt;
    for (const QChar znak : tekst) {
        // Checking each character first refuses "+5" or "-1", which toInt alone accepts; toInt can
        // then fail only on a number past int, such as "99999999999".
        if (znak < u'0' || znak > u'9')
            return std::nullopt;
    }
    bool ok = false;
    const int liczba = tekst.toInt(&ok, 10);
    return ok ? std::optional<int>(liczba) : std::nullopt;
}

} // namespace

QString adresZapytaniaWiadomosci(const QString &adresSerwisu, const QString &kodEdycji, const QString &rtei,
                                 const QString &rtus)
{
    return adresSerwisu + QStringLiteral("/komunikacja/kd/index.php") + zapytanie(kodEdycji, rtei, rtus);
}

QString adresStronyWiadomosci(const QString &adresStrony, const QString &kodEdycji, const QString &rtei,
                              const QString &rtus)
{
    return adresStrony + QStringLiteral("/komunikaty/kd2/") + zapytanie(kodEdycji, rtei, rtus);
}

std::optional<int> numerWiadomosci(const QString &odpowiedz)
{
    QString tekst = odpowiedz.trimmed();
    const QString znacznik = QStringLiteral("^#^");
    // Without the marker the whole trimmed text is split. Example: "xx^#^a^n=42" leaves "a^n=42",
    // items "a" and "n=42", parts "n" and "42", and the number 42.
    if (const qsizetype poczatek = tekst.indexOf(znacznik); poczatek >= 0)
        tekst = tekst.mid(poczatek + znacznik.size());
    const QStringList elementy = tekst.trimmed().split(u'^');
    if (elementy.size() != 2)
        return std::nullopt;
    const QStringList czesci = elementy.at(1).split(u'=');
    // "n=42=7" has three parts and still gives 42.
    if (czesci.size() < 2)
        return std::nullopt;
    return liczbaDziesietna(czesci.at(1).trimmed());
}
