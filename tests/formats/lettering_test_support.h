#pragma once
// How the lettering tests write what they expect: a lettering's rows as
// text, each drawn cell as its character byte and each blank as '.'; or
// each drawn cell as its attribute.

#include "formats/lettering.h"

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

namespace tilvern {

inline void PrintTo(const LetteringCell& cell, std::ostream* out) {
    if (cell.blank) {
        *out << "blank";
    } else {
        *out << "{" << int{cell.character} << ", " << int{cell.attribute} << "}";
    }
}

namespace test {

inline constexpr char blank_mark = '.';

inline std::vector<std::string> characters_of(const Lettering& lettering) {
    std::vector<std::string> rows;
    for (int y = 0; y < lettering.height(); ++y) {
        std::string row;
        for (int x = 0; x < lettering.width(); ++x) {
            const LetteringCell& cell = lettering.at(x, y);
            row.push_back(cell.blank ? blank_mark : static_cast<char>(cell.character));
        }
        rows.push_back(row);
    }
    return rows;
}

// The attributes of the drawn cells, row after row; blanks have none.
inline std::vector<std::uint8_t> attributes_of(const Lettering& lettering) {
    std::vector<std::uint8_t> attributes;
    for (const LetteringCell& cell : lettering.cells()) {
        if (!cell.blank) {
            attributes.push_back(cell.attribute);
        }
    }
    return attributes;
}

} // namespace test
} // namespace tilvern
