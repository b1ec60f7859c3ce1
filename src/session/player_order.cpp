#include "session/player_order.h"

#include <QCollator>
#include <QLocale>

#include <algorithm>

QStringList nazwyWKolejnosciListy(QStringList nazwy)
{
    QCollator kolejnosc{QLocale(QLocale::Polish, QLocale::Poland)};
    kolejnosc.setCaseSensitivity(Qt::CaseInsensitive);
    // Names that differ only in letter case still come in one fixed order.
    std::stable_sort(nazwy.begin(), nazwy.end(), [&](const QString &a, const QString &b) {
        const int porownanie = kolejnosc.compare(a, b);
        return porownanie != 0 ? porownanie < 0 : a < b;
    });
    return nazwy;
}
