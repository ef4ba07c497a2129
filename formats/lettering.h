#pragma once
// Lettering: a text drawn in a font, a rectangle of cells row after row.
// A cell is either drawn, a character byte and an attribute byte as on the
// screen, or blank: a place the letters leave open, where whatever lies
// under the lettering shows through. With it goes what the font lacked: the
// text's characters it has no letter for, which were skipped.

#include <cassert>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace tilvern {

struct LetteringCell {
    bool blank = true;
    // Only when not blank.
    std::uint8_t character = 32;
    std::uint8_t attribute = 0;

    friend bool operator==(const LetteringCell&, const LetteringCell&) = default;
};

inline constexpr LetteringCell blank_lettering_cell{};

constexpr LetteringCell drawn_cell(std::uint8_t character, std::uint8_t attribute) {
    return {false, character, attribute};
}

class Lettering {
  public:
    // No cells.
    Lettering() = default;
    // width x height blank cells.
    Lettering(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }
    bool empty() const { return cells_.empty(); }
    const std::vector<LetteringCell>& cells() const { return cells_; }

    bool contains(int x, int y) const { return x >= 0 && x < width_ && y >= 0 && y < height_; }
    LetteringCell& at(int x, int y) {
        assert(contains(x, y));
        return cells_[offset(x, y)];
    }
    const LetteringCell& at(int x, int y) const {
        assert(contains(x, y));
        return cells_[offset(x, y)];
    }

    // The characters of the text the font has no letter for, each once, in
    // the order the text first has them.
    const std::u32string& lacking() const { return lacking_; }
    void note_lacking(char32_t character);

    friend bool operator==(const Lettering&, const Lettering&) = default;

  private:
    std::size_t offset(int x, int y) const {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
               static_cast<std::size_t>(x);
    }

    int width_ = 0;
    int height_ = 0;
    std::vector<LetteringCell> cells_;
    std::u32string lacking_;
};

// The lines one under the other, each at the left edge, as wide as the
// widest; what each lacked, together.
Lettering stacked(const std::vector<Lettering>& lines);

} // namespace tilvern
