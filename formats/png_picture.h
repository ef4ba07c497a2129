#pragma once
// A PNG picture of the screen the art makes, as PC text mode shows it: only
// written.

#include "formats/art.h"
#include "text_mode/screen_pixels.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace tilvern {

// The screen the art makes (screen_of_art) drawn in the shape, as a PNG
// file's bytes; nothing when the PNG cannot be made (out of memory).
std::optional<std::vector<std::uint8_t>> write_png_picture(const Art& art, PictureShape shape);

} // namespace tilvern
