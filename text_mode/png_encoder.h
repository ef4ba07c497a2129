#pragma once
// A picture of colour numbers as the bytes of a PNG file, made in memory for
// the caller to write where it will. The file has 4 bits a pixel and the 16
// VGA colours as its palette: a sixth of the bytes of RGB for zlib to
// compress, which makes it the fastest to write by far.

#include "text_mode/screen_pixels.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace tilvern {

using PngBytes = std::vector<std::uint8_t>;

// The picture as a PNG, or nothing when it has no pixels, a colour number
// is past 15, or libpng fails (it runs out of memory).
std::optional<PngBytes> encode_png(const ColourPicture& picture);

} // namespace tilvern
