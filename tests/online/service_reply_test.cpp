/*
 * Tests of the update query address, of reading the service's name=value reply, and of loading
 * serwis.ini from the program folder. When serwis.ini is missing, or a value in it is not usable,
 * placeholder values are used instead.
 */
#include "online/service_query.h"
#include "online/service_reply.h"
#include "online/service_settings.h"

#include "test_files.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

TEST(ZapytajSerwis, TheAddressJoinsTheValuesInTheirOrderWithoutEncoding)
{
    // The values are, in order, the program version, the edition and the two audience codes.
    const DaneZapytania dane{QStringLiteral("2.0.0.1"), QStringLiteral("mi"), QStringLiteral("rteiEdu"),
                             QStringLiteral("rtusUczen")};
    // The edition gets _NEW appended, the values are inserted unencoded in a fixed order after
    // wer, and the path is /komunikacja/kd/.
    EXPECT_EQ(adresZapytania(QStringLiteral("https://serwis.kordela.example"), dane),
              QStringLiteral("https://serwis.kordela.example/komunikacja/kd/?wer=2.0.0.1&rodz=kd2&typ=mi_NEW"
                             "&rtei=rteiEdu&rtus=rtusUczen"));
}

TEST(OdpowiedzSerwisu, IsReadTheSameOnOneLineOrManyInAnyEncoding)
{
    const QByteArray bom = QByteArray("\xEF\xBB\xBF");
    const struct
    {
        const char *what;
        QByteArray body;
        const char *version;
        const char *address;
        // The expected link is the same text whichever way the bytes below are encoded:
        // Windows-1250 with no mark, or UTF-8 after a BOM.
        const char *link; // UTF-8
    } cases[] = {
        {"one line with ^", "nr_wersji=2.0.1.7^adres_url=https://a/kd2.zip^wielkosc=5120^linkTarget=^nr_komunikatu=3",
         "2.0.1.7", "https://a/kd2.zip", ""},
        {"several lines", "  \r\nnr_wersji=2.0.1.7\r\nadres_url=https://a/kd2.zip\nwielkosc=5120\r\n\r\n",
         "2.0.1.7", "https://a/kd2.zip", ""},
        {"names in any case, the first of two wins", "NR_WERSJI=3.0^nr_wersji=4.0^Adres_URL=https://b=c",
         "3.0", "https://b=c", ""},
        {"missing names are empty, junk is ignored", "to nie jest odpowiedź^=^linkTarget", "", "", ""},
        {"Windows-1250 without a mark", "linkTarget=https://a/\xB3\xF3\x64\xBF", "", "", "https://a/łódż"},
        {"UTF-8 with a mark", bom + "linkTarget=https://a/\xC5\x82\xC3\xB3\x64\xC5\xBC", "", "", "https://a/łódż"},
        {"UTF-16 with a mark", QByteArray("\xFF\xFE", 2) + QByteArray("n\0r\0_\0w\0e\0r\0s\0j\0i\0=\0" "5\0", 22), "5",
         "", ""},
        {"a trimmed value keeps its inner spaces", "nr_wersji= 2.1 ^adres_url=", " 2.1 ", "", ""},
    };
    for (const auto &c : cases) {
        const OdpowiedzSerwisu odpowiedz = OdczytajOdpowiedz(tekstOdpowiedzi(c.body));
        EXPECT_EQ(odpowiedz.nr_wersji, QString::fromUtf8(c.version)) << c.what;
        EXPECT_EQ(odpowiedz.adres_url, QString::fromUtf8(c.address)) << c.what;
        EXPECT_EQ(odpowiedz.linkTarget, QString::fromUtf8(c.link)) << c.what;
    }
    // wielkosc, nr_komunikatu and sha256 are read as text, just like the other fields.
    const OdpowiedzSerwisu pelna = OdczytajOdpowiedz(tekstOdpowiedzi("wielkosc=5120^nr_komunikatu=3^sha256=ab12"));
    EXPECT_EQ(pelna.wielkosc, QStringLiteral("5120"));
    EXPECT_EQ(pelna.nr_komunikatu, QStringLiteral("3"));
    EXPECT_EQ(pelna.sha256, QStringLiteral("ab12"));
}

TEST(UstawieniaSerwisu, ComeFromTheFileBesideTheProgramWithPlaceholdersOtherwise)
{
    QTemporaryDir dir;
    const QString folder = dir.path() + u'/';
    // With no serwis.ini, both addresses are placeholders under .example, there is no certificate
    // file, and the limit is 1 GiB (1 << 30 bytes).
    const UstawieniaSerwisu domyslne = WczytajUstawieniaSerwisu(folder);
    EXPECT_TRUE(domyslne.adresSerwisu.endsWith(QStringLiteral(".example")));
    EXPECT_TRUE(domyslne.adresStrony.endsWith(QStringLiteral(".example")));
    EXPECT_TRUE(domyslne.plikCertyfikatow.isEmpty());
    EXPECT_EQ(domyslne.limitAktualizacji, qint64(1) << 30);

    writeFile(folder + QStringLiteral("serwis.ini"),
              "[Serwis]\r\nadresSerwisu=https://lustro.szkola.example/kordela/\r\nadresStrony=https://szkola.example\r\n"
              "certyfikaty=certs/szkola.pem\r\nlimitAktualizacjiMiB=200\r\n");
    const UstawieniaSerwisu szkola = WczytajUstawieniaSerwisu(folder);
    // The trailing slash of adresSerwisu is dropped.
    EXPECT_EQ(szkola.adresSerwisu, QStringLiteral("https://lustro.szkola.example/kordela"));
    // A relative certificate path is resolved against the program folder.
    EXPECT_EQ(szkola.plikCertyfikatow, folder + QStringLiteral("certs/szkola.pem"));
    // The limit is given in MiB: 200 << 20 = 209,715,200 bytes.
    EXPECT_EQ(szkola.limitAktualizacji, qint64(200) << 20);
    // The manual update page is adresStrony + "/kd2_aktualizacja/?typ=" + the number passed.
    EXPECT_EQ(adresRecznejAktualizacji(szkola, 0), QStringLiteral("https://szkola.example/kd2_aktualizacja/?typ=0"));

    writeFile(folder + QStringLiteral("serwis.ini"), "[Serwis]\r\nlimitAktualizacjiMiB=-5\r\n");
    // A negative limit falls back to the default of 1 GiB.
    EXPECT_EQ(WczytajUstawieniaSerwisu(folder).limitAktualizacji, qint64(1) << 30);
}

} // namespace
