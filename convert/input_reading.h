#pragma once
// Reading the converter's input, a regular file by its path's own bytes or
// standard input ("-"), in bounded time and memory: never more than the
// bytes asked for.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace tilvern {

struct InputReading {
    bool succeeded = false;
    std::vector<std::uint8_t> bytes;
    // Once failed: why, as the system says it ("No such file or directory").
    std::string why_not;
};

// The first size bytes of the input, or fewer when it ends before: as the
// editor's Load reads a screen file.
InputReading read_input_start(const std::string& input, std::size_t size);

// The whole input, which fails when it is longer than limit bytes.
InputReading read_whole_input(const std::string& input, std::size_t limit);

} // namespace tilvern
