#pragma once
// Pictures of colour numbers as PNG files, written line by line as they
// are drawn, to a file or wherever the caller takes the bytes, or made in
// memory. The file has 4 bits a pixel and the 16 VGA colours as its
// palette: a sixth of the bytes of RGB for zlib to compress, which makes it
// the fastest to write by far. Drawn text tall enough is drawn and
// compressed in bands on the machine's cores (png_bands.h).

#include "text_mode/png_lines_and_bytes.h"
#include "text_mode/screen_pixels.h"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace tilvern {

using PngBytes = std::vector<std::uint8_t>;

// Writes a PNG of width x height pixels, each line taken from `lines` and
// written on before the next is asked for. False when the picture has no
// pixels, a colour number is past 15, the sink fails, or libpng does (it
// runs out of memory).
bool write_png(int width, int height, const PictureLineSource& lines, const PngByteSink& sink);

// The drawn text as a PNG: a line at a time, or, where it is tall enough
// for threads to pay, in bands on several threads, each drawing its own
// lines from a copy of `lines`, whose cell source must bear being called
// on several threads at once.
bool write_png(const TextPictureLines& lines, const PngByteSink& sink);

// A sink that writes every byte to the open file descriptor, again where a
// signal cut a write short.
PngByteSink file_descriptor_sink(int descriptor);

// The picture as a PNG in memory, or nothing where write_png fails.
std::optional<PngBytes> encode_png(const ColourPicture& picture);

} // namespace tilvern
