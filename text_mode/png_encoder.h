#pragma once
// Pictures of colour numbers as PNG files, written line by line as they
// are drawn, to a file or wherever the caller takes the bytes, or made in
// memory. The file has 4 bits a pixel and the 16 VGA colours as its
// palette: a sixth of the bytes of RGB for zlib to compress, which makes it
// the fastest to write by far.

#include "text_mode/screen_pixels.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <vector>

namespace tilvern {

using PngBytes = std::vector<std::uint8_t>;

// Picture line y's colour numbers, as many as the picture is wide; asked
// for once a line, from the top down.
using PictureLineSource = std::function<std::span<const std::uint8_t>(int y)>;
// Takes the file's next bytes; false when they could not be written, which
// stops the writing.
using PngByteSink = std::function<bool(std::span<const std::uint8_t> bytes)>;

// Writes a PNG of width x height pixels, each line taken from `lines` and
// written on before the next is asked for. False when the picture has no
// pixels, a colour number is past 15, the sink fails, or libpng does (it
// runs out of memory).
bool write_png(int width, int height, const PictureLineSource& lines, const PngByteSink& sink);

// The drawn text as a PNG, a line at a time.
bool write_png(TextPictureLines& lines, const PngByteSink& sink);

// A sink that writes every byte to the open file descriptor, again where a
// signal cut a write short.
PngByteSink file_descriptor_sink(int descriptor);

// The picture as a PNG in memory, or nothing where write_png fails.
std::optional<PngBytes> encode_png(const ColourPicture& picture);

} // namespace tilvern
