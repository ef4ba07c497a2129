#pragma once
// The window icon's pictures at its title-bar sizes, made by the build from
// the icon's one SVG (make_icon_pixels.cpp): each picture's pixels as
// 32-bit ARGB words, row after row.

#include <cstdint>
#include <span>

namespace tilvern {

struct IconPicture {
    int width;
    int height;
    const std::uint32_t* argb;
};

std::span<const IconPicture> window_icon_pictures();

} // namespace tilvern
