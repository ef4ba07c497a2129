#pragma once
// Writing the converter's output, by its path's own bytes. A regular file,
// or a name where nothing is yet, goes through the safe replace (a new file
// beside it, fsynced, then renamed over), so a failed write leaves neither a
// half-written file nor a changed old one. A device, a pipe or a socket
// (/dev/null, a FIFO, >(...)) is written as it is, as a shell's redirection
// writes it. Standard output, "-" or a name of the same file (/dev/stdout),
// is written where it stands, at its offset, and left open.

#include "files/content_source.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace tilvern {

// Nothing once every byte is written; else why not, as the system says it
// ("No space left on device"), or "a link that is not yours" for a link
// another user planted in the output's place, which is never followed.
std::optional<std::string> write_output(const std::string& output,
                                        std::span<const std::uint8_t> bytes);

// The same for content made as it is written (a PNG drawn a line at a
// time), never held whole.
std::optional<std::string> write_output(const std::string& output, const ContentSource& content);

} // namespace tilvern
