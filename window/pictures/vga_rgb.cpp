/*
 * Looks the number up in the document's palette and repacks its three levels as an opaque QRgb.
 */
#include "window/pictures/vga_rgb.h"

#include "document/attribute.h"
#include "document/vga_palette.h"

#include <cassert>

namespace tilvern {

QRgb vga_rgb(int colour_number) {
    assert(is_colour(colour_number));
    const Rgb colour = vga_palette[static_cast<std::size_t>(colour_number)];
    return qRgb(colour.red, colour.green, colour.blue);
}

} // namespace tilvern
