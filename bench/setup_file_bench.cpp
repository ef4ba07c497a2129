// Reading the setup file's first line at start-up. The argument is the size
// of a setup file without a CR: reading stops at what the file box can hold,
// so the figures should not grow with it once past that.

#include "files/setup_file.h"

#include <benchmark/benchmark.h>

#include <QFile>
#include <QTemporaryDir>

namespace tilvern::bench {
namespace {

constexpr long one_gigabyte = 1024L * 1024 * 1024;

// A setup file of size bytes holding no CR; past its first bytes it is a
// hole, so making it costs nothing however large it is.
std::string make_setup_file(const QTemporaryDir& folder, long size) {
    const std::string path = setup_file_path(QFile::encodeName(folder.path()).toStdString());
    QFile file(QFile::decodeName(QByteArray::fromStdString(path)));
    if (!file.open(QIODevice::WriteOnly) || file.write("screens/end.bin") < 0 ||
        !file.resize(size)) {
        return {};
    }
    return path;
}

void BM_read_setup_file(benchmark::State& state) {
    const QTemporaryDir folder;
    const std::string path = make_setup_file(folder, state.range(0));
    if (path.empty()) {
        state.SkipWithError("cannot make the setup file");
        return;
    }
    for (auto _ : state) {
        const auto line = read_setup_file(path);
        if (!line) {
            state.SkipWithError("the setup file was not read");
        }
        benchmark::DoNotOptimize(line);
    }
}
BENCHMARK(BM_read_setup_file)
    ->Arg(15)
    ->Arg(static_cast<long>(longest_first_line))
    ->Arg(one_gigabyte)
    ->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace tilvern::bench
