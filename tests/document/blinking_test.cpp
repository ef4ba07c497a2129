#include "document/blinking.h"

#include <gtest/gtest.h>

namespace tilvern {
namespace {

struct BlinkCase {
    int attribute;
    int shown;
    int hidden;
};

// By hand from the display's rule: bit 7 blinks, the background is the
// high nibble less 8, and a hidden character is the background's colour.
TEST(BlinkAttribute, DarkensTheBackgroundAndHidesOnlyBlinkingCharacters) {
    const BlinkCase cases[] = {
        {0x1F, 0x1F, 0x1F}, // bright white on blue: no blink
        {0x7F, 0x7F, 0x7F}, // the last attribute without the bit
        {0x80, 0x00, 0x00}, // black on black, blinking
        {0x9F, 0x1F, 0x11}, // bright white on blue, blinking
        {0xCE, 0x4E, 0x44}, // light yellow on red, blinking
        {0xFF, 0x7F, 0x77}, // bright white on white, blinking
    };
    for (const BlinkCase& c : cases) {
        const auto attribute = static_cast<std::uint8_t>(c.attribute);
        EXPECT_EQ(blink_attribute(attribute, BlinkPhase::shown), c.shown) << c.attribute;
        EXPECT_EQ(blink_attribute(attribute, BlinkPhase::hidden), c.hidden) << c.attribute;
    }
}

TEST(BlinkPlane, ChangesOnlyTheBlinkingCellsBetweenPhases) {
    Plane clr;
    for (int offset = 0; offset < cell_count; ++offset) {
        clr.bytes()[static_cast<std::size_t>(offset)] = static_cast<std::uint8_t>(offset % 256);
    }
    const Plane shown = blink_plane(clr, BlinkPhase::shown);
    const Plane hidden = blink_plane(clr, BlinkPhase::hidden);
    for (int offset = 0; offset < cell_count; ++offset) {
        const auto i = static_cast<std::size_t>(offset);
        const std::uint8_t attribute = clr.bytes()[i];
        EXPECT_EQ(shown.bytes()[i], attribute & 0x7F) << offset;
        const int dark_background = background_of(attribute) & 7;
        EXPECT_EQ(hidden.bytes()[i], blinks(attribute) ? dark_background * 17 : shown.bytes()[i])
            << offset;
    }
}

} // namespace
} // namespace tilvern
