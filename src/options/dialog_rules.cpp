/*
 * Turns stored system option values into what the options dialog shows, and turns the dialog's
 * clicks back into values to store. A volume becomes a slider position, and the track string
 * Muzyka1 is padded or has one character toggled. The backdrop picture list is built from a folder
 * listing, and plikDraperii turns a list entry back into a file name. The sixteen standard colours
 * come as fixed name and 0x00BBGGRR pairs.
 */
#include "options/dialog_rules.h"

#include "content/double_pictures.h"

#include <QCollator>

#include <algorithm>

namespace {

constexpr int kNajwiekszaGlosnosc = 100;
const QString kRozszerzenie = QStringLiteral(".bmp");
const QString kDraperiaDomyslna = QStringLiteral("default.bmp");

} // namespace

int pozycjaSuwaka(int glosnosc)
{
    // 0 and 100 pass through unchanged; 120 or -1 gives kPoczatekSuwaka, 50.
    return glosnosc >= 0 && glosnosc <= kNajwiekszaGlosnosc ? glosnosc : kPoczatekSuwaka;
}

QString utworyDoPokazania(const QString &muzyka1)
{
    // Truncation is on, so "10" shows as "101111" and "1010101" shows as "101010".
    return muzyka1.leftJustified(kLiczbaUtworow, u'1', true);
}

QString przelaczUtwor(const QString &muzyka1, int k)
{
    // No truncation here: "10" becomes "101111" whatever k is, and a value longer than six keeps
    // its extra characters.
    if (muzyka1.size() < kLiczbaUtworow)
        return muzyka1.leftJustified(kLiczbaUtworow, u'1');
    QString wynik = muzyka1;
    // A k outside 1..6 returns the value unchanged.
    if (k >= 1 && k <= kLiczbaUtworow) {
        QChar &znak = wynik[k - 1];
        znak = znak == u'1' ? u'0' : u'1';
    }
    return wynik;
}

ListaDraperii WypelnijListeDraperii(const QStringList &plikiFolderu, const QString &plik)
{
    ListaDraperii lista;
    QStringList pliki;
    for (const QString &nazwa : plikiFolderu) {
        // The stored name is the entry's text + ".bmp": other files could
        // never be found again. A large screen's twin is no choice of its own.
        if (nazwa != kDraperiaDomyslna && nazwa.endsWith(kRozszerzenie) && nazwa.size() > kRozszerzenie.size()
            && !jestPodwojny(nazwa))
            pliki.append(nazwa);
    }
    QCollator porzadek;
    porzadek.setNumericMode(true);
    // Numeric collation puts "pic2.bmp" before "pic10.bmp".
    std::sort(pliki.begin(), pliki.end(), porzadek);
    for (const QString &nazwa : pliki)
        lista.nazwy.append(nazwa.chopped(kRozszerzenie.size()));
    if (!pliki.isEmpty())
        lista.wybrana = std::max(0, int(pliki.indexOf(plik)));
    return lista;
}

QString plikDraperii(const QString &tekstListy)
{
    return tekstListy + kRozszerzenie;
}

QList<KolorListy> koloryStandardowe()
{
    return {
        {QStringLiteral("Czarny"), 0x000000},   {QStringLiteral("Bordowy"), 0x000080},
        {QStringLiteral("Zielony"), 0x008000},  {QStringLiteral("Oliwkowy"), 0x008080},
        {QStringLiteral("Granatowy"), 0x800000}, {QStringLiteral("Fioletowy"), 0x800080},
        {QStringLiteral("Morski"), 0x808000},   {QStringLiteral("Szary"), 0x808080},
        {QStringLiteral("Srebrny"), 0xC0C0C0},  {QStringLiteral("Czerwony"), 0x0000FF},
        {QStringLiteral("Limonkowy"), 0x00FF00}, {QStringLiteral("Żółty"), 0x00FFFF},
        {QStringLiteral("Niebieski"), 0xFF0000}, {QStringLiteral("Fuksja"), 0xFF00FF},
        {QStringLiteral("Błękitny"), 0xFFFF00}, {QStringLiteral("Biały"), 0xFFFFFF},
    };
}
