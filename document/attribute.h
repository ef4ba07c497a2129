#pragma once
// The cell format's numbers: a cell holds two bytes, a character code and an
// attribute, each one of byte_value_count values. An attribute holds two
// colour numbers 0..15, the background in its high four bits and the
// foreground in its low four; all 16 backgrounds are colours, so the top bit
// is no blink flag.

#include <cassert>
#include <cstdint>

namespace tilvern {

inline constexpr int byte_value_count = 256;
inline constexpr int colour_count = 16;
static_assert(colour_count * colour_count == byte_value_count,
              "every attribute is one pair of colours, and every pair one attribute");

constexpr bool is_colour(int colour_number) {
    return colour_number >= 0 && colour_number < colour_count;
}

constexpr int background_of(std::uint8_t attribute) { return attribute / colour_count; }
constexpr int foreground_of(std::uint8_t attribute) { return attribute % colour_count; }

// The attribute of the two colours, each 0..15.
constexpr std::uint8_t attribute_of(int background, int foreground) {
    assert(is_colour(background) && is_colour(foreground));
    return static_cast<std::uint8_t>(colour_count * background + foreground);
}

} // namespace tilvern
