/*
 * Reads and writes the installation settings kept in section "USTAW" of one INI file, and keeps
 * stored numbers in range where they are used. The reader takes each key with its default from a
 * default-built TOpcjeSystemowe, so the struct's initialisers are the one place where defaults
 * live. The writer holds an EditLock for its whole run, writes nineteen keys and saves; Grafika
 * and RozmiarBiurka are only read. ZastosujWspolnyPoziom applies a pending common-level request to
 * every exercise.
 */
#include "options/system_options.h"

#include "platform/edit_lock.h"
#include "platform/ini_file.h"

#include <algorithm>

namespace {

const QString kSekcja = QStringLiteral("USTAW");
constexpr int kMaksPrzejscFiltra = 10;
constexpr int kMaksGlosnosc = 100;
constexpr int kPierwszaDraperia = 1;
constexpr int kOstatniaDraperia = 4;

} // namespace

QString plikOpcjiSystemowych(const QString &folderProfili)
{
    // No separator is added, so the folder must already end with "/".
    return folderProfili + QStringLiteral("fla.set");
}

TOpcjeSystemowe WczytajOpcjeSystemowe(const QString &plik)
{
    const IniFile ini(plik);
    const TOpcjeSystemowe d;
    // These helpers bind the section and turn the UTF-16 key literal into a QString, keeping each
    // key name in one place per line.
    const auto logiczna = [&](const char16_t *klucz, bool domyslna) {
        return ini.readBool(kSekcja, QString::fromUtf16(klucz), domyslna);
    };
    const auto liczba = [&](const char16_t *klucz, int domyslna) {
        return ini.readInteger(kSekcja, QString::fromUtf16(klucz), domyslna);
    };
    const auto tekst = [&](const char16_t *klucz, const QString &domyslny) {
        return ini.readString(kSekcja, QString::fromUtf16(klucz), domyslny);
    };

    TOpcjeSystemowe o;
    o.czyAktu = logiczna(u"czyAktu", d.czyAktu);
    o.czyZmienicOpcje = logiczna(u"czyZmienicOpcje", d.czyZmienicOpcje);
    o.opcjaDoZmiany = liczba(u"opcjaDoZmiany", d.opcjaDoZmiany);
    o.nrProfesora = liczba(u"nrProfesora", d.nrProfesora);
    o.nrKursora = liczba(u"nrKursora", d.nrKursora);
    o.czyNieskonczonosc = logiczna(u"czyNieskonczonosc", d.czyNieskonczonosc);
    o.typdrap = liczba(u"typdrap", d.typdrap);
    o.strozm = liczba(u"strozm", d.strozm);
    o.koldrap = liczba(u"koldrap", d.koldrap);
    o.plik = tekst(u"plik", d.plik);
    o.ZawszePowitanie = logiczna(u"ZawszePowitanie", d.ZawszePowitanie);
    o.Kursor = liczba(u"Kursor", d.Kursor);
    o.Zegar = liczba(u"Zegar", d.Zegar);
    o.KomunikatPelnyUproszczony = logiczna(u"KomunikatPelnyUproszczony", d.KomunikatPelnyUproszczony);
    o.KomunikatCzytaj = logiczna(u"KomunikatCzytaj", d.KomunikatCzytaj);
    o.Muzyka1 = tekst(u"Muzyka1", d.Muzyka1);
    o.Muzyka2 = logiczna(u"Muzyka2", d.Muzyka2);
    o.MuzykaGlosnosc = liczba(u"MuzykaGlosnosc", d.MuzykaGlosnosc);
    o.EfektyGlosnosc = liczba(u"EfektyGlosnosc", d.EfektyGlosnosc);
    // These two keys are read but never written below, so whatever the file holds for them stays.
    o.Grafika = tekst(u"Grafika", d.Grafika);
    o.RozmiarBiurka = liczba(u"RozmiarBiurka", d.RozmiarBiurka);
    return o;
}

bool ZapiszOpcjeSystemowe(const QString &plik, const TOpcjeSystemowe &o, QString *blad)
{
    // The lock lives until return, so it spans both loading the existing file and saving it.
    const EditLock zamek(plik);
    IniFile ini(plik);
    const auto logiczna = [&](const char16_t *klucz, bool wartosc) {
        ini.writeBool(kSekcja, QString::fromUtf16(klucz), wartosc);
    };
    const auto liczba = [&](const char16_t *klucz, int wartosc) {
        ini.writeInteger(kSekcja, QString::fromUtf16(klucz), wartosc);
    };
    const auto tekst = [&](const char16_t *klucz, const QString &wartosc) {
        ini.writeString(kSekcja, QString::fromUtf16(klucz), wartosc);
    };

    logiczna(u"czyAktu", o.czyAktu);
    logiczna(u"czyZmienicOpcje", o.czyZmienicOpcje);
    liczba(u"opcjaDoZmiany", o.opcjaDoZmiany);
    liczba(u"nrProfesora", o.nrProfesora);
    liczba(u"nrKursora", o.nrKursora);
    logiczna(u"czyNieskonczonosc", o.czyNieskonczonosc);
    liczba(u"typdrap", o.typdrap);
    liczba(u"strozm", o.strozm);
    liczba(u"koldrap", o.koldrap);
    tekst(u"plik", o.plik);
    logiczna(u"ZawszePowitanie", o.ZawszePowitanie);
    liczba(u"Kursor", o.Kursor);
    liczba(u"Zegar", o.Zegar);
    logiczna(u"KomunikatPelnyUproszczony", o.KomunikatPelnyUproszczony);
    logiczna(u"KomunikatCzytaj", o.KomunikatCzytaj);
    tekst(u"Muzyka1", o.Muzyka1);
    logiczna(u"Muzyka2", o.Muzyka2);
    liczba(u"MuzykaGlosnosc", o.MuzykaGlosnosc);
    liczba(u"EfektyGlosnosc", o.EfektyGlosnosc);
    // The result of save decides the outcome. On failure, lastError fills `blad` only when a
    // pointer was given.
    if (ini.save())
        return true;
    if (blad)
        *blad = ini.lastError();
    return false;
}

int glosnoscOdtwarzania(int glosnosc)
{
    // 150 gives 100 and -5 gives 0.
    return std::clamp(glosnosc, 0, kMaksGlosnosc);
}

int przejsciaFiltra(int strozm)
{
    // A stored 1000 gives 10, and a negative count gives 0.
    return std::clamp(strozm, 0, kMaksPrzejscFiltra);
}

bool jestDraperia(int typdrap)
{
    return typdrap >= kPierwszaDraperia && typdrap <= kOstatniaDraperia;
}

bool ZastosujWspolnyPoziom(TOpcjeSystemowe &o, int ekranBiurka, std::vector<TCwiczenie> &cwiczenia)
{
    // Example: on screen 1, false is returned and czyZmienicOpcje stays true, so the request is
    // tried again on the next exercise view.
    if (ekranBiurka < 2 || ekranBiurka > 5 || !o.czyZmienicOpcje || !poprawnyPoziom(o.opcjaDoZmiany))
        return false;
    for (TCwiczenie &cwiczenie : cwiczenia)
        cwiczenie.poziom = o.opcjaDoZmiany;
    // The flag is cleared only after every exercise is changed, so a later view does not apply it
    // twice.
    o.czyZmienicOpcje = false;
    return true;
}
