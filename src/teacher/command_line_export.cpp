/*
 * Parses the export options out of the program's arguments and runs a CSV or PDF export without a
 * window. rozpoznajPolecenie separates the four export options and their values from everything
 * else, keeping the rest in order for the folder lookup. wykonajEksport then finds the
 * installation, reads the class, picks the player, and builds and writes the file. Each failure
 * becomes exit code 1 and one line on standard error.
 */
#include "teacher/command_line_export.h"

#include "players/history_export.h"
#include "teacher/class_source.h"
#include "teacher/report_pdf.h"

#include <QDateTime>

#include <cstdio>

namespace {

const QString kCsv = QStringLiteral("--export-csv");
const QString kPdf = QStringLiteral("--report-pdf");
const QString kGracz = QStringLiteral("--player");
const QString kOkres = QStringLiteral("--period");

// An unknown name returns false and leaves okres untouched.
bool rozpoznajOkres(const QString &nazwa, OkresHistorii &okres)
{
    if (nazwa == u"week")
        okres = OkresHistorii::Tydzien;
    else if (nazwa == u"month")
        okres = OkresHistorii::Miesiac;
    else if (nazwa == u"all")
        okres = OkresHistorii::Wszystko;
    else
        return false;
    return true;
}

int blad(const QString &tekst)
{
    std::fprintf(stderr, "kordela: %s\n", tekst.toLocal8Bit().constData());
    return 1;
}

} // namespace

PolecenieEksportu rozpoznajPolecenie(const QStringList &argumenty)
{
    PolecenieEksportu p;
    bool gracz = false;
    bool okres = false;
    for (qsizetype i = 0; i < argumenty.size(); ++i) {
        const QString &a = argumenty[i];
        // Anything else, including a bare folder, is kept for the start-up folder logic.
        if (a != kCsv && a != kPdf && a != kGracz && a != kOkres) {
            p.pozostale.append(a);
            continue;
        }
        // A missing or empty value records an error, and the loop goes on. The next argument is
        // then read as an option or kept. Each error overwrites the previous one, so only the last
        // is reported.
        if (i + 1 >= argumenty.size() || argumenty[i + 1].isEmpty()) {
            p.blad = QStringLiteral("po %1 brak wartości.").arg(a);
            continue;
        }
        // The value is always consumed, so "--player --period" takes "--period" as the player's
        // name.
        const QString wartosc = argumenty[++i];
        if (a == kGracz) {
            p.gracz = wartosc;
            gracz = true;
        } else if (a == kOkres) {
            okres = true;
            if (!rozpoznajOkres(wartosc, p.okres))
                p.blad = QStringLiteral("nieznany okres „%1” (week, month lub all).").arg(wartosc);
        } else if (p.rodzaj != PolecenieEksportu::Rodzaj::Brak) {
            p.blad = QStringLiteral("jedno polecenie naraz: %1 albo %2.").arg(kCsv, kPdf);
        } else {
            p.rodzaj = a == kCsv ? PolecenieEksportu::Rodzaj::Csv : PolecenieEksportu::Rodzaj::Pdf;
            p.plik = wartosc;
        }
    }
    // This is reported only when nothing else has failed, so an earlier error message wins.
    if (p.rodzaj == PolecenieEksportu::Rodzaj::Brak && (gracz || okres) && p.blad.isEmpty())
        p.blad = QStringLiteral("%1 i %2 tylko razem z %3 albo %4.").arg(kGracz, kOkres, kCsv, kPdf);
    return p;
}

int wykonajEksport(const PolecenieEksportu &polecenie, const QString &folderPlikuProgramu)
{
    if (!polecenie.blad.isEmpty())
        return blad(polecenie.blad);
    const ZrodloKlasy zrodlo = ustalZrodloKlasy(polecenie.pozostale, folderPlikuProgramu);
    if (!zrodlo.jestInstalacja)
        return blad(QStringLiteral("w folderze %1 nie ma instalacji programu.").arg(zrodlo.folderProgramu));
    const Klasa klasa = wczytajKlaseZInstalacji(zrodlo);
    // A value of -1 means the whole class.
    int gracz = -1;
    if (!polecenie.gracz.isEmpty()) {
        gracz = znajdzGracza(klasa, polecenie.gracz);
        if (gracz < 0)
            return blad(QStringLiteral("nie ma gracza „%1”.").arg(polecenie.gracz));
    }
    const qint64 teraz = QDateTime::currentSecsSinceEpoch();
    QByteArray tresc;
    // The CSV filters results from the period's start onwards, while the PDF reports take the
    // period itself.
    if (polecenie.rodzaj == PolecenieEksportu::Rodzaj::Csv)
        tresc = csvWynikow(klasa, poczatekOkresu(polecenie.okres, teraz), gracz);
    else if (gracz >= 0)
        tresc = raportGraczaPdf(klasa, gracz, polecenie.okres, teraz);
    else
        tresc = raportKlasyPdf(klasa, polecenie.okres, teraz);
    QString powod;
    if (!zapiszEksport(polecenie.plik, tresc, powod))
        return blad(powod);
    return 0;
}
