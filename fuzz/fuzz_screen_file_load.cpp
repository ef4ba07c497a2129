// Loading any bytes, of any length, as a screen file: the load succeeds, and
// cell (x, y) takes its character from byte 2 * (80 * y + x) and its
// attribute from the byte after it, zero where the file has ended; bytes from
// 3680 on are ignored.

#include "document/screen_file.h"
#include "fuzz/fuzz_check.h"
#include "fuzz/fuzz_input.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

namespace {

// A folder of this process's own for the file under test, removed when the
// process ends normally.
class TemporaryFolder {
  public:
    TemporaryFolder() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "tilvern-fuzz-XXXXXX").string();
        TILVERN_FUZZ_CHECK(::mkdtemp(pattern.data()) != nullptr);
        path_ = pattern;
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }

    const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path path_;
};

std::string written_file(const std::uint8_t* data, std::size_t size) {
    static const TemporaryFolder folder;
    const std::filesystem::path path = folder.path() / "screen.bin";
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    file.close();
    TILVERN_FUZZ_CHECK(file.good());
    return path.string();
}

std::uint8_t file_byte(const std::uint8_t* data, std::size_t size, std::size_t offset) {
    return offset < size ? data[offset] : 0;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string path = written_file(data, size);

    const tilvern::LoadOutcome outcome = tilvern::load_screen_file(path);
    TILVERN_FUZZ_CHECK(outcome.report.succeeded);
    TILVERN_FUZZ_CHECK(outcome.report.text == "All loaded!");
    TILVERN_FUZZ_CHECK(outcome.screen.has_value());

    for (int y = 0; y < tilvern::screen_height; ++y) {
        for (int x = 0; x < tilvern::screen_width; ++x) {
            const std::size_t offset = 2 * static_cast<std::size_t>(80 * y + x);
            TILVERN_FUZZ_CHECK(outcome.screen->screen_chr(x, y) == file_byte(data, size, offset));
            TILVERN_FUZZ_CHECK(outcome.screen->screen_clr(x, y) ==
                               file_byte(data, size, offset + 1));
        }
    }
    return 0;
}
