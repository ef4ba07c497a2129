/*
 * Looks a colour up by its number in a fixed table, where position is the number.
 */
#include "window/pictures/vga_palette.h"

#include "document/attribute.h"

#include <array>
#include <cassert>

namespace tilvern {
namespace {

constexpr std::array<QRgb, colour_count> colours = {
    qRgb(0, 0, 0),     qRgb(0, 0, 170),    qRgb(0, 170, 0),    qRgb(0, 170, 170),
    qRgb(170, 0, 0),   qRgb(170, 0, 170),  qRgb(170, 85, 0),   qRgb(170, 170, 170),
    qRgb(85, 85, 85),  qRgb(85, 85, 255),  qRgb(85, 255, 85),  qRgb(85, 255, 255),
    qRgb(255, 85, 85), qRgb(255, 85, 255), qRgb(255, 255, 85), qRgb(255, 255, 255),
};

} // namespace

QRgb vga_rgb(int colour_number) {
    // Callers must keep to 0..15, since the assert vanishes when NDEBUG is defined and the index
    // is otherwise unchecked.
    assert(is_colour(colour_number));
    return colours[static_cast<std::size_t>(colour_number)];
}

} // namespace tilvern
