#pragma once
// ANSI numbers its eight colours red-green-blue from the lowest bit (1 red,
// 4 blue); an attribute numbers them blue-green-red (1 blue, 4 red). The
// swap of red and blue is its own inverse, so one table serves both ways.

#include <array>
#include <cassert>

namespace tilvern {

inline constexpr int ansi_colour_count = 8;

constexpr int swap_red_and_blue(int colour) {
    assert(colour >= 0 && colour < ansi_colour_count);
    constexpr std::array<int, ansi_colour_count> swapped = {0, 4, 2, 6, 1, 5, 3, 7};
    return swapped[static_cast<std::size_t>(colour)];
}

constexpr int attribute_colour_of_ansi(int ansi_colour) { return swap_red_and_blue(ansi_colour); }
constexpr int ansi_colour_of_attribute(int colour) { return swap_red_and_blue(colour); }

} // namespace tilvern
