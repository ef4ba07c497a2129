// Loading any bytes, of any length, as a screen file: the load succeeds, and
// cell (x, y) takes its character from byte 2 * (80 * y + x) and its
// attribute from the byte after it, zero where the file has ended; bytes from
// 3680 on are ignored. Nothing but the planes and `changed` moves.

#include "document/editor_state.h"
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

// A state in which every value differs from what a load could leave behind
// by chance in the cells the file does not cover.
tilvern::EditorState state_before_load() {
    tilvern::EditorState state;
    for (int offset = 0; offset < tilvern::cell_count; ++offset) {
        state.screen_chr.bytes()[static_cast<std::size_t>(offset)] = 0xA5;
        state.screen_clr.bytes()[static_cast<std::size_t>(offset)] = 0x5A;
    }
    state.screen_x = 65;
    state.screen_y = 16;
    state.chr_val = 1;
    state.clr_val = 2;
    state.x1_val = 3;
    state.x2_val = 4;
    state.y1_val = 5;
    state.y2_val = 6;
    state.txt_val = "unchanged";
    state.tool = tilvern::text_tool;
    state.changed = true;
    return state;
}

std::uint8_t file_byte(const std::uint8_t* data, std::size_t size, std::size_t offset) {
    return offset < size ? data[offset] : 0;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string path = written_file(data, size);
    const tilvern::EditorState before = state_before_load();
    tilvern::EditorState state = before;

    const tilvern::LoadOutcome outcome = tilvern::load_screen(state, path);
    TILVERN_FUZZ_CHECK(outcome.succeeded);
    TILVERN_FUZZ_CHECK(outcome.kind == tilvern::MessageKind::information);
    TILVERN_FUZZ_CHECK(outcome.text == "All loaded!");
    TILVERN_FUZZ_CHECK(!state.changed);

    for (int y = 0; y < tilvern::screen_height; ++y) {
        for (int x = 0; x < tilvern::screen_width; ++x) {
            const std::size_t offset = 2 * static_cast<std::size_t>(80 * y + x);
            TILVERN_FUZZ_CHECK(state.screen_chr(x, y) == file_byte(data, size, offset));
            TILVERN_FUZZ_CHECK(state.screen_clr(x, y) == file_byte(data, size, offset + 1));
        }
    }

    // Everything else as it was.
    TILVERN_FUZZ_CHECK(state.screen_x == before.screen_x && state.screen_y == before.screen_y);
    TILVERN_FUZZ_CHECK(state.chr_val == before.chr_val && state.clr_val == before.clr_val);
    TILVERN_FUZZ_CHECK(state.x1_val == before.x1_val && state.x2_val == before.x2_val);
    TILVERN_FUZZ_CHECK(state.y1_val == before.y1_val && state.y2_val == before.y2_val);
    TILVERN_FUZZ_CHECK(state.txt_val == before.txt_val && state.tool == before.tool);
    return 0;
}
