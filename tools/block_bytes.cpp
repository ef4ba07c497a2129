/*
 * Converts a block to and from a flat array of two side bytes, a run of character codes and a run
 * of attributes, walking both runs in step with one cursor each.
 */
#include "tools/block_bytes.h"

#include <cassert>

namespace tilvern {

std::vector<std::uint8_t> bytes_of_block(const CellBlock& block) {
    // Each side is stored in one byte, so 256 would be written as 0.
    assert(block.width() <= 255 && block.height() <= 255);
    std::vector<std::uint8_t> bytes{static_cast<std::uint8_t>(block.width()),
                                    static_cast<std::uint8_t>(block.height())};
    const std::size_t cells = static_cast<std::size_t>(block.width() * block.height());
    bytes.resize(2 + 2 * cells);
    std::size_t chr = 2;
    // A block of 2 x 1 takes 6 bytes: sides at 0 and 1, codes at 2 and 3, attributes at 4 and 5.
    std::size_t clr = 2 + cells;
    for (int y = 0; y < block.height(); ++y) {
        for (int x = 0; x < block.width(); ++x) {
            bytes[chr++] = block(x, y).chr;
            bytes[clr++] = block(x, y).clr;
        }
    }
    return bytes;
}

std::optional<CellBlock> block_of_bytes(std::span<const std::uint8_t> bytes) {
    if (bytes.size() < 2) {
        return std::nullopt;
    }
    CellBlock block(bytes[0], bytes[1]);
    const std::size_t cells = std::size_t{bytes[0]} * bytes[1];
    // The exact size is settled before the loops, which index the bytes without further checks.
    if (block.empty() || bytes.size() != 2 + 2 * cells) {
        return std::nullopt;
    }
    std::size_t chr = 2;
    std::size_t clr = 2 + cells;
    for (int y = 0; y < block.height(); ++y) {
        for (int x = 0; x < block.width(); ++x) {
            block(x, y) = {bytes[chr++], bytes[clr++]};
        }
    }
    return block;
}

} // namespace tilvern
