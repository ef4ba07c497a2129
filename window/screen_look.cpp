/*
 * Picks characters and colours by look: pc_text takes the code page 437 and VGA tables, and any
 * other look takes the second pair.
 */
#include "window/screen_look.h"

#include "document/code_page.h"
#include "document/code_page_437.h"
#include "window/palette.h"
#include "window/vga_palette.h"

namespace tilvern {

char32_t look_character(ScreenLook look, std::uint8_t code) {
    return look == ScreenLook::pc_text ? code_page_437_character(code) : character_of_code(code);
}

QRgb look_rgb(ScreenLook look, int colour_number) {
    return look == ScreenLook::pc_text ? vga_rgb(colour_number) : palette_rgb(colour_number);
}

} // namespace tilvern
