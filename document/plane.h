#pragma once
// One plane of the screen: a byte for each of the 80 x 23 cells, stored row
// after row, so cell (x, y) lies at offset 80 * y + x.

#include <array>
#include <cassert>
#include <cstddef>
#include <cstdint>

namespace tilvern {

inline constexpr int screen_width = 80;
inline constexpr int screen_height = 23;
inline constexpr int cell_count = screen_width * screen_height;

constexpr bool is_column_on_screen(int x) { return x >= 0 && x < screen_width; }
constexpr bool is_row_on_screen(int y) { return y >= 0 && y < screen_height; }
constexpr bool is_on_screen(int x, int y) { return is_column_on_screen(x) && is_row_on_screen(y); }

constexpr int cell_offset(int x, int y) { return screen_width * y + x; }

// A fixed-size plane; it is never resized, and every cell is addressed by
// (x, y) with x in 0..79 and y in 0..22.
class Plane {
  public:
    std::uint8_t& operator()(int x, int y) {
        assert(is_on_screen(x, y));
        return bytes_[static_cast<std::size_t>(cell_offset(x, y))];
    }
    std::uint8_t operator()(int x, int y) const {
        assert(is_on_screen(x, y));
        return bytes_[static_cast<std::size_t>(cell_offset(x, y))];
    }

    // The plane's bytes in offset order.
    std::array<std::uint8_t, cell_count>& bytes() { return bytes_; }
    const std::array<std::uint8_t, cell_count>& bytes() const { return bytes_; }

    friend bool operator==(const Plane&, const Plane&) = default;

  private:
    std::array<std::uint8_t, cell_count> bytes_{};
};

} // namespace tilvern
