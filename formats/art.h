#pragma once
// A piece of art: a rectangle of cells, each a character byte and an
// attribute byte (as on the screen), stored row after row, with what its
// SAUCE record said when it had a sane one, and the format it came from.

#include "formats/file_format.h"

#include <cassert>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tilvern {

struct ArtCell {
    std::uint8_t character = 32;
    std::uint8_t attribute = 7;

    friend bool operator==(const ArtCell&, const ArtCell&) = default;
};

// What a cell holds until the art writes it: a blank in light grey on black.
inline constexpr ArtCell unwritten_cell{32, 7};

// The fields of a SAUCE record the art's reader took in. The width is the
// one the record gives for the art's type (0 when it gives none), the
// height likewise.
struct SauceInfo {
    std::string title;
    std::string author;
    std::string group;
    bool ice_colours = false;
    int width = 0;
    int height = 0;

    friend bool operator==(const SauceInfo&, const SauceInfo&) = default;
};

class Art {
  public:
    // width x height unwritten cells.
    Art(int width, int height, FileFormat format);
    // The cells as given, row after row; there must be width x height.
    Art(int width, int height, std::vector<ArtCell> cells, FileFormat format);

    int width() const { return width_; }
    int height() const { return height_; }
    FileFormat format() const { return format_; }
    const std::vector<ArtCell>& cells() const { return cells_; }

    bool contains(int x, int y) const { return x >= 0 && x < width_ && y >= 0 && y < height_; }
    ArtCell& at(int x, int y) {
        assert(contains(x, y));
        return cells_[offset(x, y)];
    }
    const ArtCell& at(int x, int y) const {
        assert(contains(x, y));
        return cells_[offset(x, y)];
    }

    const std::optional<SauceInfo>& sauce() const { return sauce_; }
    void set_sauce(std::optional<SauceInfo> sauce) { sauce_ = std::move(sauce); }

    friend bool operator==(const Art&, const Art&) = default;

  private:
    std::size_t offset(int x, int y) const {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
               static_cast<std::size_t>(x);
    }

    int width_;
    int height_;
    std::vector<ArtCell> cells_;
    FileFormat format_;
    std::optional<SauceInfo> sauce_;
};

} // namespace tilvern
