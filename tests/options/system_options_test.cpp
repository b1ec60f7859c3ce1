/*
 * Covers reading and writing of the system options file: each key falls back to its default when
 * the file is missing, empty, garbled or oversized or the value is unreadable, section and key
 * names match in any case, a save writes the nineteen keys while keeping other lines and the
 * hand-set Grafika line, and stored values are read back as stored. The remaining tests cover the
 * helpers that keep those values in range where they are used, applying a pending common level,
 * and building the backdrop list. The fixture gives each test its own temporary folder, with
 * fla.set as the default file name.
 */
#include "options/dialog_rules.h"
#include "options/system_options.h"
#include "platform/ini_file.h"
#include "test_files.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

const QString kUstaw = QStringLiteral("USTAW");

class SystemOptions : public ::testing::Test
{
protected:
    QString path(const QString &name = QStringLiteral("fla.set")) const { return dir.filePath(name); }
    // Writes the content to fla.set in the temporary folder and reads it straight back, so each
    // call sees only its own bytes.
    TOpcjeSystemowe readFrom(const QByteArray &content)
    {
        writeFile(path(), content);
        return WczytajOpcjeSystemowe(path());
    }

    QTemporaryDir dir;
};

} // namespace

TEST_F(SystemOptions, MissingEmptyOrGarbledFileGivesTheDefaults)
{
    writeFile(path(QStringLiteral("empty.set")), QByteArray());
    // The length is given so the leading zero byte does not cut the data short; the header lacks
    // its ']' and key, '=' and value sit on separate lines, so nrKursora must stay 1.
    writeFile(path(QStringLiteral("garbled.set")), QByteArray("\x00\xff\xfe[USTAW\nnrKursora\n=7\n", 24));
    for (const QString &name : {QStringLiteral("missing.set"), QStringLiteral("empty.set"), QStringLiteral("garbled.set")}) {
        SCOPED_TRACE(name.toStdString());
        const TOpcjeSystemowe o = WczytajOpcjeSystemowe(path(name));
        EXPECT_TRUE(o.czyAktu);
        EXPECT_FALSE(o.czyZmienicOpcje);
        EXPECT_EQ(o.opcjaDoZmiany, 0);
        EXPECT_EQ(o.nrProfesora, 4);
        EXPECT_EQ(o.nrKursora, 1);
        EXPECT_FALSE(o.czyNieskonczonosc);
        EXPECT_EQ(o.typdrap, 3);
        EXPECT_EQ(o.strozm, 4);
        EXPECT_EQ(o.koldrap, 8421504);
        EXPECT_EQ(o.plik, QString());
        EXPECT_TRUE(o.ZawszePowitanie);
        EXPECT_EQ(o.Kursor, 0);
        EXPECT_EQ(o.Zegar, 1);
        EXPECT_TRUE(o.KomunikatPelnyUproszczony);
        EXPECT_TRUE(o.KomunikatCzytaj);
        EXPECT_EQ(o.Muzyka1, QStringLiteral("111111"));
        EXPECT_TRUE(o.Muzyka2);
        EXPECT_EQ(o.MuzykaGlosnosc, 20);
        EXPECT_EQ(o.EfektyGlosnosc, 30);
    }
}

TEST_F(SystemOptions, PartialFileKeepsTheDefaultsOfMissingAndUnreadableKeys)
{
    // The key under [Inne] is ignored, [ustaw] and NRPROFESORA match in any case, CRLF endings are
    // accepted, and czyAktu=5 and Zegar=abc keep their defaults; each key not set on expected must
    // equal its default.
    const TOpcjeSystemowe o = readFrom("[Inne]\nnrProfesora=1\n"
                                       "[ustaw]\r\nNRPROFESORA=2\r\ntypdrap=4\r\nplik=Las.bmp\r\n"
                                       "Muzyka2=0\r\nczyAktu=5\r\nZegar=abc\r\nMuzyka1=010011\r\n");
    TOpcjeSystemowe expected;
    expected.nrProfesora = 2;
    expected.typdrap = 4;
    expected.plik = QStringLiteral("Las.bmp");
    expected.Muzyka2 = false;
    expected.Muzyka1 = QStringLiteral("010011");
    EXPECT_EQ(o, expected);
}

