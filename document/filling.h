#pragma once
// The fill primitive: start-up lays the first screen with it, and the Fill
// tool fills the screen with the user's character and colour.

#include "document/screen_planes.h"

#include <cstdint>

namespace tilvern {

// Writes fill_chr and fill_clr into every cell of both planes, even those
// that already held those values.
void do_filling(ScreenPlanes screen, std::uint8_t fill_chr, std::uint8_t fill_clr);

} // namespace tilvern
