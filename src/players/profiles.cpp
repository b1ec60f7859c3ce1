#include "players/profiles.h"

#include "content/code_tables.h"
#include "platform/edit_lock.h"
#include "platform/encrypted_ini.h"
#include "platform/text_helpers.h"
#include "players/history.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <utility>

namespace {

const QString kSekcjaProfili = QStringLiteral("Profiles");
const QString kSekcjaOpcji = QStringLiteral("Opcje");
const QString kKluczAktywny = QStringLiteral("aktywny");

QString kluczTrybu(const QString &id)
{
    return id + QStringLiteral("Tryb");
}

QString kluczStatyPoziom(const QString &id)
{
    return id + QStringLiteral("StatyPoziom");
}

QString wolneId(const QStringList &zajete)
{
    for (int i = 0; i < kLiczbaIdGraczy; ++i) {
        const QString id = DopelnijZLewej(QString::number(i), u'0', 3);
        if (!zajete.contains(id))
            return id;
    }
    return {};
}

// A progress or history file already lying under a free id (a profile list
// lost or rewritten by hand, a delete cut short) belongs to somebody else: it
// is moved aside under a dated name, never read as the new player's.
bool odsunPozostalyPlik(const QString &plik, BladZapisu &blad)
{
    if (!QFileInfo::exists(plik))
        return true;
    const QString znacznik = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd_HHmmss"));
    QString kopia = plik + u'.' + znacznik + QStringLiteral(".bak");
    for (int n = 2; QFileInfo::exists(kopia); ++n)
        kopia = plik + u'.' + znacznik + u'-' + QString::number(n) + QStringLiteral(".bak");
    if (QFile::rename(plik, kopia))
        return true;
    blad = {plik, QStringLiteral("Nie można odsunąć na bok pozostałego pliku %1.").arg(plik)};
    return false;
}

} // namespace

// For a three-digit id the name is the line from its fifth character, and a
// longer or shorter id cannot shift it.
QString nazwaZWiersza(const QString &wiersz)
{
    const qsizetype rownaSie = wiersz.indexOf(u'=');
    return rownaSie < 0 ? QString() : wiersz.mid(rownaSie + 1);
}

bool znakNazwyGracza(QChar znak)
{
    const char16_t c = znak.unicode();
    return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9') || c == u'-'
           || c == u'_';
}

QString plikProfili(const QString &folderProfili)
{
    return folderProfili + QStringLiteral("profiles.ini");
}

QString plikPostepu(const QString &folderProfili, const QString &idGracza)
{
    if (idGracza.isEmpty() || idGracza.contains(u'/') || idGracza.contains(u'\\'))
        return {};
    return folderProfili + idGracza + QStringLiteral(".ini");
}

void WczytajProfile(const QString &folderProfili, TGracze &gracze)
{
    TZaszyfrowaneIni ini(plikProfili(folderProfili));
    ini.Odszyfruj(); // an unreadable file is an empty store
    gracze.listaProfili = ini.ReadSectionValues(kSekcjaProfili);
    gracze.idGraczy = ini.ReadSection(kSekcjaProfili);
    gracze.nazwyGraczy.clear();
    for (const QString &wiersz : std::as_const(gracze.listaProfili))
        gracze.nazwyGraczy.append(nazwaZWiersza(wiersz));
    gracze.trybyGraczy.clear();
    gracze.statyPoziomyGraczy.clear();
    for (const QString &id : std::as_const(gracze.idGraczy)) {
        gracze.trybyGraczy.append(QString::number(ini.ReadInteger(kSekcjaOpcji, kluczTrybu(id), 0)));
        gracze.statyPoziomyGraczy.append(ini.ReadString(kSekcjaOpcji, kluczStatyPoziom(id), QStringLiteral("0")));
    }
    if (!gracze.aktywnyGracz.isEmpty())
        return;
    // A stored id whose profile is gone would leave a player without a name.
    const QString zapisany = ini.ReadString(kSekcjaOpcji, kKluczAktywny, QString());
    const qsizetype indeks = gracze.idGraczy.indexOf(zapisany);
    if (zapisany.isEmpty() || indeks < 0)
        return;
    gracze.aktywnyGracz = zapisany;
    gracze.nazwaGracza = gracze.nazwyGraczy[indeks];
}

bool NazwaIstnieje(const TGracze &gracze, const QString &nazwa)
{
    for (const QString &wiersz : gracze.listaProfili) {
        if (nazwaZWiersza(wiersz) == nazwa)
            return true;
    }
    return false;
}

bool poprawnaNazwaGracza(const QString &nazwa)
{
    return !nazwa.isEmpty() && nazwa.size() <= kNajdluzszaNazwaGracza
           && std::all_of(nazwa.begin(), nazwa.end(), znakNazwyGracza);
}

