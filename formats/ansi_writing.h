#pragma once
// Writing ANSI art: the cells as code page 437 bytes with the fewest SGR
// changes, then a reset, SUB and a SAUCE record (ANSi, the art's size, iCE
// colours, font "IBM VGA", the date and details given). A row filled to the width is left to wrap
// by itself, as the scene's renderer and a DOS terminal both wrap it; a row whose end is blank in
// attribute 7 ends early with CR LF instead.
//
// Only SGR 0, 1, 5, 30-37 and 40-47 are written, which every reader knows:
// turning bold or blink off takes a reset.

#include "formats/art.h"
#include "formats/sauce.h"

#include <cstdint>
#include <vector>

namespace tilvern {

// ANSI art cannot hold these codes as characters: TAB, LF, CR, SUB, ESC.
constexpr bool ansi_can_hold(std::uint8_t code) {
    return code != 9 && code != 10 && code != 13 && code != 26 && code != 27;
}

struct AnsiWriting {
    std::vector<std::uint8_t> bytes;
    // How many cells held a code ANSI art cannot hold, written as code 32.
    int changed_cells = 0;
};

AnsiWriting write_ansi(const Art& art, CalendarDate date, const ArtDetails& details = {});

} // namespace tilvern
