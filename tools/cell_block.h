#pragma once
// A block of cells: a rectangle of the screen's characters and attributes,
// taken out of the screen to be put back elsewhere, flipped or cleared. The
// screen's planes hold every cell of the screen; a block holds just its own,
// row after row.

#include "document/screen_snapshot.h"
#include "document/viewport_cells.h"
#include "tools/pointing.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace tilvern {

// One cell's character code and attribute.
struct BlockCell {
    std::uint8_t chr = 0;
    std::uint8_t clr = 0;
    friend bool operator==(const BlockCell&, const BlockCell&) = default;
};

class CellBlock {
  public:
    CellBlock() = default;
    // width x height cells, each as given.
    CellBlock(int width, int height, BlockCell cell = {});

    int width() const { return width_; }
    int height() const { return height_; }
    bool empty() const { return cells_.empty(); }

    // Cell (x, y) of the block, x in 0..width - 1 and y in 0..height - 1.
    BlockCell& operator()(int x, int y);
    BlockCell operator()(int x, int y) const;

    friend bool operator==(const CellBlock&, const CellBlock&) = default;

  private:
    int width_ = 0;
    int height_ = 0;
    std::vector<BlockCell> cells_;
};

// The area's cells, clipped to the screen (an area wholly off it gives an
// empty block).
[[nodiscard]] CellBlock copy_block(const ScreenSnapshot& screen, CellArea area);

// The block written with its top-left cell at top_left; what falls off the
// screen is cut. Gives the cells written, or nothing when none was on the
// screen.
std::optional<CellArea> paste_block(ScreenSnapshot& screen, const CellBlock& block, Cell top_left);

// Every cell of the area that lies on the screen set to cell, as Fill sets
// the whole screen.
void clear_area(ScreenSnapshot& screen, CellArea area, BlockCell cell);

// The block mirrored, each character that has a mirror partner
// (tools/mirror_partners.h) becoming it, and the attributes moving with
// their cells.
enum class BlockFlip { left_right, top_bottom };
[[nodiscard]] CellBlock flipped(const CellBlock& block, BlockFlip flip);

} // namespace tilvern
