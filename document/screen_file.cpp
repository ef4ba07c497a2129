/*
 * Converts between two separate planes and one interleaved buffer, and wraps each direction in a
 * command that reports a fixed message. A Load opens, reads and closes the file before it splits
 * the buffer into planes; a Save interleaves the whole screen before the path is touched.
 */
#include "document/screen_file.h"

#include "files/file_start_writing.h"
#include "files/regular_file_reading.h"

#include <string_view>

namespace tilvern {

namespace {

FileOutcome no_file_to_load() { return {false, "Couldn't load the file!"}; }
FileOutcome loading_error() { return {false, "Error with loading!"}; }
FileOutcome loaded() { return {true, "All loaded!"}; }
FileOutcome saving_error() { return {false, "Couldn't save the file!"}; }
FileOutcome saved() { return {true, "Stuff saved!"}; }

FileOutcome refused_load(ReadRefusal refusal) {
    const bool nothing_to_load =
        refusal == ReadRefusal::nothing_there || refusal == ReadRefusal::folder;
    return nothing_to_load ? no_file_to_load() : loading_error();
}

// Where a cell's character byte is; callers add 1 for its attribute byte. Cell (3, 1) is cell 83,
// so its bytes are at 166 and 167.
std::size_t byte_offset(int x, int y) { return 2 * static_cast<std::size_t>(cell_offset(x, y)); }

} // namespace

ScreenFileBytes screen_file_bytes(const ScreenSnapshot& screen) {
    ScreenFileBytes bytes{};
    for (int y = 0; y < screen_height; ++y) {
        for (int x = 0; x < screen_width; ++x) {
            bytes[byte_offset(x, y)] = screen.screen_chr(x, y);
            bytes[byte_offset(x, y) + 1] = screen.screen_clr(x, y);
        }
    }
    return bytes;
}

ScreenSnapshot screen_of(const ScreenFileBytes& bytes) {
    ScreenSnapshot screen;
    for (int y = 0; y < screen_height; ++y) {
        for (int x = 0; x < screen_width; ++x) {
            screen.screen_chr(x, y) = bytes[byte_offset(x, y)];
            screen.screen_clr(x, y) = bytes[byte_offset(x, y) + 1];
        }
    }
    return screen;
}

LoadOutcome load_screen_file(const std::string& path) {
    FileToRead opened = open_regular_file(path);
    if (opened.refusal != ReadRefusal::none) {
        return {refused_load(opened.refusal), std::nullopt};
    }
    ScreenFileBytes buffer{};
    // A close that reports failure fails the Load too, although the buffer is already filled.
    if (!read_file_start(opened.file, buffer) || !opened.file.close()) {
        return {loading_error(), std::nullopt};
    }
    return {loaded(), screen_of(buffer)};
}

SaveOutcome save_screen_file(const ScreenSnapshot& screen, const std::string& path) {
    const ScreenFileBytes bytes = screen_file_bytes(screen);
    // This view borrows the array's bytes, so bytes must stay alive until the write returns.
    const std::string_view content(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    return write_file_start(path, content) ? saved() : saving_error();
}

} // namespace tilvern
