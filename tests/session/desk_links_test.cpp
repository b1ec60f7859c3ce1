/*
 * Checks how an installation's page settings become the addresses that the desk's links open. Each
 * test builds a temporary installation whose about page exists and may write a settings file. It
 * loads that file with WczytajAdresyStron and asks adresPrezentacji, adresProducenta or
 * adresProduktu for an address. An empty address means the link does not open.
 */
#include "session/desk_links.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// An installation with its own about page and the given page settings.
class DeskLinks : public ::testing::Test
{
protected:
    DeskLinks()
    {
        // The about page must exist on disk, because a local page setting resolves to a file
        // address only when its file is there; "INFO/mi/brak.html" is never created and so gives
        // nothing.
        QDir(root()).mkpath(QStringLiteral("INFO/mi"));
        QFile page(root() + QStringLiteral("INFO/mi/index.html"));
        EXPECT_TRUE(page.open(QIODevice::WriteOnly));
    }

    QString root() const { return m_dir.path() + u'/'; }
    AdresyStron settings(const QByteArray &lines) const
    {
        QFile file(root() + QStringLiteral("strony.ini"));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        // The section header is written before the given lines, so each case supplies only
        // "key=value" lines; the file is closed before loading so the loader reads all of it.
        file.write("[Strony]\n" + lines);
        file.close();
        return WczytajAdresyStron(root());
    }
    QString aboutPage() const { return QUrl::fromLocalFile(root() + QStringLiteral("INFO/mi/index.html")).toString(); }

    QTemporaryDir m_dir;
};

} // namespace

TEST_F(DeskLinks, WithoutSettingsThePlaceholdersNeverOpen)
{
    const AdresyStron defaults = WczytajAdresyStron(root());
    // With no settings file, the defaults still hold placeholder addresses, yet none of the three
    // functions returns them.
    EXPECT_TRUE(defaults.produkt.contains(QStringLiteral(".example/")));
    EXPECT_TRUE(adresPrezentacji(defaults, root()).isEmpty());
    EXPECT_TRUE(adresProducenta(defaults, root(), 0, 0).isEmpty());
    EXPECT_TRUE(adresProduktu(defaults, root(), 0, 0).isEmpty());
}

TEST_F(DeskLinks, WebAddressesAndPagesOfTheInstallation)
{
    const struct
    {
        const char *setting;
        QString maker; // what the maker's page opens
    } cases[] = {
        {"https://www.kordela.test/o-nas/", QStringLiteral("https://www.kordela.test/o-nas/?rodz=kd2")},
        {"INFO/mi/index.html", aboutPage()},
        {"INFO/mi/index.html#tworcy", aboutPage() + QStringLiteral("#tworcy")},
        {"INFO/mi/brak.html", QString()},
        {"../index.html", QString()},
        {"https://sklep.kordela.example/", QString()},
        {"ftp://www.kordela.test/", QString()},
        {"", QString()},
    };
    // An accepted https address gains the query rodz=kd2. A local path is resolved inside the
    // installation and keeps its fragment. A missing file, a path that climbs out of the
    // installation, a placeholder host, a non-https scheme and an empty setting all give an empty
    // address.
    for (const auto &c : cases) {
        const AdresyStron adresy = settings(QByteArray("Producent=") + c.setting + '\n');
        EXPECT_EQ(adresProducenta(adresy, root(), 0, 0).toString(), c.maker) << c.setting;
    }
}

TEST_F(DeskLinks, TheMakersPagesOpenOnlyInThePolishInterface)
{
    const AdresyStron adresy = settings("Prezentacja=https://www.kordela.test/film/\n"
                                        "Produkt=https://www.kordela.test/miralo2/\n");
    EXPECT_EQ(adresPrezentacji(adresy, root()).toString(), QStringLiteral("https://www.kordela.test/film/"))
        << "the presentation has no query";
    // The query is the same for the fourth argument 0 and 2, while a nonzero third argument or a
    // fourth argument of 3 gives an empty address.
    EXPECT_EQ(adresProduktu(adresy, root(), 0, 2).query(), QStringLiteral("rodz=kd2"));
    EXPECT_TRUE(adresProduktu(adresy, root(), 1, 0).isEmpty());
    EXPECT_TRUE(adresProduktu(adresy, root(), 0, 3).isEmpty());
}
