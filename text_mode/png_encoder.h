#pragma once
// RGB pixels as the bytes of a PNG file, made in memory for the caller to
// write where it will.

#include "text_mode/screen_pixels.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace tilvern {

using PngBytes = std::vector<std::uint8_t>;

// The picture as an 8-bit RGB PNG, or nothing when libpng fails (it runs
// out of memory) or the picture is empty.
std::optional<PngBytes> encode_png(const RgbPicture& picture);

} // namespace tilvern
