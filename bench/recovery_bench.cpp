// The recovery file: what one write costs the GUI thread (the file's bytes
// and their hand-over to the writer thread), and, for comparison, the whole
// write the writer thread then does (the safe replace, fsync and rename), in
// a scratch folder under the system's temporary folder.

#include "document/recovery_record.h"
#include "files/file_replacement.h"
#include "session/recovery_keeper.h"
#include "session/screen_session.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <string>

#include <QDir>
#include <QTemporaryDir>

namespace tilvern::bench {
namespace {

void recovery_write_on_the_gui_thread(benchmark::State& state) {
    QTemporaryDir folder;
    ScreenSession session;
    session.start_with_filling(111, 42);
    session.replace_screen(session.screen()); // unsaved
    auto now = std::chrono::steady_clock::time_point{};
    RecoveryKeeper keeper(session, folder.path(), [&now] { return now; });
    keeper.set_path(QByteArray(60, 'p'));
    for (auto _ : state) {
        now += std::chrono::seconds(3);
        keeper.set_path(QByteArray::number(static_cast<qlonglong>(now.time_since_epoch().count())));
        keeper.write_when_due();
    }
    keeper.wait_until_written(); // after the timed loop
    state.counters["writes"] = keeper.write_count();
}
BENCHMARK(recovery_write_on_the_gui_thread)->Unit(benchmark::kMicrosecond);

void recovery_write_on_the_writer_thread(benchmark::State& state) {
    QTemporaryDir folder;
    const std::string path =
        QFile::encodeName(QDir(folder.path()).filePath(QStringLiteral("1-1.recovery")))
            .toStdString();
    const std::string bytes = recovery_file_bytes({ScreenSnapshot{}, std::string(60, 'p'), 0});
    for (auto _ : state) {
        benchmark::DoNotOptimize(replace_file_content(path, bytes));
    }
}
BENCHMARK(recovery_write_on_the_writer_thread)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace tilvern::bench
