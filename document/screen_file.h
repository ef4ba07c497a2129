#pragma once
// The screen file and the logic of the Load and Save commands. A screen file
// is the two planes interleaved cell by cell, row after row: cell (x, y) has
// its character byte at offset 2 * (80 * y + x) and its attribute byte right
// after it, 3680 bytes in all, with no header.
//
// The commands take the path exactly as typed (relative paths against the
// current folder) and return what happened; the window shows the message.
// No file stays open once a command has returned, whatever its outcome.

#include "document/editor_state.h"
#include "document/plane.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

namespace tilvern {

inline constexpr std::size_t screen_file_size = 2 * static_cast<std::size_t>(cell_count);

using ScreenFileBytes = std::array<std::uint8_t, screen_file_size>;

// The icon of the message box that reports a command's outcome.
enum class MessageKind { information, error };

// What a Load or Save did: whether it succeeded, and the message to show.
struct FileOutcome {
    bool succeeded = false;
    MessageKind kind = MessageKind::error;
    std::string text;

    friend bool operator==(const FileOutcome&, const FileOutcome&) = default;
};
using LoadOutcome = FileOutcome;
using SaveOutcome = FileOutcome;

// The screen laid out as a screen file.
ScreenFileBytes screen_file_bytes(const EditorState& state);

// Sets both planes from a screen file's bytes; nothing else changes.
void set_screen_from(const ScreenFileBytes& bytes, EditorState& state);

// The Load command: reads the first 3680 bytes of the regular file at path
// (a shorter file leaves the rest zero) and, only once the file is read and
// closed, replaces both planes and clears `changed`. On failure the state is
// untouched: "Couldn't load the file!" when nothing or a folder is at path,
// "Error with loading!" when the thing there cannot be read as a file
// (no permission, read error, or not a regular file: pipe, socket, device).
LoadOutcome load_screen(EditorState& state, const std::string& path);

// The Save command: writes both planes over offsets 0..3679 of the file at
// path, creating it (mode 0666 less the umask) but never truncating it, and
// clears `changed` once every byte was written and the file closed. Any
// failure, including a pipe without a reader, gives "Couldn't save the file!"
// and leaves `changed` as it was.
SaveOutcome save_screen(EditorState& state, const std::string& path);

} // namespace tilvern