TEST_F(SystemOptions, WriteStoresAllNineteenKeysAndReadsBackTheSame)
{
    TOpcjeSystemowe o;
    o.czyAktu = false;
    o.czyZmienicOpcje = true;
    o.opcjaDoZmiany = 4;
    o.nrProfesora = 5;
    o.nrKursora = 3;
    o.czyNieskonczonosc = true;
    o.typdrap = 1;
    o.strozm = 9;
    o.koldrap = 0x123456;
    o.plik = QStringLiteral("Gwiazdy.bmp");
    o.ZawszePowitanie = false;
    o.Kursor = 77;
    o.Zegar = 2;
    o.KomunikatPelnyUproszczony = false;
    o.KomunikatCzytaj = false;
    o.Muzyka1 = QStringLiteral("000000");
    o.Muzyka2 = false;
    o.MuzykaGlosnosc = 100;
    o.EfektyGlosnosc = 0;

    // The folder does not exist yet, and an existing file keeps its other lines.
    const QString file = dir.filePath(QStringLiteral("mi/PROFILES/fla.set"));
    QDir().mkpath(QFileInfo(file).absolutePath());
    // The older czyAktu=1 line must be replaced, not duplicated, and the [Inne] section must
    // survive the save.
    writeFile(file, "[Inne]\nklucz=tak\n[USTAW]\nczyAktu=1\n");
    ASSERT_TRUE(ZapiszOpcjeSystemowe(file, o));
    EXPECT_EQ(WczytajOpcjeSystemowe(file), o);

    const IniFile ini(file);
    const QStringList keys = ini.sectionKeys(kUstaw);
    const QSet<QString> expectedKeys{
        u"czyAktu"_s, u"czyZmienicOpcje"_s, u"opcjaDoZmiany"_s, u"nrProfesora"_s, u"nrKursora"_s,
        u"czyNieskonczonosc"_s, u"typdrap"_s, u"strozm"_s, u"koldrap"_s, u"plik"_s,
        u"ZawszePowitanie"_s, u"Kursor"_s, u"Zegar"_s, u"KomunikatPelnyUproszczony"_s,
        u"KomunikatCzytaj"_s, u"Muzyka1"_s, u"Muzyka2"_s, u"MuzykaGlosnosc"_s, u"EfektyGlosnosc"_s};
    // Exactly nineteen keys, so the old czyAktu line left no second entry.
    EXPECT_EQ(keys.size(), 19);
    EXPECT_EQ(QSet<QString>(keys.begin(), keys.end()), expectedKeys);
    EXPECT_EQ(ini.readString(kUstaw, u"czyAktu"_s, QString()), u"0"_s);
    EXPECT_EQ(ini.readString(kUstaw, u"czyZmienicOpcje"_s, QString()), u"1"_s);
    // 0x123456 is stored in decimal, as 1193046.
    EXPECT_EQ(ini.readString(kUstaw, u"koldrap"_s, QString()), u"1193046"_s);
    EXPECT_EQ(ini.readString(u"Inne"_s, u"klucz"_s, QString()), u"tak"_s);

    // Defaults written to a new file are written whole too.
    const QString fresh = dir.filePath(QStringLiteral("new/fla.set"));
    // The folder new does not exist yet, so the save must create it.
    ASSERT_TRUE(ZapiszOpcjeSystemowe(fresh, TOpcjeSystemowe{}));
    EXPECT_EQ(IniFile(fresh).sectionKeys(kUstaw).size(), 19);
    // Booleans are written as 1 and 0.
    EXPECT_EQ(IniFile(fresh).readString(kUstaw, u"Muzyka2"_s, QString()), u"1"_s);
}

// The backend switch is set by hand and read only: a save by the options
// dialog keeps its line, and its value as written.
TEST_F(SystemOptions, GrafikaIsReadAndItsLineOutlivesASave)
{
    EXPECT_EQ(readFrom("[USTAW]\nnrProfesora=2\n").Grafika, QString());
    writeFile(path(), "[USTAW]\r\nGrafika=Software\r\nnrProfesora=2\r\n");
    TOpcjeSystemowe o = WczytajOpcjeSystemowe(path());
    EXPECT_EQ(o.Grafika, u"Software"_s);

    // Clearing the field before saving shows that the save keeps the file's line instead of
    // writing the field.
    o.Grafika.clear();
    o.nrProfesora = 3;
    ASSERT_TRUE(ZapiszOpcjeSystemowe(path(), o));
    const TOpcjeSystemowe back = WczytajOpcjeSystemowe(path());
    EXPECT_EQ(back.Grafika, u"Software"_s);
    EXPECT_EQ(back.nrProfesora, 3);
}

