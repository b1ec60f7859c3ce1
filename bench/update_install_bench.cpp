// Installing an update of 1,000 files, 50 MB unpacked: every entry is
// unpacked into the working folder inside the installation, then moved into
// place; the counters split the time between the two (the second part also
// holds the one flush of the file system before the moves, whose cost
// depends on all that the machine has waiting to be written). The
// installation already holds half of the files, so that half of the moves
// replace one.
#include "online/update_install.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <zip.h>

namespace {

constexpr int kEntries = 1000;
constexpr int kEntrySize = 50 * 1000;

QString entryName(int i)
{
    return QStringLiteral("DANE/%1/plik-%2.bin").arg(i % 20).arg(i);
}

// Half text-like (compressible), half noise, as pictures and sounds are.
QByteArray entryBytes(int i)
{
    QByteArray bytes(kEntrySize, Qt::Uninitialized);
    QRandomGenerator random{quint32(i)};
    for (int j = 0; j < kEntrySize; ++j)
        bytes[j] = (i % 2) ? char(random.bounded(256)) : char('a' + (j / 7 + i) % 26);
    return bytes;
}

void makeArchive(const QString &path)
{
    int error = 0;
    zip_t *archive = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    QList<QByteArray> kept; // libzip reads the buffers at zip_close
    for (int i = 0; i < kEntries; ++i) {
        kept.append(entryBytes(i));
        zip_source_t *source = zip_source_buffer(archive, kept.last().constData(), zip_uint64_t(kEntrySize), 0);
        zip_file_add(archive, entryName(i).toUtf8().constData(), source, ZIP_FL_ENC_UTF_8);
    }
    zip_close(archive);
}

void BM_InstallThousandFiles(benchmark::State &state)
{
    QTemporaryDir work;
    const QString archive = work.filePath(QStringLiteral("kd2.zip"));
    makeArchive(archive);
    double unpackSeconds = 0;
    double moveSeconds = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const QString folder = work.filePath(QStringLiteral("inst%1/").arg(state.iterations()));
        QDir().mkpath(folder);
        QFile::copy(archive, folder + QStringLiteral("kd2.cab"));
        QFile program(folder + QStringLiteral("kordela"));
        program.open(QIODevice::WriteOnly);
        program.write("#!/bin/sh\n");
        program.close();
        for (int i = 0; i < kEntries; i += 2) {
            QDir().mkpath(folder + QStringLiteral("DANE/%1").arg(i % 20));
            QFile old(folder + entryName(i));
            old.open(QIODevice::WriteOnly);
            old.write("stary");
        }
        QElapsedTimer clock;
        int steps = 0;
        qint64 unpacked = 0;
        state.ResumeTiming();

        clock.start();
        QString reason;
        const ZadanieInstalacji zadanie{program.fileName(), QString(), quint64(1) << 30, [&](int) {
                                            if (++steps == kEntries)
                                                unpacked = clock.nsecsElapsed();
                                        }};
        if (ZainstalujAktualizacje(zadanie, reason) != WynikInstalacji::Zainstalowano) {
            state.SkipWithError(qPrintable(reason));
            break;
        }
        const qint64 all = clock.nsecsElapsed();

        state.PauseTiming();
        unpackSeconds += double(unpacked) / 1e9;
        moveSeconds += double(all - unpacked) / 1e9;
        QDir(folder).removeRecursively();
        state.ResumeTiming();
    }
    state.counters["unpack_ms"] = benchmark::Counter(unpackSeconds * 1000, benchmark::Counter::kAvgIterations);
    state.counters["move_ms"] = benchmark::Counter(moveSeconds * 1000, benchmark::Counter::kAvgIterations);
    state.counters["archive_MB"] = double(QFile(archive).size()) / 1e6;
}
BENCHMARK(BM_InstallThousandFiles)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

BENCHMARK_MAIN();
