#include "window/pictures/cell_mask.h"

#include <type_traits>

namespace tilvern {
namespace {

// paper ^ (ink ^ paper) is ink: the word picks, bit for bit, which of the
// two a pixel takes, with no branch, so that the compiler does several
// pixels at a time. The picture is never the mask (__restrict tells the
// compiler so, sparing each row a check for an overlap), and a width known
// when compiling (Width an integral_constant) lets it draw a row whole in
// a few instructions.
template <typename Width>
void fill_rows(QRgb* __restrict top_left, qsizetype line_pixels, const QRgb* __restrict covered,
               Width width, int height, QRgb ink, QRgb paper) {
    const QRgb difference = ink ^ paper;
    for (int row = 0; row < height; ++row) {
        QRgb* const line = top_left + row * line_pixels;
        for (int column = 0; column < width; ++column) {
            line[column] = paper ^ (difference & covered[column]);
        }
        covered += width;
    }
}

template <int Width> using known_width = std::integral_constant<int, Width>;

} // namespace

CellMask::CellMask(const std::vector<std::uint8_t>& coverage, int width, qsizetype line_pixels)
    : width_(width), height_(static_cast<int>(coverage.size()) / width), line_pixels_(line_pixels) {
    covered_.reserve(coverage.size());
    for (int row = 0; row < height_; ++row) {
        for (int column = 0; column < width_; ++column) {
            const std::uint8_t covered = coverage[static_cast<std::size_t>(row * width_ + column)];
            covered_.push_back(covered == 255 ? ~QRgb{0} : QRgb{0});
            if (covered != 0 && covered != 255) {
                edges_.push_back({static_cast<std::int32_t>(row * line_pixels_ + column), covered});
            }
        }
    }
}

// The cells of one or two pixels to a pixel, in eight- or nine-pixel
// columns, each have a loop of their own width.
void CellMask::fill(QRgb* top_left, QRgb ink, QRgb paper) const {
    const QRgb* const covered = covered_.data();
    switch (width_) {
    case 8:
        return fill_rows(top_left, line_pixels_, covered, known_width<8>{}, height_, ink, paper);
    case 9:
        return fill_rows(top_left, line_pixels_, covered, known_width<9>{}, height_, ink, paper);
    case 16:
        return fill_rows(top_left, line_pixels_, covered, known_width<16>{}, height_, ink, paper);
    case 18:
        return fill_rows(top_left, line_pixels_, covered, known_width<18>{}, height_, ink, paper);
    default:
        return fill_rows(top_left, line_pixels_, covered, width_, height_, ink, paper);
    }
}

void CellMask::draw_edges(QRgb* top_left, const CoverageRamp& colours) const {
    for (const Edge& edge : edges_) {
        top_left[edge.offset] = colours[edge.coverage];
    }
}

} // namespace tilvern
