#include "online/version_compare.h"

#include <QStringList>

namespace {

bool dziesietna(const QString &liczba)
{
    for (const QChar znak : liczba) {
        if (znak < u'0' || znak > u'9')
            return false;
    }
    return true;
}

// Compares decimal numbers of any length as digit strings.
int porownaj(QString a, QString b)
{
    while (a.size() > 1 && a.startsWith(u'0'))
        a.remove(0, 1);
    while (b.size() > 1 && b.startsWith(u'0'))
        b.remove(0, 1);
    if (a.size() != b.size())
        return a.size() < b.size() ? -1 : 1;
    return a.compare(b);
}

} // namespace

bool CzyNowszaWersja(const QString &oferowana, const QString &wlasna)
{
    const QString oferta = oferowana.trimmed();
    if (oferta.isEmpty())
        return false;
    const QStringList nowe = oferta.split(u'.', Qt::SkipEmptyParts);
    // Trimmed as the offer is: a space before the own version would shift
    // every position by one.
    const QStringList stare = wlasna.trimmed().split(u'.', Qt::SkipEmptyParts);
    for (const QString &liczba : nowe) {
        if (!dziesietna(liczba))
            return false;
    }
    for (qsizetype i = 0; i < nowe.size() && i < stare.size(); ++i) {
        if (!dziesietna(stare[i]))
            continue;
        const int wynik = porownaj(nowe[i], stare[i]);
        if (wynik != 0)
            return wynik > 0;
    }
    return false;
}
