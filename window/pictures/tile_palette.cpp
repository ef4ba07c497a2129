/*
 * Maps colour numbers to screen colours and back through one table. A colour's position is its
 * number, so the order must not change.
 */
#include "window/pictures/tile_palette.h"

#include <algorithm>
#include <array>
#include <cassert>

namespace tilvern {
namespace {

constexpr std::array<QRgb, colour_count> colours = {
    qRgb(0, 0, 0),       qRgb(0, 0, 128),   qRgb(0, 128, 0),   qRgb(0, 128, 128),
    qRgb(128, 0, 0),     qRgb(128, 0, 128), qRgb(128, 128, 0), qRgb(192, 192, 192),
    qRgb(128, 128, 128), qRgb(0, 0, 255),   qRgb(0, 255, 0),   qRgb(0, 255, 255),
    qRgb(255, 0, 0),     qRgb(255, 0, 255), qRgb(255, 255, 0), qRgb(255, 255, 255),
};

} // namespace

QRgb tile_palette_rgb(int colour_number) {
    assert(is_colour(colour_number));
    return colours[static_cast<std::size_t>(colour_number)];
}

std::optional<int> tile_palette_number(QRgb colour) {
    // qRgb() sets alpha to 255, as in the table, so a colour matches by red, green and blue alone:
    // a half-transparent (0, 0, 128) still gives 1.
    const auto found = std::find(colours.begin(), colours.end(),
                                 qRgb(qRed(colour), qGreen(colour), qBlue(colour)));
    if (found == colours.end()) {
        return std::nullopt;
    }
    return static_cast<int>(found - colours.begin());
}

} // namespace tilvern
