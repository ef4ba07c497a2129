#pragma once
// Writing the converter's output: a file by its path's own bytes, through
// the safe replace (a new file beside it, fsynced, then renamed over), so a
// failed write leaves neither a half-written file nor a changed old one; or
// standard output ("-").

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace tilvern {

// Nothing once every byte is written; else why not, as the system says it
// ("No space left on device").
std::optional<std::string> write_output(const std::string& output,
                                        std::span<const std::uint8_t> bytes);

} // namespace tilvern
