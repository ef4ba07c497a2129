#include "document/code_page_437.h"
#include "formats/pc_font_lettering.h"
#include "lettering_test_support.h"
#include "text_mode/glyph_table.h"

#include <gtest/gtest.h>

namespace tilvern {
namespace {

using Pixels = std::vector<bool>; // 8 x 16, row after row

// The glyph's pixels as the lettering's cells at column `left` show them: a
// full block inks both of its rows, a half block one, a blank none.
Pixels pixels_shown(const Lettering& lettering, int left) {
    Pixels pixels(static_cast<std::size_t>(glyph_width * glyph_height));
    for (int y = 0; y < pc_letter_height; ++y) {
        for (int x = 0; x < pc_letter_width; ++x) {
            const LetteringCell& cell = lettering.at(left + x, y);
            EXPECT_TRUE(cell.blank || cell.character == full_block ||
                        cell.character == upper_half_block || cell.character == lower_half_block);
            const auto upper = static_cast<std::size_t>(2 * y * glyph_width + x);
            pixels[upper] = !cell.blank && cell.character != lower_half_block;
            pixels[upper + glyph_width] = !cell.blank && cell.character != upper_half_block;
        }
    }
    return pixels;
}

Pixels pixels_of(std::uint8_t code) {
    Pixels pixels;
    for (int y = 0; y < glyph_height; ++y) {
        for (int x = 0; x < glyph_width; ++x) {
            pixels.push_back(is_ink(code_page_437_glyph(code), x, y));
        }
    }
    return pixels;
}

// Every code's character, with a letter either side, is drawn as the code's
// glyph in the attribute given (0 shows a blank, as 32 does).
TEST(PcFontLettering, DrawsEveryCodesGlyphInHalfBlocks) {
    for (int code = 1; code < 256; ++code) {
        const char32_t character = code_page_437_character(static_cast<std::uint8_t>(code));
        const Lettering lettering = pc_font_lettering(std::u32string{U'A', character, U'B'}, 0x1C);
        ASSERT_EQ(lettering.width(), 3 * pc_letter_width) << code;
        ASSERT_EQ(lettering.height(), pc_letter_height) << code;
        EXPECT_EQ(pixels_shown(lettering, 0), pixels_of('A'));
        EXPECT_EQ(pixels_shown(lettering, pc_letter_width),
                  pixels_of(static_cast<std::uint8_t>(code)))
            << code;
        EXPECT_EQ(pixels_shown(lettering, 2 * pc_letter_width), pixels_of('B'));
        for (const std::uint8_t attribute : test::attributes_of(lettering)) {
            EXPECT_EQ(attribute, 0x1C);
        }
        EXPECT_TRUE(lettering.lacking().empty()) << code;
    }
}

TEST(PcFontLettering, SkipsAndNamesCharactersCodePage437Lacks) {
    const Lettering lettering = pc_font_lettering(U"\u0100x\u20ac\u0100", 7);
    EXPECT_EQ(lettering.width(), pc_letter_width);
    EXPECT_EQ(lettering.lacking(), U"\u0100\u20ac");
    EXPECT_TRUE(pc_font_lettering(U"\u20ac", 7).empty());
}

TEST(PcFontLettering, DrawsABlankAsEightOpenColumns) {
    const Lettering lettering = pc_font_lettering(U" ", 7);
    ASSERT_EQ(lettering.width(), pc_letter_width);
    for (const LetteringCell& cell : lettering.cells()) {
        EXPECT_TRUE(cell.blank);
    }
}

} // namespace
} // namespace tilvern
