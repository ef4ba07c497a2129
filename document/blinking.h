#pragma once
// The PC text mode's blink, as the display starts it: the attribute's top
// bit makes the character blink over the dark background (the attribute's
// background less 8) instead of giving a bright background. The blink is
// shown as two phases of the colour plane, each a plain plane that any
// picture of the screen can draw: in the shown phase every cell has its
// character; in the hidden phase a blinking cell's character takes its
// background colour, so only its background is seen.

#include "document/attribute.h"
#include "document/plane.h"

#include <cstdint>

namespace tilvern {

inline constexpr std::uint8_t blink_bit = 0x80;

constexpr bool blinks(std::uint8_t attribute) { return (attribute & blink_bit) != 0; }

// The frames of 70 Hz for which the characters are shown, and then hidden.
inline constexpr int blink_phase_frames = 16;
inline constexpr int display_frames_per_second = 70;

enum class BlinkPhase { shown, hidden };

// The attribute a cell shows in the phase while blinking is on.
constexpr std::uint8_t blink_attribute(std::uint8_t attribute, BlinkPhase phase) {
    const auto dark = static_cast<std::uint8_t>(attribute & ~blink_bit);
    if (phase == BlinkPhase::hidden && blinks(attribute)) {
        const int background = background_of(dark);
        return attribute_of(background, background);
    }
    return dark;
}

// The colour plane as the phase shows it.
Plane blink_plane(const Plane& clr, BlinkPhase phase);

} // namespace tilvern
