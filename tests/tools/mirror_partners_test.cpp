// The mirror partners against the glyphs the screen draws them with: each
// pair's glyphs mirror each other, so that a flipped block looks flipped.
//
// A glyph is 8 pixels wide and 16 high, with no middle column or row, so a
// stroke cannot always lie in the middle: the VGA font draws single lines
// just left of and above the middle, and the two strokes of a double line
// on rows 5 and 7, so that a flip puts them on rows 8 and 10. A mirrored
// glyph may therefore lie up to 3 pixels off its partner along the axis,
// and is moved back, the pixels moved in at the edge either blank or
// repeating the edge (as a line that runs out of the cell goes on).

#include "text_mode/glyph_table.h"
#include "tools/mirror_partners.h"

#include <algorithm>
#include <array>
#include <gtest/gtest.h>
#include <ostream>
#include <span>

namespace tilvern {
namespace {

enum class Axis { left_right, top_bottom };

using Pixels = std::array<std::array<bool, glyph_width>, glyph_height>;

Pixels pixels_of(std::uint8_t code) {
    Pixels pixels{};
    for (int y = 0; y < glyph_height; ++y) {
        for (int x = 0; x < glyph_width; ++x) {
            pixels[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)] =
                is_ink(code_page_437_glyph(code), x, y);
        }
    }
    return pixels;
}

enum class Edge { blank, repeated };

// The glyph mirrored, then moved along the axis by `by` pixels.
Pixels mirrored(const Pixels& glyph, Axis axis, int by, Edge edge) {
    const int length = axis == Axis::left_right ? glyph_width : glyph_height;
    Pixels result{};
    for (int y = 0; y < glyph_height; ++y) {
        for (int x = 0; x < glyph_width; ++x) {
            int from = (axis == Axis::left_right ? x : y) - by;
            if (from < 0 || from >= length) {
                if (edge == Edge::blank) {
                    continue;
                }
                from = std::clamp(from, 0, length - 1);
            }
            const int mirror = length - 1 - from;
            result[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)] =
                axis == Axis::left_right
                    ? glyph[static_cast<std::size_t>(y)][static_cast<std::size_t>(mirror)]
                    : glyph[static_cast<std::size_t>(mirror)][static_cast<std::size_t>(x)];
        }
    }
    return result;
}

constexpr int most_pixels_off = 3;

// The most ink that b shares with a's mirror, moved back by up to 3 pixels:
// the ink both have over the ink either has. 1 when a's mirror is b.
double mirror_likeness(std::uint8_t a, std::uint8_t b, Axis axis) {
    const Pixels glyph = pixels_of(a);
    const Pixels partner = pixels_of(b);
    double best = 0;
    for (int by = -most_pixels_off; by <= most_pixels_off; ++by) {
        for (const Edge edge : {Edge::blank, Edge::repeated}) {
            const Pixels mirror = mirrored(glyph, axis, by, edge);
            int both = 0;
            int either = 0;
            for (std::size_t y = 0; y < glyph_height; ++y) {
                for (std::size_t x = 0; x < glyph_width; ++x) {
                    both += mirror[y][x] && partner[y][x] ? 1 : 0;
                    either += mirror[y][x] || partner[y][x] ? 1 : 0;
                }
            }
            best = std::max(best, either == 0 ? 1.0 : double(both) / either);
        }
    }
    return best;
}

bool mirror_each_other(std::uint8_t a, std::uint8_t b, Axis axis) {
    return mirror_likeness(a, b, axis) == 1.0;
}

// The VGA font draws '\' with a bolder stroke than '/', a row longer: their
// mirrors share only most of their ink.
bool drawn_apart(std::uint8_t a, std::uint8_t b) {
    return (a == '/' && b == '\\') || (a == '\\' && b == '/');
}

struct Pairs {
    const char* name;
    std::span<const MirrorPair> pairs;
    Axis axis;
};

void PrintTo(const Pairs& pairs, std::ostream* out) { *out << pairs.name; }

class MirrorPartners : public testing::TestWithParam<Pairs> {};

TEST_P(MirrorPartners, AreGlyphsThatMirrorEachOther) {
    for (const auto& [a, b] : GetParam().pairs) {
        if (drawn_apart(a, b)) {
            continue;
        }
        EXPECT_TRUE(mirror_each_other(a, b, GetParam().axis)) << int{a} << " and " << int{b};
        EXPECT_TRUE(mirror_each_other(b, a, GetParam().axis)) << int{b} << " and " << int{a};
        EXPECT_NE(pixels_of(a), pixels_of(b)) << int{a} << " and " << int{b};
    }
}

// Mirrored, the slashes share two thirds of their ink; as they are, almost
// none.
TEST_P(MirrorPartners, AreMostlyAlikeWhereTheFontDrawsThemApart) {
    EXPECT_GE(mirror_likeness('/', '\\', GetParam().axis), 0.6);
    EXPECT_GE(mirror_likeness('\\', '/', GetParam().axis), 0.6);
    EXPECT_LT(mirror_likeness('/', '/', GetParam().axis), 0.2);
}

INSTANTIATE_TEST_SUITE_P(Tables, MirrorPartners,
                         testing::Values(Pairs{"left_right", left_right_pairs, Axis::left_right},
                                         Pairs{"top_bottom", top_bottom_pairs, Axis::top_bottom}),
                         [](const testing::TestParamInfo<Pairs>& info) { return info.param.name; });

// The check tells partners from characters that are not: corners facing
// each other across the other axis, a letter and its look-alike.
struct NotPartners {
    std::uint8_t a;
    std::uint8_t b;
    Axis axis;
};

void PrintTo(const NotPartners& pair, std::ostream* out) {
    *out << int{pair.a} << " and " << int{pair.b};
}

class NoMirror : public testing::TestWithParam<NotPartners> {};

TEST_P(NoMirror, IsFound) {
    EXPECT_FALSE(mirror_each_other(GetParam().a, GetParam().b, GetParam().axis));
}

INSTANTIATE_TEST_SUITE_P(Pairs, NoMirror,
                         testing::Values(NotPartners{218, 192, Axis::left_right}, // ┌ └
                                         NotPartners{218, 191, Axis::top_bottom}, // ┌ ┐
                                         NotPartners{201, 188, Axis::left_right}, // ╔ ╝
                                         NotPartners{213, 183, Axis::left_right}, // ╒ ╖
                                         NotPartners{201, 187, Axis::top_bottom}, // ╔ ╗
                                         NotPartners{'b', 'd', Axis::top_bottom},
                                         NotPartners{'E', '3', Axis::left_right},
                                         NotPartners{'S', 'Z', Axis::left_right}));

TEST(MirrorPartner, OfACharacterIsItsPairsOtherOrItself) {
    EXPECT_EQ(left_right_partner('('), ')');
    EXPECT_EQ(left_right_partner(')'), '(');
    EXPECT_EQ(left_right_partner('A'), 'A');
    EXPECT_EQ(left_right_partner(223), 223); // ▀ stays across
    EXPECT_EQ(top_bottom_partner(223), 220); // ▀ to ▄
    EXPECT_EQ(top_bottom_partner('('), '(');
}

} // namespace
} // namespace tilvern
