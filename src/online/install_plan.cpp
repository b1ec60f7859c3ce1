/*
 * Keeps the update's bookkeeping on disk. The plan is saved as text: a header line, then one line
 * per folder ("D ") or file ("F0 " or "F1 "). The places give each path of the working folder. At
 * start-up the working folder tells what a cut-off update left. Without it there is nothing to do,
 * and without a plan the unpacking was cut off. With a plan, the "nowe" folder decides whether
 * ZakonczPlan finishes the update or WycofajPlan puts it back.
 */
#include "online/install_plan.h"

#include "platform/file_replace.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace {

const QByteArray kNaglowek = QByteArrayLiteral("kordela-aktualizacja 1");
const QString kRoboczy = QStringLiteral(".kd2-aktualizacja");
const QString kArchiwum = QStringLiteral("kd2.cab");

// A symbolic link counts even when its target is gone, as exists() follows links and would report
// such a link absent.
bool jestPlikiem(const QString &sciezka)
{
    const QFileInfo info(sciezka);
    return info.exists() || info.isSymLink();
}

} // namespace

QByteArray PlanAktualizacji::doBajtow() const
{
    // Example: a new folder "doc" and a replaced file "a/b.txt" give "kordela-aktualizacja 1\nD
    // doc\nF1 a/b.txt\n".
    QByteArray bajty = kNaglowek + '\n';
    for (const QString &folder : noweFoldery)
        bajty += "D " + folder.toUtf8() + '\n';
    for (const Plik &plik : pliki)
        bajty += (plik.byl ? "F1 " : "F0 ") + plik.sciezka.toUtf8() + '\n';
    return bajty;
}

bool PlanAktualizacji::zBajtow(const QByteArray &bajty, PlanAktualizacji &plan)
{
    // The trailing newline leaves an empty last line, which is skipped; any other line of unknown
    // form refuses the whole plan.
    plan = PlanAktualizacji{};
    const QList<QByteArray> linie = bajty.split('\n');
    if (linie.isEmpty() || linie.first() != kNaglowek)
        return false;
    for (qsizetype i = 1; i < linie.size(); ++i) {
        const QByteArray &linia = linie[i];
        if (linia.startsWith("D "))
            plan.noweFoldery.append(QString::fromUtf8(linia.mid(2)));
        else if (linia.startsWith("F0 ") || linia.startsWith("F1 "))
            plan.pliki.append({QString::fromUtf8(linia.mid(3)), linia[1] == '1'});
        else if (!linia.isEmpty())
            return false;
    }
    return true;
}

// The names are appended straight to the installation folder, so it must end in "/".
MiejscaAktualizacji::MiejscaAktualizacji(const QString &folderInstalacji)
    : instalacja(folderInstalacji)
    , roboczy(folderInstalacji + kRoboczy + u'/')
    , nowe(roboczy + QStringLiteral("nowe/"))
    , stare(roboczy + QStringLiteral("stare/"))
    , kopiaProgramu(roboczy + QStringLiteral("kopia"))
    , plan(roboczy + QStringLiteral("plan"))
    , archiwum(folderInstalacji + kArchiwum)
{
}

QStringList MiejscaAktualizacji::zastrzezone()
{
    return {kRoboczy, kArchiwum};
}

bool WycofajPlan(const MiejscaAktualizacji &miejsca, const PlanAktualizacji &plan)
{
    bool wszystko = true;
    // Files are undone in reverse order of moving in. A failure does not stop the loop: each call
    // comes before "&& wszystko", so it always runs. An added file is removed only once it has
    // left "nowe", that is, once it has moved in.
    for (auto plik = plan.pliki.crbegin(); plik != plan.pliki.crend(); ++plik) {
        const QString naMiejscu = miejsca.instalacja + plik->sciezka;
        const QString stary = miejsca.stare + plik->sciezka;
        if (plik->byl) {
            // Without its link in "stare" the old file never left.
            if (jestPlikiem(stary))
                wszystko = replaceFile(stary, naMiejscu) && wszystko;
        } else if (!jestPlikiem(miejsca.nowe + plik->sciezka) && jestPlikiem(naMiejscu)) {
            wszystko = QFile::remove(naMiejscu) && wszystko;
        }
    }
    // The folders go in reverse so that children go before their parents; rmdir's result is
    // ignored.
    for (auto folder = plan.noweFoldery.crbegin(); folder != plan.noweFoldery.crend(); ++folder)
        QDir(miejsca.instalacja).rmdir(*folder); // only when empty: a user's file may be there
    // The working folder goes only when every file came back, so a failed rollback keeps its plan
    // for the next start.
    return wszystko && QDir(miejsca.roboczy).removeRecursively();
}

bool ZakonczPlan(const MiejscaAktualizacji &miejsca, const QString &plikProgramu)
{
    // When a link to the old program was kept, it becomes the "_bcp" backup before the working
    // folder goes; removing the folder first would lose it.
    if (jestPlikiem(miejsca.kopiaProgramu)
        && !replaceFile(miejsca.kopiaProgramu, plikProgramu + QStringLiteral("_bcp")))
        return false;
    if (!QDir(miejsca.roboczy).removeRecursively())
        return false;
    // The archive's removal result is ignored, so a leftover archive does not fail a finished
    // update.
    QFile::remove(miejsca.archiwum);
    return true;
}

StanPoPrzerwaniu DokonczPrzerwanaAktualizacje(const QString &plikProgramu)
{
    const MiejscaAktualizacji miejsca(QFileInfo(plikProgramu).absolutePath() + u'/');
    // absolutePath has no trailing "/", so one is added.
    if (!QFileInfo(miejsca.roboczy).isDir())
        return StanPoPrzerwaniu::Brak;
    QFile plik(miejsca.plan);
    // Without a plan, no file had begun to move, so only the working folder is removed.
    if (!plik.exists())
        return QDir(miejsca.roboczy).removeRecursively() ? StanPoPrzerwaniu::Uprzatnieto
                                                         : StanPoPrzerwaniu::Niepowodzenie;
    PlanAktualizacji plan;
    if (!plik.open(QIODevice::ReadOnly) || !PlanAktualizacji::zBajtow(plik.readAll(), plan))
        return StanPoPrzerwaniu::Niepowodzenie;
    // When no file of the plan is left in "nowe", every file has moved in and the update is
    // finished; even one left means the moves were cut off, and the plan is undone. An empty file
    // list counts as fully moved.
    const bool wszystkoPrzeniesione = std::none_of(plan.pliki.cbegin(), plan.pliki.cend(), [&](const auto &p) {
        return jestPlikiem(miejsca.nowe + p.sciezka);
    });
    if (wszystkoPrzeniesione)
        return ZakonczPlan(miejsca, plikProgramu) ? StanPoPrzerwaniu::Dokonczono : StanPoPrzerwaniu::Niepowodzenie;
    return WycofajPlan(miejsca, plan) ? StanPoPrzerwaniu::Wycofano : StanPoPrzerwaniu::Niepowodzenie;
}
