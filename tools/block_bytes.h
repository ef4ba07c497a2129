#pragma once
// A block as the program's own bytes, which keep every code and attribute:
// what a copy puts on the clipboard for a paste in Tilvern. A width byte and
// a height byte, then the block's character codes row after row, then its
// attributes in the same order, as a screen file lays out its two planes.

#include "tools/cell_block.h"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace tilvern {

// The type the bytes go under on the clipboard.
inline constexpr const char* block_mime_type = "application/x-tilvern-cells";

// A block's bytes; a block is at most 255 cells either way (the screen's is
// 80 x 23), as a copy makes it.
[[nodiscard]] std::vector<std::uint8_t> bytes_of_block(const CellBlock& block);

// The block the bytes hold, or nothing when they are not a block's: empty,
// a side of 0, or more or fewer cells than the sides make.
[[nodiscard]] std::optional<CellBlock> block_of_bytes(std::span<const std::uint8_t> bytes);

} // namespace tilvern
