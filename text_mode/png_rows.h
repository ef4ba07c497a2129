#pragma once
// A picture line's bytes as a PNG of 4-bit colours holds them: packed two
// pixels a byte, and filtered against the line above.

#include <cstdint>
#include <span>

namespace tilvern {

// The bytes a line of `width` pixels packs into.
constexpr int packed_row_bytes(int width) { return (width + 1) / 2; }

// Two pixels a byte, the left one in the high four bits; false when a
// colour number is past 15.
bool pack_row(std::span<const std::uint8_t> colours, std::uint8_t* packed);

// The PNG filter type byte and the packed row less the one above it (the
// Up filter), into `filtered`, one byte longer than the rows; above the
// top line, as libpng has it, is a row of zeros.
void filter_row(std::span<const std::uint8_t> packed, std::span<const std::uint8_t> above,
                std::uint8_t* filtered);

} // namespace tilvern
