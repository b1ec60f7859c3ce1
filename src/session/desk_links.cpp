/*
 * Reads the presentation, producer and product page settings from strony.ini in the program folder
 * and turns each into a QUrl. A value without a scheme must name an existing file inside the
 * installation. A value with a scheme must be http or https with a host. Anything else yields an
 * empty QUrl. The producer and product links exist only for language 0 with editions 0 to 2, and
 * their query is replaced by a fixed one.
 */
#include "session/desk_links.h"

#include "platform/ini_file.h"
#include "platform/placeholder_host.h"

#include <QDir>
#include <QFileInfo>

namespace {

const QString kPlik = QStringLiteral("strony.ini");
const QString kSekcja = QStringLiteral("Strony");

// A page of the installation by its path in it, with an optional "#" part.
QUrl stronaInstalacji(const QString &adres, const QString &folderProgramu)
{
    const QString sciezka = adres.section(u'#', 0, 0);
    const QString kotwica = adres.section(u'#', 1);
    if (sciezka.isEmpty() || QDir::isAbsolutePath(sciezka))
        return {};
    const QString plik = QDir::cleanPath(folderProgramu + sciezka);
    // cleanPath folds "..", so a path such as "help/../../x.html" resolves outside the folder and
    // fails the prefix test.
    if (!plik.startsWith(QDir::cleanPath(folderProgramu) + u'/') || !QFileInfo(plik).isFile())
        return {};
    QUrl url = QUrl::fromLocalFile(plik);
    if (!kotwica.isEmpty())
        url.setFragment(kotwica);
    return url;
}

QUrl rozwiaz(const QString &ustawienie, const QString &folderProgramu, bool zZapytaniem)
{
    const QString adres = ustawienie.trimmed();
    const QUrl url(adres);
    // A path such as "help/index.html#a" has no scheme and is taken as an installation page.
    if (url.scheme().isEmpty())
        return stronaInstalacji(adres, folderProgramu);
    if ((url.scheme() != u"https" && url.scheme() != u"http") || url.host().isEmpty() || isPlaceholderHost(url))
        return {};
    QUrl strona = url;
    // setQuery replaces any query the setting already had.
    if (zZapytaniem)
        strona.setQuery(QStringLiteral("rodz=kd2"));
    return strona;
}

bool jezykZeStronami(int nrJezyka, int nrEdycji)
{
    return nrJezyka == 0 && nrEdycji >= 0 && nrEdycji <= 2;
}

} // namespace

AdresyStron WczytajAdresyStron(const QString &folderProgramu)
{
    const IniFile ini(folderProgramu + kPlik);
    AdresyStron adresy;
    // Each key falls back to the default held in AdresyStron when it is absent.
    adresy.prezentacja = ini.readString(kSekcja, QStringLiteral("Prezentacja"), adresy.prezentacja);
    adresy.producent = ini.readString(kSekcja, QStringLiteral("Producent"), adresy.producent);
    adresy.produkt = ini.readString(kSekcja, QStringLiteral("Produkt"), adresy.produkt);
    return adresy;
}

QUrl adresPrezentacji(const AdresyStron &adresy, const QString &folderProgramu)
{
    return rozwiaz(adresy.prezentacja, folderProgramu, false);
}

QUrl adresProducenta(const AdresyStron &adresy, const QString &folderProgramu, int nrJezyka, int nrEdycji)
{
    return jezykZeStronami(nrJezyka, nrEdycji) ? rozwiaz(adresy.producent, folderProgramu, true) : QUrl();
}

QUrl adresProduktu(const AdresyStron &adresy, const QString &folderProgramu, int nrJezyka, int nrEdycji)
{
    return jezykZeStronami(nrJezyka, nrEdycji) ? rozwiaz(adresy.produkt, folderProgramu, true) : QUrl();
}
