#pragma once
// A glyph's coverage of one cell of a picture, kept in the form that draws
// fastest. Each pixel has a word, all ones where the glyph covers the pixel
// wholly and zero where it leaves it bare, so that a row is drawn by masking
// the cell's two colours together, several pixels at a time; only the edge
// pixels a smooth font covers in part are then drawn one by one, from the
// attribute's colour ramp, each at its place in the picture worked out once.
// A bitmap font's glyph has no edge pixels.

#include <array>
#include <cstdint>
#include <vector>

#include <QRgb>
#include <QtGlobal>

namespace tilvern {

// The colour of each coverage, from the background (0) to the text colour
// (255).
using CoverageRamp = std::array<QRgb, 256>;

class CellMask {
  public:
    CellMask() = default;
    // From one byte of coverage (0..255) per pixel, row by row, of a cell
    // `width` pixels across, for a picture of line_pixels pixels a line.
    CellMask(const std::vector<std::uint8_t>& coverage, int width, qsizetype line_pixels);

    bool empty() const { return covered_.empty(); }
    bool has_edges() const { return !edges_.empty(); }

    // Every pixel of the cell whose top-left pixel is top_left, as covered
    // wholly or bare: ink or paper.
    void fill(QRgb* top_left, QRgb ink, QRgb paper) const;
    // The pixels covered in part, each in its coverage's colour.
    void draw_edges(QRgb* top_left, const CoverageRamp& colours) const;

  private:
    struct Edge {
        std::int32_t offset; // from the cell's top-left pixel, in the picture
        std::uint8_t coverage;
    };

    int width_ = 0;
    int height_ = 0;
    qsizetype line_pixels_ = 0;
    std::vector<QRgb> covered_; // ~0 where covered wholly, row by row
    std::vector<Edge> edges_;
};

} // namespace tilvern
