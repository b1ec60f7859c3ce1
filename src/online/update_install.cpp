/*
 * Installs a downloaded update archive over the program's folder in stages run by one Instalator.
 * The archive's hash and contents are checked, the old program file is kept, and every entry is
 * unpacked into a working folder. A plan of moves is then written to disk, and the files move in,
 * each replaced file linked or copied aside first. Progress counts two steps per entry: one when
 * it is unpacked and one when it moves in. A failure before any move discards the working folder,
 * and a failure while moving rolls the plan back.
 */
#include "online/update_install.h"

#include "online/archive_check.h"
#include "online/install_plan.h"
#include "platform/atomic_file.h"
#include "platform/file_replace.h"
#include "platform/zip_reader.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

bool zgodnySkrot(const QString &archiwum, const QString &oczekiwany)
{
    QFile plik(archiwum);
    QCryptographicHash skrot(QCryptographicHash::Sha256);
    // The whole file is hashed and its hex digest compared with the expected one, trimmed and
    // ignoring case; a file that cannot be opened or read counts as a mismatch.
    return plik.open(QIODevice::ReadOnly) && skrot.addData(&plik)
           && QString::fromLatin1(skrot.result().toHex()).compare(oczekiwany.trimmed(), Qt::CaseInsensitive) == 0;
}

// The archive's permissions when it carries them, else those of the file
// replaced; only the owner may write, and the program file can always be
// started.
mode_t trybPliku(const ZipEntry &wpis, const QString &naMiejscu, bool programu)
{
    mode_t tryb = 0644;
    struct stat stary;
    if (wpis.permissions >= 0)
        tryb = mode_t(wpis.permissions) & 0755;
    else if (::stat(QFile::encodeName(naMiejscu).constData(), &stary) == 0)
        tryb = stary.st_mode & 0777;
    if (programu)
        tryb |= S_IXUSR | ((tryb & S_IRGRP) ? S_IXGRP : 0) | ((tryb & S_IROTH) ? S_IXOTH : 0);
    return tryb | S_IRUSR | S_IWUSR;
}

// One flush of the file system, so that what was unpacked is on the disk
// before the plan says it may move in (a sync per file would cost seconds).
void zapiszNaDysk(const QString &folder)
{
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::syncfs(fd);
        ::close(fd);
    }
}

class Instalator
{
public:
    Instalator(const ZadanieInstalacji &zadanie, QString &powod)
        : m_zadanie(zadanie)
        , m_powod(powod)
        , m_program(QFileInfo(zadanie.plikProgramu))
        , m_miejsca(m_program.absolutePath() + u'/')
    {
    }

    WynikInstalacji wykonaj();

private:
    // Stores the reason and returns false, so a step can end with return niepowodzenie(...).
    bool niepowodzenie(const QString &powod)
    {
        m_powod = powod;
        return false;
    }
    void krok()
    {
        if (m_zadanie.postep)
            m_zadanie.postep(int(++m_krok * 100 / std::max<qsizetype>(m_krokow, 1)));
    }
    bool przygotuj();
    bool rozpakuj();
    bool zaplanuj();
    bool przenies();

    // References to the caller's task and reason string, so the object must not outlive the call
    // that made it.
    const ZadanieInstalacji &m_zadanie;
    QString &m_powod;
    const QFileInfo m_program;
    const MiejscaAktualizacji m_miejsca;
    ZipReader m_archiwum;
    OcenaArchiwum m_ocena;
    PlanAktualizacji m_plan;
    qsizetype m_krok = 0;
    qsizetype m_krokow = 0;
};

WynikInstalacji Instalator::wykonaj()
{
    // The hash is checked before the archive is even opened, so a wrong download is rejected with
    // nothing touched.
    if (!m_zadanie.sha256.isEmpty() && !zgodnySkrot(m_miejsca.archiwum, m_zadanie.sha256)) {
        m_powod = QStringLiteral("the archive's SHA-256 is not the announced one");
        return WynikInstalacji::Odrzucono;
    }
    if (!m_archiwum.open(m_miejsca.archiwum)) {
        m_powod = m_archiwum.error();
        return WynikInstalacji::Odrzucono;
    }
    // The checked paths in sciezki are used from here on in place of the entries' own names,
    // indexed the same way as the entries.
    m_ocena = OcenArchiwum(m_archiwum.entries(), m_zadanie.limit, MiejscaAktualizacji::zastrzezone());
    if (!m_ocena.bezpieczne) {
        m_powod = m_ocena.powod;
        return WynikInstalacji::Odrzucono;
    }
    // Two steps per entry: the first half is counted while unpacking, the second while moving in.
    m_krokow = m_archiwum.entries().size() * 2;
    // Before anything has moved in, a failure only needs the working folder discarded.
    if (!przygotuj() || !rozpakuj() || !zaplanuj()) {
        QDir(m_miejsca.roboczy).removeRecursively();
        return WynikInstalacji::Wycofano;
    }
    // Once moving has begun, the plan is rolled back; when that fails too, the result is
    // Uszkodzono.
    if (!przenies())
        return WycofajPlan(m_miejsca, m_plan) ? WynikInstalacji::Wycofano : WynikInstalacji::Uszkodzono;
    // Every file is in: should the tidying fail, the next start finishes it.
    ZakonczPlan(m_miejsca, m_program.absoluteFilePath());
    return WynikInstalacji::Zainstalowano;
}

