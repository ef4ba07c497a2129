/*
 * Packs colour numbers into 4-bit pixels and subtracts from a packed row the one above it, byte by
 * byte.
 */
#include "text_mode/png_rows.h"

#include "document/vga_palette.h"

#include <algorithm>

namespace tilvern {
namespace {

constexpr std::uint8_t filter_up = 2;

} // namespace

bool pack_row(std::span<const std::uint8_t> colours, std::uint8_t* packed) {
    const auto width = colours.size();
    unsigned all = 0;
    for (std::size_t x = 0; x + 1 < width; x += 2, ++packed) {
        all |= colours[x] | colours[x + 1];
        *packed = static_cast<std::uint8_t>(colours[x] << 4 | colours[x + 1]);
    }
    if (width % 2 != 0) {
        all |= colours[width - 1];
        *packed = static_cast<std::uint8_t>(colours[width - 1] << 4);
    }
    // With 16 colours, a power of two, the OR of the numbers stays below the count just when each
    // number does: 3 and 17 give 19, which fails. The packed bytes are written either way.
    return all < colour_count;
}

void filter_row(std::span<const std::uint8_t> packed, std::span<const std::uint8_t> above,
                std::uint8_t* filtered) {
    *filtered = filter_up;
    std::transform(packed.begin(), packed.end(), above.begin(), filtered + 1,
                   [](std::uint8_t pixels, std::uint8_t pixels_above) {
                       // Wraps modulo 256, as PNG filters do: 0x10 below 0x20 gives 0xF0.
                       return static_cast<std::uint8_t>(pixels - pixels_above);
                   });
}

} // namespace tilvern
