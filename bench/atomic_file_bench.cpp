// The cost of one atomic save of a data file: the writes, fdatasync of the
// file, the rename and the sync of the folder. Measured in wall time, since
// most of it is waiting for the disk; run it on the disk the players' data
// lives on (the temporary folder, or the folder given in TMPDIR).
#include "platform/atomic_file.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

void BM_WriteFileAtomically(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("001.ini"));
    const QByteArray bytes(qsizetype(state.range(0)), 'x');
    QString error;
    for (auto _ : state) {
        if (!writeFileAtomically(path, bytes, error))
            state.SkipWithError(qPrintable(error));
    }
}
// A progress file of nineteen exercises holds about 10 kB.
BENCHMARK(BM_WriteFileAtomically)->Arg(10 * 1024)->Arg(1024 * 1024)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
