#pragma once
// The 16 colours of VGA text mode, as the game's screen shows an attribute's
// two halves: levels 0, 85, 170 and 255, colour 6 brown (170, 85, 0).

#include "document/attribute.h"

#include <array>
#include <cstdint>

namespace tilvern {

struct Rgb {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;

    friend bool operator==(const Rgb&, const Rgb&) = default;
};

// Colour number 0..15 to its text-mode colour.
inline constexpr std::array<Rgb, colour_count> vga_palette = {{
    {0, 0, 0},
    {0, 0, 170},
    {0, 170, 0},
    {0, 170, 170},
    {170, 0, 0},
    {170, 0, 170},
    {170, 85, 0},
    {170, 170, 170},
    {85, 85, 85},
    {85, 85, 255},
    {85, 255, 85},
    {85, 255, 255},
    {255, 85, 85},
    {255, 85, 255},
    {255, 255, 85},
    {255, 255, 255},
}};

} // namespace tilvern
