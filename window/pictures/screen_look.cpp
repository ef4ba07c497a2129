/*
 * Chooses code page and palette by the same single test for pc_text, so a further look would get
 * the tiles' pair in both functions until handled here.
 */
#include "window/pictures/screen_look.h"

#include "document/code_page_437.h"
#include "document/windows_1252.h"
#include "window/pictures/tile_palette.h"
#include "window/pictures/vga_rgb.h"

namespace tilvern {

char32_t look_character(ScreenLook look, std::uint8_t code) {
    return look == ScreenLook::pc_text ? code_page_437_character(code)
                                       : windows_1252_character(code);
}

QRgb look_rgb(ScreenLook look, int colour_number) {
    return look == ScreenLook::pc_text ? vga_rgb(colour_number) : tile_palette_rgb(colour_number);
}

} // namespace tilvern
