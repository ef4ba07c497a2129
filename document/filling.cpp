/*
 * Overwrites every cell through the plane references in screen, so passing screen by value still
 * changes the caller's planes.
 */
#include "document/filling.h"

namespace tilvern {

void do_filling(ScreenPlanes screen, std::uint8_t fill_chr, std::uint8_t fill_clr) {
    for (int y = 0; y < screen_height; ++y) {
        for (int x = 0; x < screen_width; ++x) {
            screen.chr(x, y) = fill_chr;
            screen.clr(x, y) = fill_clr;
        }
    }
}

} // namespace tilvern