// The desk size came later than the nineteen keys: fit to the screen unless
// the file asks for the original size.
TEST_F(SystemOptions, DeskSizeFitsTheScreenUnlessTheOriginalIsAskedFor)
{
    // Missing and unreadable values give fit to screen; only a readable key, in any case, picks
    // the original size.
    EXPECT_EQ(readFrom("[USTAW]\nnrProfesora=2\n").RozmiarBiurka, kRozmiarDoEkranu);
    EXPECT_EQ(readFrom("[USTAW]\nRozmiarBiurka=abc\n").RozmiarBiurka, kRozmiarDoEkranu);
    EXPECT_EQ(readFrom("[USTAW]\r\nrozmiarbiurka=1\r\n").RozmiarBiurka, kRozmiarOryginalny);
}

// A 300 MB fla.set used to take seconds and gigabytes to read; now it is
// not read at all, and the options dialog cannot replace it with nineteen
// keys either. A sparse file keeps the test fast.
TEST_F(SystemOptions, OversizedFileGivesTheDefaultsAndIsNeverReplaced)
{
    const QByteArray start = "[USTAW]\r\nnrProfesora=2\r\n";
    writeFile(path(), start);
    QFile big(path());
    // resize makes a 300 MiB file without writing its bytes.
    ASSERT_TRUE(big.resize(300 * 1024 * 1024));

    // Even the nrProfesora=2 at its start is not read: the result equals the defaults.
    EXPECT_EQ(WczytajOpcjeSystemowe(path()), TOpcjeSystemowe{});
    QString reason;
    EXPECT_FALSE(ZapiszOpcjeSystemowe(path(), TOpcjeSystemowe{}, &reason));
    EXPECT_TRUE(reason.contains(path())) << reason.toStdString();
    // The refused save left the size and the first bytes as they were.
    EXPECT_EQ(big.size(), 300 * 1024 * 1024);
    ASSERT_TRUE(big.open(QIODevice::ReadOnly));
    EXPECT_EQ(big.read(start.size()), start);
}

// Reading keeps every stored value as it is, out of range or not: the uses
// that cannot take one keep it in range themselves.
TEST_F(SystemOptions, StoredValuesAreReadAsStored)
{
    struct Case
    {
        const char *line;
        void (*expect)(TOpcjeSystemowe &);
    };
    const Case cases[] = {
        {"nrProfesora=9", [](TOpcjeSystemowe &o) { o.nrProfesora = 9; }},
        {"nrKursora=4", [](TOpcjeSystemowe &o) { o.nrKursora = 4; }},
        {"typdrap=7", [](TOpcjeSystemowe &o) { o.typdrap = 7; }},
        {"Zegar=5", [](TOpcjeSystemowe &o) { o.Zegar = 5; }},
        {"opcjaDoZmiany=5", [](TOpcjeSystemowe &o) { o.opcjaDoZmiany = 5; }},
        {"MuzykaGlosnosc=150", [](TOpcjeSystemowe &o) { o.MuzykaGlosnosc = 150; }},
        {"EfektyGlosnosc=-5", [](TOpcjeSystemowe &o) { o.EfektyGlosnosc = -5; }},
        {"strozm=100000", [](TOpcjeSystemowe &o) { o.strozm = 100000; }},
        {"Muzyka1=11", [](TOpcjeSystemowe &o) { o.Muzyka1 = u"11"_s; }},
        {"Muzyka1=0x0", [](TOpcjeSystemowe &o) { o.Muzyka1 = u"0x0"_s; }},
        {"koldrap=-1", [](TOpcjeSystemowe &o) { o.koldrap = -1; }},
        {"Kursor=-7", [](TOpcjeSystemowe &o) { o.Kursor = -7; }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.line);
        TOpcjeSystemowe expected;
        c.expect(expected);
        // Each case is one line under [USTAW]; expected differs from the defaults only in that
        // key, values out of range included.
        EXPECT_EQ(readFrom(QByteArray("[USTAW]\n") + c.line + '\n'), expected);
    }
}

