/*
 * Checks an installation folder once for the files the program needs and collects one Polish line
 * for each missing or broken piece. sprawdzInstalacje first tests whether the folder is an
 * installation at all. It then checks the texts, exercises, sounds, skin pictures and desk
 * backdrop in that order, each adding to the same list. The two message functions turn the result
 * into text for the user.
 */
#include "content/installation_check.h"

#include "platform/ini_file.h"

#include <QDir>
#include <QFileInfo>

namespace {

bool jestPlikiem(const QString &sciezka)
{
    return QFileInfo(sciezka).isFile();
}

// Adds a line naming the file and what it serves unless folder + nazwa is an existing regular
// file; a folder with that name counts as missing.
void sprawdzPlik(const QString &folder, const QString &nazwa, const QString &doCzego, QStringList &braki)
{
    if (!jestPlikiem(folder + nazwa))
        braki.append(QStringLiteral("brak pliku %1 (%2)").arg(nazwa, doCzego));
}

// jezyk is the language folder relative to the installation and ends with "/", e.g. "LANG/pl/". A
// panel file that exists but has no Komunikaty section gets its own line, different from the line
// for a missing file.
void sprawdzTeksty(const QString &folderProgramu, const QString &jezyk, QStringList &braki)
{
    const QString panel = jezyk + QStringLiteral("panel.ini");
    if (!jestPlikiem(folderProgramu + panel))
        braki.append(QStringLiteral("brak pliku %1 (napisy i pytania programu)").arg(panel));
    else if (!IniFile(folderProgramu + panel).sectionExists(QStringLiteral("Komunikaty")))
        braki.append(QStringLiteral("plik %1 jest uszkodzony (brak napisów programu)").arg(panel));
    sprawdzPlik(folderProgramu, jezyk + QStringLiteral("okrzyki.ini"), QStringLiteral("okrzyki pomocnika"), braki);
}

void sprawdzCwiczenia(const QString &folderProgramu, const QString &kodEdycji, QStringList &braki)
{
    const QString cwiczenia = QStringLiteral("EXERCISES/");
    for (const char16_t *film : {u"blank", u"pause", u"showman"})
        sprawdzPlik(folderProgramu, cwiczenia + QString::fromUtf16(film) + QStringLiteral(".qml"),
                    QStringLiteral("część ćwiczeń"), braki);

    const QString edycja = cwiczenia + kodEdycji + u'/';
    QStringList bezFilmu;
    int zdefiniowane = 0;
    // Each number is written with two digits: 7 checks "_07.ini" and "07.qml". Only an exercise
    // with a definition file is counted; one without it is skipped and not reported.
    for (int nr = 1; nr <= 19; ++nr) {
        const QString nn = QString::number(nr).rightJustified(2, u'0');
        if (!jestPlikiem(folderProgramu + edycja + u'_' + nn + QStringLiteral(".ini")))
            continue;
        ++zdefiniowane;
        if (!jestPlikiem(folderProgramu + edycja + nn + QStringLiteral(".qml")))
            bezFilmu.append(nn);
    }
    // With no definitions at all there is one line for the folder; otherwise the numbers that lack
    // a movie go into one line, e.g. "03, 11".
    if (zdefiniowane == 0)
        braki.append(QStringLiteral("brak ćwiczeń w folderze %1").arg(edycja));
    else if (!bezFilmu.isEmpty())
        braki.append(QStringLiteral("brak filmów ćwiczeń %1 w folderze %2").arg(bezFilmu.join(QStringLiteral(", ")), edycja));
}

void sprawdzDzwieki(const QString &folderProgramu, QStringList &braki)
{
    const QString dzwieki = QStringLiteral("SOUNDS/");
    // When the folder is missing, only this line is added; its two files are not checked, which
    // would report the same cause twice more.
    if (!QFileInfo(folderProgramu + dzwieki).isDir()) {
        braki.append(QStringLiteral("brak folderu SOUNDS (muzyka, dźwięki i głos pomocnika)"));
        return;
    }
    for (const char16_t *film : {u"music", u"sound"})
        sprawdzPlik(folderProgramu, dzwieki + QString::fromUtf16(film) + QStringLiteral(".qml"),
                    QStringLiteral("muzyka i dźwięki"), braki);
}

void sprawdzSkore(const QString &folderProgramu, const QStringList &obrazkiSkory, QStringList &braki)
{
    QStringList brakujace;
    for (const QString &obrazek : obrazkiSkory) {
        if (!jestPlikiem(folderProgramu + QStringLiteral("SKIN/") + obrazek))
            brakujace.append(obrazek);
    }
    // All missing skin pictures make a single line with the count, the total and the first missing
    // name; an empty obrazkiSkory adds nothing.
    if (brakujace.isEmpty())
        return;
    braki.append(QStringLiteral("brak %1 z %2 obrazków przycisków w folderze SKIN (np. %3)")
                     .arg(brakujace.size())
                     .arg(obrazkiSkory.size())
                     .arg(brakujace.first()));
}

} // namespace

bool jestFolderemInstalacji(const QString &folder)
{
    const QDir dir(folder);
    // QDir::exists with a name tests an entry relative to the folder, whether it is a file or a
    // folder; any one of the three names is enough.
    return dir.exists(QStringLiteral("EXERCISES")) || dir.exists(QStringLiteral("LANG")) || dir.exists(QStringLiteral("SKIN"));
}

StanInstalacji sprawdzInstalacje(const QString &folderProgramu, const QString &kodEdycji, const QString &kodJezyka,
                                 const QStringList &obrazkiSkory)
{
    StanInstalacji stan;
    // A folder that is not an installation gets no further checks and keeps an empty braki.
    if (!jestFolderemInstalacji(folderProgramu)) {
        stan.jestInstalacja = false;
        return stan;
    }
    sprawdzTeksty(folderProgramu, QStringLiteral("LANG/") + kodJezyka + u'/', stan.braki);
    sprawdzCwiczenia(folderProgramu, kodEdycji, stan.braki);
    sprawdzDzwieki(folderProgramu, stan.braki);
    sprawdzSkore(folderProgramu, obrazkiSkory, stan.braki);
    sprawdzPlik(folderProgramu, QStringLiteral("DRAPERIE/default.bmp"), QStringLiteral("tło za biurkiem"), stan.braki);
    return stan;
}

QString komunikatBrakuInstalacji(const QString &folderProgramu)
{
    return QStringLiteral("Nie znaleziono instalacji programu w ") + QDir::toNativeSeparators(folderProgramu);
}

QString komunikatNiepelnejInstalacji(const QString &folderProgramu, const QStringList &braki)
{
    // One paragraph: the program's message dialog holds about five lines.
    return QStringLiteral("Instalacja programu w %1 jest niepełna: %2.\r\nProgram działa dalej bez tych części; "
                          "aby je przywrócić, zainstaluj program ponownie.")
        .arg(QDir::toNativeSeparators(folderProgramu), braki.join(QStringLiteral("; ")));
}
