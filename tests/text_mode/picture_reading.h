#pragma once
// Reading pictures in the tests: a PNG file's pixels as 8-bit RGB, decoded
// by libpng's simplified reader (nothing when it cannot read them), and
// the colour of one pixel, and how a colour is shown.

#include "document/vga_palette.h"
#include "text_mode/screen_pixels.h"

#include <cstdint>
#include <optional>
#include <ostream>
#include <png.h>
#include <vector>

namespace tilvern {

// How GoogleTest shows a colour that differs.
inline void PrintTo(const Rgb& colour, std::ostream* out) {
    *out << "rgb(" << int{colour.red} << ", " << int{colour.green} << ", " << int{colour.blue}
         << ")";
}

namespace picture_reading {

inline std::optional<RgbPicture> decoded_png(const std::vector<std::uint8_t>& bytes) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) {
        return std::nullopt;
    }
    image.format = PNG_FORMAT_RGB;
    RgbPicture picture{static_cast<int>(image.width), static_cast<int>(image.height), {}};
    picture.bytes.resize(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, picture.bytes.data(), 0, nullptr)) {
        png_image_free(&image);
        return std::nullopt;
    }
    return picture;
}

// The colour of pixel (x, y).
inline Rgb pixel_at(const RgbPicture& picture, int x, int y) {
    const auto offset = 3 * (static_cast<std::size_t>(y) * static_cast<std::size_t>(picture.width) +
                             static_cast<std::size_t>(x));
    return {picture.bytes[offset], picture.bytes[offset + 1], picture.bytes[offset + 2]};
}

} // namespace picture_reading
} // namespace tilvern