// A stored volume: what the dialog's slider shows and a confirm stores, and
// what the sound players are given.
TEST(StoredVolume, DialogAndPlayersKeepTheSlidersRange)
{
    struct Case
    {
        int stored;
        int shown;
        int played;
    };
    const Case cases[] = {
        {20, 20, 20}, {0, 0, 0}, {100, 100, 100}, {150, 50, 100}, {101, 50, 100}, {-5, 50, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.stored);
        EXPECT_EQ(pozycjaSuwaka(c.stored), c.shown);
        EXPECT_EQ(glosnoscOdtwarzania(c.stored), c.played);
    }
}

TEST(UsesOfStoredValues, KeepThemInRange)
{
    // In these cases a huge value is capped at 10 passes and a negative one gives none.
    EXPECT_EQ(przejsciaFiltra(100000), 10) << "each pass filters the whole screen";
    EXPECT_EQ(przejsciaFiltra(-3), 0);
    EXPECT_EQ(przejsciaFiltra(4), 4);
    // Kinds 1 to 4 count as a backdrop; 0, 5 and values far outside do not.
    for (int kind : {1, 2, 3, 4})
        EXPECT_TRUE(jestDraperia(kind)) << kind;
    for (int kind : {0, 5, -1, 200})
        EXPECT_FALSE(jestDraperia(kind)) << kind;
}

TEST(CommonLevel, AppliesOnExerciseScreensAndStaysPendingElsewhere)
{
    for (int screen = 0; screen <= 5; ++screen) {
        SCOPED_TRACE(screen);
        TOpcjeSystemowe o;
        o.czyZmienicOpcje = true;
        o.opcjaDoZmiany = 2;
        std::vector<TCwiczenie> cwiczenia(3);
        cwiczenia[0].poziom = 0;
        cwiczenia[1].poziom = 4;
        cwiczenia[2].poziom = 3;

        // Screens 0 and 1 leave the request pending; from 2 up it sets every exercise to level 2,
        // clears czyZmienicOpcje and returns true.
        const bool applies = screen >= 2;
        EXPECT_EQ(ZastosujWspolnyPoziom(o, screen, cwiczenia), applies);
        EXPECT_EQ(o.czyZmienicOpcje, !applies);
        if (applies) {
            for (const TCwiczenie &c : cwiczenia)
                EXPECT_EQ(c.poziom, 2);
        } else {
            EXPECT_EQ(cwiczenia[0].poziom, 0);
            EXPECT_EQ(cwiczenia[1].poziom, 4);
            EXPECT_EQ(cwiczenia[2].poziom, 3);
        }
    }
}

TEST(CommonLevel, ALevelThatNamesNoLevelStaysPending)
{
    TOpcjeSystemowe o;
    o.czyZmienicOpcje = true;
    // 7 names no level, so nothing is set and the request stays for later.
    o.opcjaDoZmiany = 7;
    std::vector<TCwiczenie> cwiczenia(1);
    cwiczenia[0].poziom = 4;
    EXPECT_FALSE(ZastosujWspolnyPoziom(o, 2, cwiczenia));
    EXPECT_TRUE(o.czyZmienicOpcje);
    EXPECT_EQ(cwiczenia[0].poziom, 4);
}

TEST(CommonLevel, NoRequestChangesNothing)
{
    TOpcjeSystemowe o;
    // czyZmienicOpcje is false by default, so opcjaDoZmiany alone changes nothing.
    o.opcjaDoZmiany = 1;
    std::vector<TCwiczenie> cwiczenia(2);
    cwiczenia[1].poziom = 4;
    EXPECT_FALSE(ZastosujWspolnyPoziom(o, 2, cwiczenia));
    EXPECT_EQ(cwiczenia[0].poziom, 0);
    EXPECT_EQ(cwiczenia[1].poziom, 4);
}

TEST(BackdropList, OffersThePicturesOfTheirOwnButNotTheStandardOneNorTheTwins)
{
    // Only .bmp names with something before the extension are offered, without the extension;
    // default and the @2x twins are left out, Las comes before Morze although listed after it, and
    // wybrana is the index of the current file in that list, here 1.
    const ListaDraperii lista =
        WypelnijListeDraperii({u"default.bmp"_s, u"default@2x.bmp"_s, u"Morze.bmp"_s, u"Las.bmp"_s,
                               u"Las@2x.bmp"_s, u"opis.txt"_s, u".bmp"_s},
                              u"Morze.bmp"_s);
    EXPECT_EQ(lista.nazwy, (QStringList{u"Las"_s, u"Morze"_s}));
    EXPECT_EQ(lista.wybrana, 1);
}
