/*
 * Walks the entries in order and stops at the first refusal, which carries its reason; only a walk
 * that passes every entry marks the result safe. Each name gets "/" separators, is checked for
 * unsafe pieces and reserved names, and is then recorded in a set of files or of folders. Parent
 * folders are recorded too, so a duplicate or a file standing where a folder is needed is caught
 * whichever entry comes first.
 */
#include "online/archive_check.h"

#include <QSet>

namespace {

// An empty result means the path is acceptable; otherwise it is a short reason for the log.
// Example: "a//b" splits into "a", "" and "b" and is refused for its empty piece.
QString powodSciezki(const QString &sciezka)
{
    if (sciezka.isEmpty())
        return QStringLiteral("an empty name");
    if (sciezka.startsWith(u'/'))
        return QStringLiteral("an absolute path");
    if (sciezka.size() >= 2 && sciezka[1] == u':' && sciezka[0].isLetter())
        return QStringLiteral("a drive letter");
    const QStringList czesci = sciezka.split(u'/');
    for (const QString &czesc : czesci) {
        if (czesc.isEmpty() || czesc == QLatin1String(".") || czesc == QLatin1String(".."))
            return QStringLiteral("a piece \"%1\"").arg(czesc);
    }
    return QString();
}

// Every refusal is built here, so a refused result keeps bezpieczne false and names the entry as
// the archive wrote it, not its normalised path.
OcenaArchiwum odmowa(const QString &wpis, const QString &powod)
{
    OcenaArchiwum ocena;
    ocena.powod = QStringLiteral("entry \"%1\": %2").arg(wpis, powod);
    return ocena;
}

// The match ignores case and covers the name itself and anything beneath it: "KD2.CAB" and
// ".kd2-aktualizacja/plan" both match, but ".kd2-aktualizacja2" does not.
bool zastrzezona(const QString &sciezka, const QStringList &zastrzezone)
{
    for (const QString &nazwa : zastrzezone) {
        if (sciezka.compare(nazwa, Qt::CaseInsensitive) == 0
            || sciezka.startsWith(nazwa + u'/', Qt::CaseInsensitive))
            return true;
    }
    return false;
}

} // namespace

OcenaArchiwum OcenArchiwum(const QList<ZipEntry> &wpisy, quint64 limit, const QStringList &zastrzezone)
{
    OcenaArchiwum ocena;
    QSet<QString> pliki;
    QSet<QString> foldery;
    for (const ZipEntry &wpis : wpisy) {
        if (wpis.kind == ZipEntry::Kind::Link)
            return odmowa(wpis.name, QStringLiteral("a symbolic link"));
        if (wpis.kind == ZipEntry::Kind::Special)
            return odmowa(wpis.name, QStringLiteral("a device or other special file"));
        QString sciezka = QString(wpis.name).replace(u'\\', u'/');
        // Only a folder loses its one trailing "/"; a file name ending in "/" keeps it and is
        // refused for its empty last piece.
        if (wpis.kind == ZipEntry::Kind::Folder && sciezka.endsWith(u'/'))
            sciezka.chop(1);
        if (const QString powod = powodSciezki(sciezka); !powod.isEmpty())
            return odmowa(wpis.name, powod);
        if (zastrzezona(sciezka, zastrzezone))
            return odmowa(wpis.name, QStringLiteral("a name the update uses for itself"));
        // A folder may appear again, also as a parent implied by an earlier entry; a file may not
        // repeat any recorded path.
        if (pliki.contains(sciezka) || (wpis.kind == ZipEntry::Kind::File && foldery.contains(sciezka)))
            return odmowa(wpis.name, QStringLiteral("a path named twice"));
        if (wpis.kind == ZipEntry::Kind::File) {
            pliki.insert(sciezka);
            // The total is checked after each file, so the refusal names the file that crosses the
            // limit. Example: with a limit of 100, files of 60 and 50 bytes stop at the second, at
            // 110.
            ocena.rozmiar += wpis.size;
            if (ocena.rozmiar > limit)
                return odmowa(wpis.name, QStringLiteral("the files pass the limit of %1 bytes").arg(limit));
        } else {
            foldery.insert(sciezka);
        }
        // Every folder above the entry must not be a file of the archive.
        for (qsizetype at = sciezka.lastIndexOf(u'/'); at > 0; at = sciezka.lastIndexOf(u'/', at - 1)) {
            const QString wyzej = sciezka.left(at);
            if (pliki.contains(wyzej))
                return odmowa(wpis.name, QStringLiteral("a file stands where its folder should be"));
            foldery.insert(wyzej);
        }
        ocena.sciezki.append(sciezka);
    }
    ocena.bezpieczne = true;
    return ocena;
}
