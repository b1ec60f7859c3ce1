/*
 * Builds the addresses of the help, about, sources and newsletter pages by plain concatenation.
 * Turns an address into a QUrl for the view. A local path is split at the first '#' or '?' after
 * its last '/', so path, query and fragment each land in their own part.
 */
#include "session/page_addresses.h"

#include <algorithm>

namespace {

// The newsletter's sign-up code of this product: 32 lowercase hexadecimal digits.
const QString kKodNewslettera = QStringLiteral("5f3c9a1e7b2d4086c1e9a7f35b08d2c4");

} // namespace

QString stronaPomocy(const QString &folderPomocy, const QString &kodEdycji)
{
    return folderPomocy + kodEdycji + QStringLiteral("/index.html#1");
}

QString stronaOProgramie(const QString &folderInfo, const QString &kodEdycji, const QString &rtus)
{
    return folderInfo + kodEdycji + QStringLiteral("/index.html?rtus=") + rtus;
}

QString stronaZrodel(const QString &folderZrodel)
{
    return folderZrodel + QStringLiteral("index.html#1");
}

QString stronaNewslettera(const QString &adresStrony)
{
    return adresStrony + QStringLiteral("/rejestracja/?code=") + kKodNewslettera;
}

QUrl adresDlaWidoku(const QString &adres)
{
    const QUrl url(adres);
    if (url.scheme() == u"https" || url.scheme() == u"http")
        return url;
    // The "#" or "?" after the file's name, not one inside a folder's name.
    const qsizetype nazwa = adres.lastIndexOf(u'/') + 1;
    qsizetype koniec = adres.size();
    for (const QChar znak : {u'#', u'?'}) {
        const qsizetype i = adres.indexOf(znak, nazwa);
        if (i >= 0)
            koniec = std::min(koniec, i);
    }
    // For "/h/pl/index.html?x=1#2" the file is /h/pl/index.html, the query "x=1" and the fragment
    // "2"; a lone "?" sets no query.
    QUrl plik = QUrl::fromLocalFile(adres.left(koniec));
    const QString reszta = adres.mid(koniec);
    const qsizetype krzyzyk = reszta.indexOf(u'#');
    const QString zapytanie = reszta.left(krzyzyk < 0 ? reszta.size() : krzyzyk);
    if (zapytanie.size() > 1)
        plik.setQuery(zapytanie.mid(1));
    if (krzyzyk >= 0)
        plik.setFragment(reszta.mid(krzyzyk + 1));
    return plik;
}

QUrl adresStronyDocelowej(const QString &linkTarget)
{
    // StrictMode rejects malformed input rather than repairing it, and the address must also be
    // https with a host.
    const QUrl url(linkTarget.trimmed(), QUrl::StrictMode);
    if (!url.isValid() || url.scheme() != u"https" || url.host().isEmpty())
        return {};
    return url;
}
