/*
 * Overwrites both planes cell by cell, leaving the state's other fields, such as chr_val and
 * clr_val, untouched.
 */
#include "document/filling.h"

namespace tilvern {

void do_filling(EditorState& state, std::uint8_t fill_chr, std::uint8_t fill_clr) {
    for (int y = 0; y < screen_height; ++y) {
        for (int x = 0; x < screen_width; ++x) {
            state.screen_chr(x, y) = fill_chr;
            state.screen_clr(x, y) = fill_clr;
        }
    }
}

} // namespace tilvern
