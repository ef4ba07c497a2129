/*
 * Moves rectangles of cells between a screen snapshot and blocks that own their cells. Copying,
 * pasting and clearing first clip their area to the screen, so the loops index the planes only
 * inside it. Clearing is a paste of a uniform block, and flipping works on blocks alone, without a
 * screen.
 */
#include "tools/cell_block.h"

#include "tools/mirror_partners.h"

#include <algorithm>
#include <cassert>

namespace tilvern {
namespace {

// The area's cells that lie on the screen, or nothing.
std::optional<CellArea> on_screen(CellArea area) {
    const CellArea clipped{
        {std::max(area.first.x, 0), std::max(area.first.y, 0)},
        {std::min(area.last.x, screen_width - 1), std::min(area.last.y, screen_height - 1)}};
    // An area past an edge, or with its corners reversed, comes out with first beyond last:
    // columns 85 to 90 clip to 85 to 79.
    if (clipped.first.x > clipped.last.x || clipped.first.y > clipped.last.y) {
        return std::nullopt;
    }
    return clipped;
}

} // namespace

// The cell count reads width_ and height_, so both must stay declared before cells_. Negative
// sizes count as 0.
CellBlock::CellBlock(int width, int height, BlockCell cell)
    : width_(std::max(width, 0)), height_(std::max(height, 0)),
      cells_(static_cast<std::size_t>(width_ * height_), cell) {
    // A 0 x 5 block becomes 0 x 0, so all empty blocks compare equal.
    if (cells_.empty()) {
        width_ = 0;
        height_ = 0;
    }
}

BlockCell& CellBlock::operator()(int x, int y) {
    assert(x >= 0 && x < width_ && y >= 0 && y < height_);
    return cells_[static_cast<std::size_t>(y * width_ + x)];
}

BlockCell CellBlock::operator()(int x, int y) const {
    assert(x >= 0 && x < width_ && y >= 0 && y < height_);
    return cells_[static_cast<std::size_t>(y * width_ + x)];
}

CellBlock copy_block(const ScreenSnapshot& screen, CellArea area) {
    const std::optional<CellArea> cells = on_screen(area);
    if (!cells) {
        return {};
    }
    CellBlock block(cells->last.x - cells->first.x + 1, cells->last.y - cells->first.y + 1);
    for (int y = 0; y < block.height(); ++y) {
        for (int x = 0; x < block.width(); ++x) {
            const Cell from{cells->first.x + x, cells->first.y + y};
            block(x, y) = {screen.screen_chr(from.x, from.y), screen.screen_clr(from.x, from.y)};
        }
    }
    return block;
}

std::optional<CellArea> paste_block(ScreenSnapshot& screen, const CellBlock& block, Cell top_left) {
    if (block.empty()) {
        return std::nullopt;
    }
    const std::optional<CellArea> cells =
        on_screen({top_left, {top_left.x + block.width() - 1, top_left.y + block.height() - 1}});
    if (!cells) {
        return std::nullopt;
    }
    for (int y = cells->first.y; y <= cells->last.y; ++y) {
        for (int x = cells->first.x; x <= cells->last.x; ++x) {
            // Indexed from the unclipped top_left: with a block 4 wide pasted at x = -2, screen
            // column 0 takes block column 2.
            const BlockCell cell = block(x - top_left.x, y - top_left.y);
            screen.screen_chr(x, y) = cell.chr;
            screen.screen_clr(x, y) = cell.clr;
        }
    }
    return cells;
}

void clear_area(ScreenSnapshot& screen, CellArea area, BlockCell cell) {
    const std::optional<CellArea> cells = on_screen(area);
    if (!cells) {
        return;
    }
    paste_block(
        screen,
        CellBlock(cells->last.x - cells->first.x + 1, cells->last.y - cells->first.y + 1, cell),
        cells->first);
}

CellBlock flipped(const CellBlock& block, BlockFlip flip) {
    const bool left_right = flip == BlockFlip::left_right;
    CellBlock result = block;
    for (int y = 0; y < block.height(); ++y) {
        for (int x = 0; x < block.width(); ++x) {
            // Read from block, not result, whose earlier cells are already overwritten. In a width
            // of 3, column 0 takes column 2 and column 1 stays put.
            const BlockCell cell =
                left_right ? block(block.width() - 1 - x, y) : block(x, block.height() - 1 - y);
            result(x, y) = {
                left_right ? left_right_partner(cell.chr) : top_bottom_partner(cell.chr), cell.clr};
        }
    }
    return result;
}

} // namespace tilvern
