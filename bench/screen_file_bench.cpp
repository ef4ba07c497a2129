// Load and Save of a screen file in a scratch folder. The argument is the
// size of the file already on disk: a Load reads 3680 bytes and a Save
// writes 3680 bytes whatever it is, so the figures should not grow with it.

#include "document/editor_state.h"
#include "document/filling.h"
#include "document/screen_file.h"

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

namespace tilvern::bench {
namespace {

constexpr long thirty_megabytes = 30L * 1024 * 1024;

// A folder of its own under the system's temporary folder, removed with
// everything in it when done.
class ScratchFolder {
  public:
    ScratchFolder() {
        std::string name =
            (std::filesystem::temp_directory_path() / "tilvern-bench-XXXXXX").string();
        if (::mkdtemp(name.data()) == nullptr) {
            throw std::runtime_error("cannot make a scratch folder");
        }
        path_ = name;
    }
    ~ScratchFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    std::filesystem::path path() const { return path_; }

  private:
    std::filesystem::path path_;
};

// A file of size bytes that starts with a screen file.
std::string make_screen_file(const ScratchFolder& folder, long size) {
    const std::string path = (folder.path() / "screen.bin").string();
    EditorState screen;
    do_filling(screen, 111, 42);
    const ScreenFileBytes bytes = screen_file_bytes(snapshot_of(screen));
    std::ofstream file(path, std::ios::binary);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<long>(bytes.size()));
    file.close();
    std::filesystem::resize_file(path, static_cast<std::uintmax_t>(size));
    return path;
}

void check(benchmark::State& state, const FileOutcome& outcome) {
    if (!outcome.succeeded) {
        state.SkipWithError(outcome.text.c_str());
    }
}

void BM_load_screen(benchmark::State& state) {
    const ScratchFolder folder;
    const std::string path = make_screen_file(folder, state.range(0));
    for (auto _ : state) {
        const LoadOutcome outcome = load_screen_file(path);
        benchmark::DoNotOptimize(outcome.screen);
        check(state, outcome.report);
    }
    state.SetBytesProcessed(state.iterations() * static_cast<long>(screen_file_size));
}
BENCHMARK(BM_load_screen)->Arg(static_cast<long>(screen_file_size))->Arg(thirty_megabytes);

void BM_save_screen(benchmark::State& state) {
    const ScratchFolder folder;
    const std::string path = make_screen_file(folder, state.range(0));
    EditorState screen;
    do_filling(screen, 65, 31);
    for (auto _ : state) {
        check(state, save_screen_file(snapshot_of(screen), path));
    }
    state.SetBytesProcessed(state.iterations() * static_cast<long>(screen_file_size));
}
BENCHMARK(BM_save_screen)->Arg(static_cast<long>(screen_file_size))->Arg(thirty_megabytes);

} // namespace
} // namespace tilvern::bench
