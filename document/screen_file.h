#pragma once
// The screen file and the logic of the Load and Save commands. A screen file
// is the two planes interleaved cell by cell, row after row: cell (x, y) has
// its character byte at offset 2 * (80 * y + x) and its attribute byte right
// after it, 3680 bytes in all, with no header.
//
// The commands take the path exactly as typed (relative paths against the
// current folder) and return what happened: the message to show, and for a
// Load the screen read. They change no state; the screen session puts a
// loaded screen in place. No file stays open once a command has returned,
// whatever its outcome.

#include "document/editor_state.h"
#include "document/plane.h"
#include "document/screen_snapshot.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace tilvern {

inline constexpr std::size_t screen_file_size = 2 * static_cast<std::size_t>(cell_count);

using ScreenFileBytes = std::array<std::uint8_t, screen_file_size>;

// What a Load or Save did: whether it succeeded, and the message to show,
// information when it succeeded and an error when it failed.
struct FileOutcome {
    bool succeeded = false;
    std::string text;

    friend bool operator==(const FileOutcome&, const FileOutcome&) = default;
};
using SaveOutcome = FileOutcome;

// What a Load did, and the screen it read when it succeeded.
struct LoadOutcome {
    FileOutcome report;
    std::optional<ScreenSnapshot> screen;
};

// The screen laid out as a screen file.
ScreenFileBytes screen_file_bytes(const ScreenSnapshot& screen);

// The screen a screen file's bytes hold.
ScreenSnapshot screen_of(const ScreenFileBytes& bytes);

// The Load command: reads the first 3680 bytes of the regular file at path
// (a shorter file leaves the rest zero); the screen comes back only once the
// file is read and closed. "Couldn't load the file!" when nothing or a folder
// is at path, "Error with loading!" when the thing there cannot be read as a
// file (no permission, read error, or not a regular file: pipe, socket,
// device).
LoadOutcome load_screen_file(const std::string& path);

// The Save command: writes both planes over offsets 0..3679 of the regular
// file at path, never truncating it, and succeeds once every byte is on the
// disk. A file not there yet is written whole beside it and takes the name
// only then (mode 0666 less the umask), so a failure leaves no file. Any
// failure, including a folder, pipe, socket or device at path, gives
// "Couldn't save the file!".
SaveOutcome save_screen_file(const ScreenSnapshot& screen, const std::string& path);

} // namespace tilvern
