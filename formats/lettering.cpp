/*
 * Joins lettered lines into one rectangle in two passes: the first takes the greatest width and
 * the sum of the heights, the second copies each line's cells in below the one before.
 */
#include "formats/lettering.h"

#include <algorithm>

namespace tilvern {

Lettering::Lettering(int width, int height)
    : width_(width), height_(height),
      cells_(static_cast<std::size_t>(width) * static_cast<std::size_t>(height)) {
    assert(width >= 0 && height >= 0);
}

void Lettering::note_lacking(char32_t character) {
    if (lacking_.find(character) == std::u32string::npos) {
        lacking_.push_back(character);
    }
}

Lettering stacked(const std::vector<Lettering>& lines) {
    int width = 0;
    int height = 0;
    for (const Lettering& line : lines) {
        width = std::max(width, line.width());
        height += line.height();
    }
    Lettering all(width, height);
    int top = 0;
    for (const Lettering& line : lines) {
        for (int y = 0; y < line.height(); ++y) {
            for (int x = 0; x < line.width(); ++x) {
                all.at(x, top + y) = line.at(x, y);
            }
        }
        top += line.height();
        for (const char32_t character : line.lacking()) {
            all.note_lacking(character);
        }
    }
    return all;
}

} // namespace tilvern
