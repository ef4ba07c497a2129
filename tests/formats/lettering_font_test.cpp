/*
 * Builds a FIGlet font and a TheDraw bundle in memory and checks that read_font_file tells them
 * from other bytes, that font_named picks a font from the result, and that letter_text draws with
 * it. Expected rows show '.' where nothing was drawn, so a drawn space and an open cell stay
 * distinct. The last test checks the UTF-8 decoder by itself.
 */
#include "art_test_support.h"
#include "formats/lettering_font.h"
#include "formats/pc_font_lettering.h"
#include "formats/utf8_characters.h"
#include "lettering_test_support.h"

#include <gtest/gtest.h>

namespace tilvern {
namespace {

using test::Bytes;
using test::characters_of;
using Rows = std::vector<std::string>;

// A full-width FIGlet font of one row: each letter its own character, the
// space a hard blank.
std::string one_row_figlet_font() {
    std::string text = "flf2a$ 1 1 2 -1 0\n$@@\n";
    for (char c = '!'; c <= '~'; ++c) {
        text += std::string(1, c) + "@@\n";
    }
    return text;
}

// A bundle of two block fonts, "Alpha" with A, "Bravo" with B.
Bytes two_thedraw_fonts() {
    // 19 is the signature's length, 18 characters and the 0x1A, so the first font starts at byte
    // 20.
    Bytes bytes = {19};
    const Bytes signature = test::bytes_of("TheDraw FONTS file\x1A");
    bytes.insert(bytes.end(), signature.begin(), signature.end());
    for (const char* name : {"Alpha", "Bravo"}) {
        const Bytes head = {0x55, 0xAA, 0x00, 0xFF, 5};
        bytes.insert(bytes.end(), head.begin(), head.end());
        bytes.insert(bytes.end(), name, name + 5);
        // Seven zeros fill the name's field to 12 bytes, and four more are reserved. Then come the
        // type (1, block), the spacing, and the size of the letter data, 4, low byte first.
        bytes.insert(bytes.end(), 7 + 4, 0);
        bytes.insert(bytes.end(), {1, 1, 4, 0});
        for (char code = '!'; code <= '~'; ++code) {
            // Each code has a two-byte offset into the letter data, 0xFFFF where the font lacks
            // the letter.
            const bool has = code == name[0];
            bytes.push_back(has ? 0 : 0xFF);
            bytes.push_back(has ? 0 : 0xFF);
        }
        bytes.insert(bytes.end(), {1, 1, static_cast<std::uint8_t>(name[0]), 0});
    }
    bytes.push_back(0);
    return bytes;
}

TEST(FontFile, ReadsAFigletFontAsOneFontWithoutAName) {
    const FontFileReading read = read_font_file(test::bytes_of(one_row_figlet_font()));
    ASSERT_TRUE(read.succeeded()) << read.why_not();
    ASSERT_EQ(read.value().size(), 1U);
    const LetteringFont& font = read.value().front();
    EXPECT_EQ(font_name(font), "");
    EXPECT_FALSE(has_own_colours(font));
    EXPECT_FALSE(has_outline_styles(font));
    // The hard blank counts as a drawn cell, or the row would read "THE.END".
    EXPECT_EQ(characters_of(letter_text(font, U"THE END", {})), (Rows{"THE END"}));
}

TEST(FontFile, ReadsATheDrawBundleAsItsFontsFoundByName) {
    const FontFileReading read = read_font_file(two_thedraw_fonts());
    ASSERT_TRUE(read.succeeded()) << read.why_not();
    ASSERT_EQ(read.value().size(), 2U);
    EXPECT_EQ(font_name(read.value()[0]), "Alpha");
    EXPECT_EQ(font_name(read.value()[1]), "Bravo");
    // Names match whole and in any case, and the pointer leads into the value searched.
    EXPECT_EQ(font_named(read.value(), "bRAVO"), &read.value()[1]);
    EXPECT_EQ(font_named(read.value(), "Alph"), nullptr);
    EXPECT_EQ(font_named(read.value(), ""), nullptr);
    const Lettering lettering = letter_text(*font_named(read.value(), "alpha"), U"AB", {});
    EXPECT_EQ(characters_of(lettering), (Rows{"A"}));
    EXPECT_EQ(lettering.lacking(), U"B");
}

TEST(FontFile, RefusesOtherBytesAndBadFontsWithTheirReasons) {
    for (const std::string& text :
         {std::string(), std::string("THE END\n"), std::string("\x1b[0mANSI art")}) {
        const FontFileReading read = read_font_file(test::bytes_of(text));
        ASSERT_FALSE(read.succeeded());
        EXPECT_NE(read.why_not().find("not a font file"), std::string::npos) << read.why_not();
    }
    EXPECT_NE(read_font_file(test::bytes_of("flf2a$ 1 1 2 -1 0\n")).why_not().find("letter 32"),
              std::string::npos);
    Bytes bad_bundle = two_thedraw_fonts();
    // Marker, name length, name field and reserved bytes take 4 + 1 + 12 + 4 = 21 bytes, so 21 is
    // the type and 22 the spacing.
    bad_bundle[20 + 22] = 41;
    EXPECT_NE(read_font_file(bad_bundle).why_not().find("spacing"), std::string::npos);
}

// The widest line, "END!", sets the width to 4. An empty line still takes a row, while a lacking
// character takes no column.
TEST(LetterText, PutsEachLineUnderTheOneBeforeAtTheLeftEdge) {
    const FontFileReading read = read_font_file(test::bytes_of(one_row_figlet_font()));
    const Lettering lettering = letter_text(read.value().front(), U"THE\nEND!\n\nx\u00e9", {});
    EXPECT_EQ(characters_of(lettering), (Rows{"THE.", "END!", "....", "x..."}));
    EXPECT_EQ(lettering.lacking(), U"\u00e9");
}

TEST(LetterText, DrawsTheBuiltInFontInTheStylesAttribute) {
    const Lettering lettering = letter_text(PcFont{}, U"I\nI", {0x4F, 0});
    EXPECT_EQ(lettering.width(), pc_letter_width);
    EXPECT_EQ(lettering.height(), 2 * pc_letter_height);
    EXPECT_EQ(lettering, [] {
        Lettering one = letter_text(PcFont{}, U"I", {0x4F, 0});
        return stacked({one, one});
    }());
    for (const std::uint8_t attribute : test::attributes_of(lettering)) {
        EXPECT_EQ(attribute, 0x4F);
    }
}

// A bad sequence gives one U+FFFD for each of its bytes, not one for the whole: 0xED may not be
// followed by 0xA0, so all three bytes stand alone. Decoding resumes at the next byte, so the 'z'
// after 0xE9 survives.
TEST(Utf8Characters, DecodesWellFormedSequencesAndReplacesEachStrayByte) {
    EXPECT_EQ(characters_of_utf8("THE END"), U"THE END");
    EXPECT_EQ(characters_of_utf8("caf\xc3\xa9 \xe2\x98\xba \xf0\x9f\x98\x80"),
              U"caf\u00e9 \u263a \U0001F600");
    EXPECT_EQ(characters_of_utf8("a\xe9z"), U"a\uFFFDz");
    EXPECT_EQ(characters_of_utf8("\xc0\xaf"), U"\uFFFD\uFFFD");           // overlong
    EXPECT_EQ(characters_of_utf8("\xed\xa0\x80"), U"\uFFFD\uFFFD\uFFFD"); // a surrogate
    EXPECT_EQ(characters_of_utf8("\xe2\x98"), U"\uFFFD\uFFFD");           // cut short
    EXPECT_EQ(characters_of_utf8("\xf4\x90\x80\x80"), std::u32string(4, U'\uFFFD'));
}

} // namespace
} // namespace tilvern
