#pragma once
// What the formats tests share: bytes from text, random screens of every
// byte value, numbered art, and how a test prints cells.

#include "document/plane.h"
#include "formats/art.h"

#include <cstdint>
#include <ostream>
#include <random>
#include <string_view>
#include <vector>

namespace tilvern {

inline void PrintTo(const ArtCell& cell, std::ostream* out) {
    *out << "{" << int{cell.character} << ", " << int{cell.attribute} << "}";
}

namespace test {

using Bytes = std::vector<std::uint8_t>;

inline Bytes bytes_of(std::string_view text) { return Bytes(text.begin(), text.end()); }

inline Bytes joined(Bytes first, const Bytes& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

// Both planes of a screen filled with random bytes, every value likely.
struct RandomScreen {
    Plane characters;
    Plane attributes;

    explicit RandomScreen(unsigned seed) {
        std::mt19937 random(seed);
        std::uniform_int_distribution<int> byte(0, 255);
        for (std::size_t i = 0; i < characters.bytes().size(); ++i) {
            characters.bytes()[i] = static_cast<std::uint8_t>(byte(random));
            attributes.bytes()[i] = static_cast<std::uint8_t>(byte(random));
        }
    }
};

// Art whose cell (x, y) holds character x and attribute y.
inline Art numbered(int width, int height) {
    Art art(width, height, FileFormat::ansi);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            art.at(x, y) = {static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y)};
        }
    }
    return art;
}

} // namespace test
} // namespace tilvern
