// The teacher's side with a class of 30 players, each with a year of daily
// play: opening the teacher's window (reading every history and progress
// file included), and rendering the PDF report of one player and of the class.
#include "generated_class.h"
#include "teacher/class_source.h"
#include "teacher/report_pdf.h"
#include "teacher/teacher_window.h"

#include <QApplication>
#include <QDateTime>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

const qint64 kNow = QDateTime::currentSecsSinceEpoch();

struct LargeClass
{
    LargeClass()
    {
        UstawieniaKlasy u;
        u.gracze = 30;
        u.dni = 365;
        u.gierDziennie = 200;
        ok = zapiszKlase(source.folderProfili, u, kNow);
        klasa = wczytajKlaseZInstalacji(source);
    }
    QTemporaryDir dir;
    ZrodloKlasy source{QStringLiteral(KORDELA_INSTALL_ROOT) + u'/', dir.path() + QStringLiteral("/PROFILES/"), true};
    bool ok = false;
    Klasa klasa;
};

LargeClass &largeClass()
{
    static LargeClass c;
    return c;
}

void BM_OpenTeacherWindow30Players(benchmark::State &state)
{
    LargeClass &c = largeClass();
    if (!c.ok) {
        state.SkipWithError("the class was not written");
        return;
    }
    for (auto _ : state) {
        OknoNauczyciela window(c.source);
        window.show();
        QApplication::processEvents();
    }
}
BENCHMARK(BM_OpenTeacherWindow30Players)->Unit(benchmark::kMillisecond);

void BM_PlayerReportPdf(benchmark::State &state)
{
    const Klasa &klasa = largeClass().klasa;
    for (auto _ : state)
        benchmark::DoNotOptimize(raportGraczaPdf(klasa, 0, OkresHistorii::Miesiac, kNow).size());
}
BENCHMARK(BM_PlayerReportPdf)->Unit(benchmark::kMillisecond);

void BM_ClassReportPdf(benchmark::State &state)
{
    const Klasa &klasa = largeClass().klasa;
    for (auto _ : state)
        benchmark::DoNotOptimize(raportKlasyPdf(klasa, OkresHistorii::Miesiac, kNow).size());
}
BENCHMARK(BM_ClassReportPdf)->Unit(benchmark::kMillisecond);

} // namespace
