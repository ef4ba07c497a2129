#pragma once
// The 16 colours an attribute's two halves stand for: background = attribute
// div 16, foreground = attribute mod 16. The dark colours use level 128
// (white 192); colour 6 is (128, 128, 0), and no colour blinks.

#include <cstdint>

#include <QColor>

namespace tilvern {

inline constexpr int colour_count = 16;

// Colour number 0..15 to its screen colour.
QRgb palette_rgb(int colour_number);
inline QColor palette_colour(int colour_number) {
    return QColor::fromRgb(palette_rgb(colour_number));
}

constexpr int background_of(std::uint8_t attribute) { return attribute / 16; }
constexpr int foreground_of(std::uint8_t attribute) { return attribute % 16; }

} // namespace tilvern
