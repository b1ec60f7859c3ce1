#pragma once

#include <QString>
#include <QUrl>

// The pages the desk opens in the user's browser: the presentation ("Zobacz
// film", bPrezentacja), the maker's page ("Wizytówka", bWizytowka) and the
// product's page (pLogo). An installation names them in its file
// "strony.ini", section [Strony], keys Prezentacja, Producent and Produkt:
// each a web address, or a page of the installation by its path in it
// ("INFO/mi/index.html#tworcy"). What it leaves out keeps a placeholder
// under ".example", and a placeholder is never opened: the program builds
// in no real host.
struct AdresyStron
{
    QString prezentacja = QStringLiteral("https://www.kordela.example/prezentacja/");
    QString producent = QStringLiteral("https://www.kordela.example/");
    QString produkt = QStringLiteral("https://www.kordela.example/miralo2/");
};

// The settings of the installation folder (ending in "/").
AdresyStron WczytajAdresyStron(const QString &folderProgramu);

// What the desk opens; empty for nothing. A web address opens unless its
// host is a placeholder; the maker's and the product's web pages get the
// query "rodz=kd2". A page of the installation opens as it is, when it
// exists and lies inside the installation. The maker's and the product's
// pages open only for the Polish interface of the three editions.
QUrl adresPrezentacji(const AdresyStron &adresy, const QString &folderProgramu);
QUrl adresProducenta(const AdresyStron &adresy, const QString &folderProgramu, int nrJezyka, int nrEdycji);
QUrl adresProduktu(const AdresyStron &adresy, const QString &folderProgramu, int nrJezyka, int nrEdycji);