bool Instalator::przygotuj()
{
    // An interrupted earlier update is settled first, so its leftovers do not mix with this one.
    const StanPoPrzerwaniu poprzednia = DokonczPrzerwanaAktualizacje(m_program.absoluteFilePath());
    if (poprzednia == StanPoPrzerwaniu::Niepowodzenie)
        return niepowodzenie(QStringLiteral("an earlier update could not be settled"));
    if (!QDir().mkpath(m_miejsca.nowe) || !QDir().mkpath(m_miejsca.stare))
        return niepowodzenie(QStringLiteral("cannot make the working folder"));
    if (!linkOrCopy(m_program.absoluteFilePath(), m_miejsca.kopiaProgramu))
        return niepowodzenie(QStringLiteral("cannot keep the old program file"));
    return true;
}

bool Instalator::rozpakuj()
{
    const QList<ZipEntry> &wpisy = m_archiwum.entries();
    for (int i = 0; i < wpisy.size(); ++i) {
        const QString sciezka = m_ocena.sciezki[i];
        const QString cel = m_miejsca.nowe + sciezka;
        if (wpisy[i].kind == ZipEntry::Kind::Folder) {
            if (!QDir().mkpath(cel))
                return niepowodzenie(QStringLiteral("cannot make %1").arg(cel));
        } else {
            if (!QDir().mkpath(QFileInfo(cel).absolutePath()) || !m_archiwum.extract(i, cel))
                return niepowodzenie(QStringLiteral("%1: %2").arg(sciezka, m_archiwum.error()));
            // Only an entry whose path is exactly the program file's name, at the archive's top
            // level, gets execute rights forced.
            const bool programu = sciezka == m_program.fileName();
            // The mode is taken from the installed file this entry will replace, not from the
            // unpacked copy.
            const mode_t tryb = trybPliku(wpisy[i], m_miejsca.instalacja + sciezka, programu);
            if (::chmod(QFile::encodeName(cel).constData(), tryb) != 0)
                return niepowodzenie(QStringLiteral("cannot set the permissions of %1").arg(cel));
        }
        krok();
    }
    m_archiwum.close();
    // One flush after all entries, once the archive is closed.
    zapiszNaDysk(m_miejsca.instalacja);
    return true;
}

bool Instalator::zaplanuj()
{
    QStringList foldery;
    const QList<ZipEntry> wpisy = m_archiwum.entries();
    for (qsizetype i = 0; i < m_ocena.sciezki.size(); ++i) {
        const QString &sciezka = m_ocena.sciezki[i];
        const bool folder = QFileInfo(m_miejsca.nowe + sciezka).isDir();
        // Walks up from the entry's folder, or from the folder entry itself: for "a/b/c.txt" it
        // checks "a/b" then "a", and stops at ".". Each folder missing from the installation is
        // listed.
        for (QString wyzej = folder ? sciezka : QFileInfo(sciezka).path(); wyzej != QLatin1String(".");
             wyzej = QFileInfo(wyzej).path()) {
            if (!QFileInfo::exists(m_miejsca.instalacja + wyzej))
                foldery.append(wyzej);
        }
        if (!folder)
            m_plan.pliki.append({sciezka, QFileInfo::exists(m_miejsca.instalacja + sciezka)});
    }
    foldery.removeDuplicates();
    std::sort(foldery.begin(), foldery.end()); // a parent sorts before what it holds
    m_plan.noweFoldery = foldery;
    // The program file moves last: until then a cut-off update leaves the
    // old program to start and put the rest back.
    std::stable_partition(m_plan.pliki.begin(), m_plan.pliki.end(),
                          [this](const auto &plik) { return plik.sciezka != m_program.fileName(); });
    QString blad;
    // The plan is on disk, written atomically, before any file moves; if the write fails, nothing
    // moves.
    return writeFileAtomically(m_miejsca.plan, m_plan.doBajtow(), blad) || niepowodzenie(blad);
}

bool Instalator::przenies()
{
    // Sorted, so each parent folder is made before its children.
    for (const QString &folder : std::as_const(m_plan.noweFoldery)) {
        if (!QDir(m_miejsca.instalacja).mkpath(folder))
            return niepowodzenie(QStringLiteral("cannot make the folder %1").arg(folder));
    }
    // Folder entries count as steps too; they are already in place.
    m_krok = m_krokow - m_plan.pliki.size();
    for (const PlanAktualizacji::Plik &plik : std::as_const(m_plan.pliki)) {
        const QString naMiejscu = m_miejsca.instalacja + plik.sciezka;
        const QString stary = m_miejsca.stare + plik.sciezka;
        // An existing file is linked or copied into the old-files folder before the new one
        // replaces it.
        if (plik.byl && (!QDir().mkpath(QFileInfo(stary).absolutePath()) || !linkOrCopy(naMiejscu, stary)))
            return niepowodzenie(QStringLiteral("cannot keep the old %1").arg(plik.sciezka));
        if (!replaceFile(m_miejsca.nowe + plik.sciezka, naMiejscu))
            return niepowodzenie(QStringLiteral("cannot move %1 into place").arg(plik.sciezka));
        krok();
    }
    return true;
}

} // namespace

WynikInstalacji ZainstalujAktualizacje(const ZadanieInstalacji &zadanie, QString &powod)
{
    // A temporary Instalator lives only during this call, as its reference members require.
    return Instalator(zadanie, powod).wykonaj();
}
