/*
 * Works out the program's folders from the program file's folder, the command line and the user's
 * data location, and carries profiles from an older layout into the per-user data folder.
 * ustalFolderProgramu picks the installation root, and ustawFolderyInstalacji then derives every
 * fixed subfolder from stan.folderProgramu, so it must run after that field is set. Profile paths
 * sit under folderBazyDanych, one folder per edition code. przeniesStareProfile copies the old
 * PROFILES folder there, and komunikatNieudanejKopii words the message shown when that copy fails.
 */
#include "session/folders.h"

#include "content/code_tables.h"
#include "content/installation_check.h"
#include "platform/folder_copy.h"
#include "session/app_state.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

QString withSeparator(QString folder)
{
    // One "/" is added only when it is missing; an empty folder becomes "/".
    if (!folder.endsWith(u'/'))
        folder += u'/';
    return folder;
}

QString staryFolderProfili(const QString &folderProgramu)
{
    // The old location sits inside the installation and has no trailing "/".
    return folderProgramu + QStringLiteral("PROFILES");
}

QString nowyFolderProfili(const QString &folderBazy, const QString &kodEdycji)
{
    // Returned without a trailing "/"; folderProfili adds it, while the copy and the existence
    // checks take it bare.
    return folderBazy + kodEdycji + QStringLiteral("/PROFILES");
}

} // namespace

QString folderInstalacjiProgramu(const QString &folderPlikuProgramu)
{
    const QString obok = withSeparator(folderPlikuProgramu);
    if (jestFolderemInstalacji(obok))
        return obok;
    // A program in /usr/bin/ gives "/usr/share/kordela/"; cleanPath resolves the ".." and drops
    // the trailing "/", so it is added again.
    const QString dzielony = withSeparator(QDir::cleanPath(obok + QStringLiteral("../share/kordela")));
    // When neither folder holds an installation, the program file's own folder is used anyway.
    return jestFolderemInstalacji(dzielony) ? dzielony : obok;
}

QStringList folderyBibliotekiStron(const QString &folderPlikuProgramu)
{
    const QString obok = withSeparator(folderPlikuProgramu);
    return {obok, withSeparator(QDir::cleanPath(obok + QStringLiteral("../lib/kordela")))};
}

bool aktualizujeSieWMiejscu(const QString &folderPlikuProgramu)
{
    const QString obok = withSeparator(folderPlikuProgramu);
    // Both conditions must hold: an installation right beside the program file, and a folder the
    // user may write.
    return jestFolderemInstalacji(obok) && QFileInfo(obok).isWritable();
}

QString ustalFolderProgramu(const QStringList &argumenty, const QString &folderPlikuProgramu)
{
    // An empty first argument counts as no argument.
    if (!argumenty.isEmpty() && !argumenty.first().isEmpty())
        return withSeparator(argumenty.first());
    return folderInstalacjiProgramu(folderPlikuProgramu);
}

void ustawFolderyInstalacji(StanAplikacji &stan)
{
    const QString &root = stan.folderProgramu;
    stan.folderCwiczen = root + QStringLiteral("EXERCISES/");
    stan.folderJezykow = root + QStringLiteral("LANG/");
    // The relative forms are fixed and do not follow folderProgramu.
    stan.folderJezykowWzgledny = QStringLiteral("./LANG/");
    stan.folderDraperii = root + QStringLiteral("DRAPERIE/");
    stan.folderPomocy = root + QStringLiteral("HELP/");
    stan.folderInfo = root + QStringLiteral("INFO/");
    stan.folderZrodel = root + QStringLiteral("ZRODLA/");
    stan.folderCwiczenWzgledny = QStringLiteral("./EXERCISES/");
    stan.folderDzwiekow = root + QStringLiteral("SOUNDS/");
    stan.folderSkory = root + QStringLiteral("SKIN/");
}

QString folderBazyDanych()
{
    return withSeparator(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation))
           + QStringLiteral("Kordela 2/");
}

bool przeniesStareProfile(const QString &folderProgramu, const QString &folderBazy, const QString &kodEdycji)
{
    const QString zrodlo = staryFolderProfili(folderProgramu);
    const QString cel = nowyFolderProfili(folderBazy, kodEdycji);
    // Nothing to copy counts as success: no old profiles.ini, or the new folder already has one,
    // so existing profiles are never overwritten.
    if (!QFileInfo::exists(zrodlo + QStringLiteral("/profiles.ini"))
        || QFileInfo::exists(cel + QStringLiteral("/profiles.ini")))
        return true;
    return copyFolderRecursively(zrodlo, cel);
}

QString komunikatNieudanejKopii(const QString &folderProgramu, const QString &folderBazy, const QString &kodEdycji)
{
    // The Polish message uses "\r\n" breaks and names both the old PROFILES folder and the target
    // edition folder.
    return QStringLiteral("Nieudana próba skopiowania danych.\r\nAby odzyskać dane użytkownika skopiuj folder: \r\n")
           + staryFolderProfili(folderProgramu) + QStringLiteral("/ ") + QStringLiteral("\r\n")
           + QStringLiteral("do lokalizacji:") + QStringLiteral("\r\n") + folderBazy + kodEdycji + u'/';
}

QString folderProfili(const QString &folderBazy, const QString &kodEdycji)
{
    return nowyFolderProfili(folderBazy, kodEdycji) + u'/';
}

QString ustawFolderProfili(const QString &folderBazy, const QString &kodEdycji)
{
    // mkpath creates the data folder and the edition folder in one call.
    QDir().mkpath(folderBazy + kodEdycji);
    return folderProfili(folderBazy, kodEdycji);
}

QString folderCwiczenEdycji(const StanAplikacji &stan)
{
    return stan.folderCwiczen + kodEdycji(stan.nrEdycji) + u'/';
}

QString folderJezykaEdycji(const StanAplikacji &stan)
{
    // For example, language code "pl" and edition code "X" give folderJezykow + "pl/X/".
    return stan.folderJezykow + kodJezyka(stan.nrJezyka) + u'/' + kodEdycji(stan.nrEdycji) + u'/';
}
