#pragma once
// What the PNG writers take a picture's lines from, one source asked from
// the top down or a source made for each band of lines on the thread that
// draws the band, and what they give the file's bytes to.

#include <cstdint>
#include <functional>
#include <span>

namespace tilvern {

// Picture line y's colour numbers, as many as the picture is wide; asked
// for once a line, from the top down.
using PictureLineSource = std::function<std::span<const std::uint8_t>(int y)>;

// Makes a line source of its own for one band of lines, asked for the
// band's lines (and the one above it) from the top down; called on several
// threads at once.
using PictureBandSource = std::function<PictureLineSource()>;

// Takes the file's next bytes; false when they could not be written, which
// stops the writing.
using PngByteSink = std::function<bool(std::span<const std::uint8_t> bytes)>;

} // namespace tilvern