TNowyProfil DodajProfil(const QString &folderProfili, const TGracze &gracze, const QString &nazwa, int tryb)
{
    if (!poprawnaNazwaGracza(nazwa))
        return {{}, TOdmowaProfilu::NiepoprawnaNazwa, {}};
    if (NazwaIstnieje(gracze, nazwa))
        return {{}, TOdmowaProfilu::NazwaIstnieje, {}};

    // Two copies adding a player at once must not both take the same id.
    const EditLock zamek(plikProfili(folderProfili));
    TZaszyfrowaneIni ini(plikProfili(folderProfili));
    if (!ini.Odszyfruj()) {
        return {{}, TOdmowaProfilu::BladZapisu, nieczytelnyPlik(ini.plikSzyfrowany())};
    }
    // The lists may be older than the file; a profile added since must be
    // neither duplicated nor overwritten.
    const QStringList wierszePliku = ini.ReadSectionValues(kSekcjaProfili);
    if (std::any_of(wierszePliku.begin(), wierszePliku.end(),
                    [&](const QString &wiersz) { return nazwaZWiersza(wiersz) == nazwa; }))
        return {{}, TOdmowaProfilu::NazwaIstnieje, {}};
    const QString id = wolneId(gracze.idGraczy + ini.ReadSection(kSekcjaProfili));
    if (id.isEmpty())
        return {{}, TOdmowaProfilu::BrakWolnegoId, {}};

    BladZapisu blad;
    for (const QString &pozostaly : {plikPostepu(folderProfili, id), plikHistorii(folderProfili, id)}) {
        if (!odsunPozostalyPlik(pozostaly, blad))
            return {{}, TOdmowaProfilu::BladZapisu, blad};
    }

    ini.WriteString(kSekcjaProfili, id, nazwa);
    ini.WriteInteger(kSekcjaOpcji, kluczTrybu(id), tryb);
    ini.WriteString(kSekcjaOpcji, kluczStatyPoziom(id), QStringLiteral("0"));
    if (!ini.Zaszyfruj())
        return {{}, TOdmowaProfilu::BladZapisu, {ini.plikSzyfrowany(), ini.OstatniBlad()}};
    return {id, TOdmowaProfilu::Brak, {}};
}

bool UsunProfil(const QString &folderProfili, const QString &id, BladZapisu *blad)
{
    const QString profile = plikProfili(folderProfili);
    if (!TZaszyfrowaneIni(profile).Odszyfruj()) {
        if (blad)
            *blad = nieczytelnyPlik(profile);
        return false;
    }
    // The player's own files go first: a profile listed without its files
    // starts afresh, while a file left behind by a half-done delete would
    // become the progress of the next new player under this id.
    for (const QString &plik : {plikPostepu(folderProfili, id), plikHistorii(folderProfili, id)}) {
        if (!plik.isEmpty() && QFileInfo::exists(plik) && !QFile::remove(plik)) {
            if (blad)
                *blad = {plik, QStringLiteral("Nie można usunąć pliku %1.").arg(plik)};
            return false;
        }
    }
    return zmienZaszyfrowany(
        profile,
        [&](TZaszyfrowaneIni &ini) {
            ini.WriteString(kSekcjaOpcji, kKluczAktywny, QString());
            ini.DeleteKey(kSekcjaProfili, id);
            ini.DeleteKey(kSekcjaOpcji, kluczTrybu(id));
            ini.DeleteKey(kSekcjaOpcji, kluczStatyPoziom(id));
        },
        blad);
}

int WybierzGracza(TGracze &gracze, const QString &nazwa)
{
    const qsizetype indeks = gracze.nazwyGraczy.indexOf(nazwa);
    if (indeks < 0 || indeks >= gracze.idGraczy.size())
        return -1;
    gracze.aktywnyGracz = gracze.idGraczy[indeks];
    gracze.nazwaGracza = gracze.nazwyGraczy[indeks];
    return int(indeks);
}

bool ZapiszAktywnego(const QString &folderProfili, const TGracze &gracze, BladZapisu *blad)
{
    return zmienZaszyfrowany(
        plikProfili(folderProfili),
        [&](TZaszyfrowaneIni &ini) { ini.WriteString(kSekcjaOpcji, kKluczAktywny, gracze.aktywnyGracz); }, blad);
}

bool ZapiszStatyPoziom(const QString &folderProfili, const TGracze &gracze, BladZapisu *blad)
{
    // Without a current player the key would be a bare "StatyPoziom".
    if (gracze.aktywnyGracz.isEmpty())
        return true;
    const qsizetype indeks = gracze.idGraczy.indexOf(gracze.aktywnyGracz);
    return zmienZaszyfrowany(
        plikProfili(folderProfili),
        [&](TZaszyfrowaneIni &ini) {
            ini.WriteString(kSekcjaOpcji, kluczStatyPoziom(gracze.aktywnyGracz),
                            gracze.statyPoziomyGraczy.value(indeks, QStringLiteral("0")));
        },
        blad);
}

QString tekstPowitaniaNowego(const QString &szablon, const QString &kodJezyka, const QString &kodEdycji,
                             const QString &nazwa)
{
    // A name edited into the file by hand may hold markup: it shows as text.
    return ZamienWszystko(ZamienWszystko(szablon, QStringLiteral("@@@"), obrazekPowitalny(kodJezyka, kodEdycji)),
                          QStringLiteral("###"), nazwa.toHtmlEscaped());
}
