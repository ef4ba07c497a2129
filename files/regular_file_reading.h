#pragma once
// Reading a file safely: only a regular file is opened, never a folder, a
// pipe, a socket or a device, whose open could block or have side effects.
// The path is looked at before it is opened, the open does not wait (should
// a pipe be swapped in meanwhile), and what was opened is looked at again.

#include "files/file_descriptor.h"
#include "files/file_place.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace tilvern {

// Why a path was not opened for reading.
enum class ReadRefusal {
    none,             // it was opened
    nothing_there,    // no file, or a path that cannot lead to one
    folder,           // a folder
    not_regular_file, // a pipe, a socket or a device
    unreadable,       // no permission, or the system refused otherwise
};

struct FileToRead {
    FileDescriptor file; // open exactly when refusal is none
    ReadRefusal refusal = ReadRefusal::none;
};

// Opens the regular file at path (its own bytes) for reading.
[[nodiscard]] FileToRead open_regular_file(const std::string& path);
// Opens the regular file found at place, the very one its status tells of.
[[nodiscard]] FileToRead open_regular_file(const FilePlace& place);

// Reads from offset 0 until buffer is full or the file ends: the count of
// bytes read, or nothing on a read error. A file of any length costs at most
// the buffer's size of reading.
[[nodiscard]] std::optional<std::size_t> read_file_start(const FileDescriptor& file,
                                                         std::span<std::uint8_t> buffer);

// Reads from the current offset, chunk by chunk, until a chunk holds stop,
// the file ends or limit bytes are read; nothing on a read error. So a long
// file costs only what comes before the first stop.
[[nodiscard]] std::optional<std::string> read_up_to(const FileDescriptor& file, std::size_t limit,
                                                    char stop);

} // namespace tilvern
