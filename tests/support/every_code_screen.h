#pragma once
// A screen that holds every code and every attribute somewhere, in many
// pairs: code and attribute step through their values at different strides.
// What the tests and benchmarks of the screen's pictures draw.

#include "document/plane.h"
#include "document/screen_snapshot.h"

#include <cstddef>
#include <cstdint>

namespace tilvern {

inline ScreenSnapshot every_code_and_attribute() {
    ScreenSnapshot screen;
    for (int offset = 0; offset < cell_count; ++offset) {
        const auto at = static_cast<std::size_t>(offset);
        screen.screen_chr.bytes()[at] = static_cast<std::uint8_t>(offset);
        screen.screen_clr.bytes()[at] = static_cast<std::uint8_t>(offset * 7 + offset / 256);
    }
    return screen;
}

} // namespace tilvern
