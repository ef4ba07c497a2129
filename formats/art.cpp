/*
 * Builds an Art's cell grid; the constructor for unwritten cells delegates to the one that takes
 * cells, so both pass the same size checks.
 */
#include "formats/art.h"

#include <utility>

namespace tilvern {

Art::Art(int width, int height, FileFormat format)
    : Art(width, height,
          std::vector<ArtCell>(static_cast<std::size_t>(width) * static_cast<std::size_t>(height),
                               unwritten_cell),
          format) {}

Art::Art(int width, int height, std::vector<ArtCell> cells, FileFormat format)
    : width_(width), height_(height), cells_(std::move(cells)), format_(format) {
    assert(width >= 0 && height >= 0);
    // Looks at the member, since the move has already emptied the parameter.
    assert(cells_.size() == static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
}

} // namespace tilvern
