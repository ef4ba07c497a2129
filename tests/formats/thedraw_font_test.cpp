/*
 * Builds TheDraw font files byte by byte, reads them back and checks the letters drawn from them.
 * FontBytes describes a font, record turns it into a font record, and bundle puts the signature
 * before the records and a zero byte after them. thedraw_lettering then draws a text with a font
 * that was read, and the result is compared as rows of characters, where a dot marks a cell left
 * undrawn, and as the attributes of the drawn cells alone. The refusal cases damage such bytes at
 * known positions and look for a phrase in the reason given.
 */
#include "art_test_support.h"
#include "formats/thedraw_font.h"
#include "formats/thedraw_lettering.h"
#include "lettering_test_support.h"

#include <gtest/gtest.h>
#include <map>

namespace tilvern {
namespace {

using test::attributes_of;
using test::Bytes;
using test::characters_of;
using Rows = std::vector<std::string>;

constexpr std::uint8_t outline = 0;
constexpr std::uint8_t block = 1;
constexpr std::uint8_t colour = 2;

// A font as the tests write it: each letter's bytes from its width on, with
// the closing 0x00.
struct FontBytes {
    std::string name;
    std::uint8_t type = block;
    // The columns a space in the text takes; letters stand side by side without it.
    std::uint8_t spacing = 1;
    std::map<char, Bytes> letters;
};

// One byte, 18 characters and 0x1A make 20 bytes, which is where first_record expects the first
// font.
Bytes signature() {
    Bytes bytes = {19};
    const Bytes name = test::bytes_of("TheDraw FONTS file");
    bytes.insert(bytes.end(), name.begin(), name.end());
    bytes.push_back(0x1A);
    return bytes;
}

// Low byte first: 28 becomes 0x1C 0x00. Bits above the sixteenth are lost.
void put_word(Bytes& bytes, std::size_t value) {
    bytes.push_back(static_cast<std::uint8_t>(value & 0xFFU));
    bytes.push_back(static_cast<std::uint8_t>(value >> 8U));
}

// The header starts with 4 + 1 + 12 + 4 bytes, so the type lies at 21 and the spacing at 22; the
// block's size follows at 23 and 94 two-byte offsets at 25. That makes 213 bytes before the
// letters, and the refusal cases count on these positions.
Bytes record(const FontBytes& font) {
    Bytes bytes = {0x55, 0xAA, 0x00, 0xFF, static_cast<std::uint8_t>(font.name.size())};
    // The name field takes twelve bytes whatever the name's length, padded with zeros, so the
    // later fields keep their places.
    for (std::size_t i = 0; i < 12; ++i) {
        bytes.push_back(i < font.name.size() ? static_cast<std::uint8_t>(font.name[i]) : 0);
    }
    bytes.insert(bytes.end(), {0, 0, 0, 0, font.type, font.spacing});
    Bytes block_bytes;
    // 0xFFFF stands for a letter the font lacks, and stays for each code not in the map.
    std::vector<std::size_t> offsets(94, 0xFFFF);
    for (const auto& [code, letter] : font.letters) {
        // Offsets count from the start of the block, and the table from '!', so '~' has the last
        // slot, 93. The codes in the map have to lie in that range.
        offsets[static_cast<std::size_t>(code - '!')] = block_bytes.size();
        block_bytes.insert(block_bytes.end(), letter.begin(), letter.end());
    }
    put_word(bytes, block_bytes.size());
    for (const std::size_t offset : offsets) {
        put_word(bytes, offset);
    }
    return test::joined(bytes, block_bytes);
}

Bytes bundle(const std::vector<FontBytes>& fonts) {
    Bytes bytes = signature();
    for (const FontBytes& font : fonts) {
        bytes = test::joined(bytes, record(font));
    }
    bytes.push_back(0);
    return bytes;
}

TheDrawFont only_font(const Bytes& bytes) {
    const Reading<std::vector<TheDrawFont>> read = read_thedraw_fonts(bytes);
    EXPECT_TRUE(read.succeeded()) << read.why_not();
    EXPECT_EQ(read.value().size(), 1U);
    return read.value().front();
}

// A block font: A is three columns, its second row ending early, its last
// with a hard blank; B two columns with a drawn-cells end after one; C one
// column and a single row.
FontBytes block_font() {
    // The letters take 12, 12 and 4 bytes, so the block is 28 bytes long, and the map's order puts
    // A at offset 0.
    return {"BLOCKY",
            block,
            2,
            {{'A', {3, 3, 0xDC, 0xDB, 0xDC, 0x0D, 0xDB, 0x0D, 0xDF, 0xFF, 0xDF, 0}},
             {'B', {2, 3, 0xDB, 0xDF, 0x0D, 0xDB, '&', 0xDC, 0x0D, 0xDF, 0xDF, 0}},
             {'C', {1, 1, 'c', 0}}}};
}

TEST(TheDrawBlockFont, DrawsItsCellsInTheChosenAttributeAndLeavesTheRestBlank) {
    const TheDrawFont font = only_font(bundle({block_font()}));
    EXPECT_EQ(font.name, "BLOCKY");
    EXPECT_EQ(font.type, TheDrawType::block);
    const Lettering lettering = thedraw_lettering(font, U"AB C", 0x1E, 0);
    // The columns are A's three, B's two, two for the space and C's one. In B's second row the
    // 0xDC after '&' is not drawn, and C has no cells below its first row.
    EXPECT_EQ(characters_of(lettering), (Rows{
                                            "\xDC\xDB\xDC\xDB\xDF..c",
                                            "\xDB..\xDB....",
                                            "\xDF \xDF\xDF\xDF...",
                                        }));
    // Six drawn cells, then two, then five; the hard blank counts, the cells left blank do not.
    EXPECT_EQ(attributes_of(lettering), Bytes(13, 0x1E));
    EXPECT_TRUE(lettering.lacking().empty());
}

TEST(TheDrawBlockFont, SkipsAndNamesWhatItLacksEachOnce) {
    const TheDrawFont font = only_font(bundle({block_font()}));
    const Lettering lettering = thedraw_lettering(font, U"CzC\u00e9z~\t", 7, 0);
    EXPECT_EQ(characters_of(lettering), (Rows{"cc"}));
    // In order of first appearance: z comes twice in the text and once here.
    EXPECT_EQ(lettering.lacking(), U"z\u00e9~\t");
}

TEST(TheDrawBlockFont, SpacesAloneDrawNothing) {
    const TheDrawFont font = only_font(bundle({block_font()}));
    EXPECT_TRUE(thedraw_lettering(font, U"   ", 7, 0).empty());
    EXPECT_TRUE(thedraw_lettering(font, U"", 7, 0).empty());
}

TEST(TheDrawColourFont, DrawsEachCellInItsOwnAttribute) {
    // A blank on a red background is drawn, one on black (blinking or not)
    // is not; a hard blank is drawn in its attribute.
    const FontBytes font_bytes{
        "Tinted",
        colour,
        0,
        {{'!', {2, 2, 0xDB, 0x0C, ' ', 0x40, 0x0D, ' ', 0x87, 0xFF, 0x1F, 0}},
         {'"', {1, 2, 'q', 0x02, 0x0D, 0x0D, 0}}}};
    const TheDrawFont font = only_font(bundle({font_bytes}));
    EXPECT_EQ(font.type, TheDrawType::colour);
    // With spacing 0 the space takes no column, so q follows the first letter at once. The
    // attribute 0x70 passed here must not show up, and the second 0x0D of the quote letter adds no
    // third row.
    const Lettering lettering = thedraw_lettering(font, U"! \"", 0x70, 0);
    EXPECT_EQ(characters_of(lettering), (Rows{"\xDB q", ". ."}));
    EXPECT_EQ(attributes_of(lettering), (Bytes{0x0C, 0x40, 0x02, 0x1F}));
}

// Each style's parts, A to Q, as TheDraw draws them.
constexpr std::array<std::array<int, 17>, 19> styles = {{
    {196, 196, 179, 179, 218, 191, 218, 191, 192, 217, 192, 217, 180, 195, 32, 32, 32},
    {205, 196, 179, 179, 213, 184, 218, 191, 212, 190, 192, 217, 181, 195, 32, 32, 32},
    {196, 205, 179, 179, 218, 191, 213, 184, 192, 217, 212, 190, 180, 198, 32, 32, 32},
    {205, 205, 179, 179, 213, 184, 213, 184, 212, 190, 212, 190, 181, 198, 32, 32, 32},
    {196, 196, 186, 179, 214, 191, 218, 183, 192, 189, 211, 217, 182, 195, 32, 32, 32},
    {205, 196, 186, 179, 201, 184, 218, 183, 212, 188, 211, 217, 185, 195, 32, 32, 32},
    {196, 205, 186, 179, 214, 191, 213, 187, 192, 189, 200, 190, 182, 198, 32, 32, 32},
    {205, 205, 186, 179, 201, 184, 213, 187, 212, 188, 200, 190, 185, 198, 32, 32, 32},
    {196, 196, 179, 186, 218, 183, 214, 191, 211, 217, 192, 189, 180, 199, 32, 32, 32},
    {205, 196, 179, 186, 213, 187, 214, 191, 200, 190, 192, 189, 181, 199, 32, 32, 32},
    {196, 205, 179, 186, 218, 183, 201, 184, 211, 217, 212, 188, 180, 204, 32, 32, 32},
    {205, 205, 179, 186, 213, 187, 201, 184, 200, 190, 212, 188, 181, 204, 32, 32, 32},
    {196, 196, 186, 186, 214, 183, 214, 183, 211, 189, 211, 189, 182, 199, 32, 32, 32},
    {205, 196, 186, 186, 201, 187, 214, 183, 200, 188, 211, 189, 185, 199, 32, 32, 32},
    {196, 205, 186, 186, 214, 183, 201, 187, 211, 189, 200, 188, 182, 204, 32, 32, 32},
    {205, 205, 186, 186, 201, 187, 201, 187, 200, 188, 200, 188, 185, 204, 32, 32, 32},
    {220, 220, 219, 219, 220, 220, 220, 220, 219, 219, 219, 219, 219, 219, 32, 32, 32},
    {223, 223, 219, 219, 219, 219, 219, 219, 223, 223, 223, 223, 219, 219, 32, 32, 32},
    {223, 220, 222, 221, 222, 221, 220, 220, 223, 223, 222, 221, 219, 219, 32, 32, 32},
}};

class TheDrawOutlineFont : public testing::TestWithParam<int> {};

// A letter of every part, then the fill, a blank, a byte of its own and a
// hard blank: the parts in the style's codes, the fill and the hard blank
// drawn blanks, the byte itself.
TEST_P(TheDrawOutlineFont, DrawsThePartsInTheStylesCodes) {
    const int style = GetParam();
    Bytes letter = {17, 2};
    for (std::uint8_t part = 'A'; part <= 'Q'; ++part) {
        letter.push_back(part);
    }
    letter.insert(letter.end(), {0x0D, '@', ' ', 'x', 0xFF, 0});
    const TheDrawFont font = only_font(bundle({{"Lines", outline, 3, {{'O', letter}}}}));
    EXPECT_EQ(font.type, TheDrawType::outline);
    const Lettering lettering = thedraw_lettering(font, U"O", 0x0B, style);
    std::string parts;
    for (const int code : styles[static_cast<std::size_t>(style)]) {
        parts.push_back(static_cast<char>(code));
    }
    // The second row draws '@', 'x' and the hard blank, three cells of its seventeen. With the
    // seventeen parts above, of which O to Q are drawn blanks, that makes the twenty attributes
    // below.
    EXPECT_EQ(characters_of(lettering), (Rows{parts, " .x ............."}));
    EXPECT_EQ(attributes_of(lettering), Bytes(20, 0x0B));
}

INSTANTIATE_TEST_SUITE_P(EveryStyle, TheDrawOutlineFont, testing::Range(0, 19));

TEST(TheDrawBundle, HoldsEachFontWithItsNameTypeAndSpacing) {
    // The second font sits at the limits: a name that fills all twelve bytes, spacing 40 where 41
    // is refused, and the last letter of the table.
    const Bytes bytes =
        bundle({block_font(), {"Twelve chars", colour, 40, {{'~', {1, 1, 'T', 4, 0}}}}});
    const Reading<std::vector<TheDrawFont>> read = read_thedraw_fonts(bytes);
    ASSERT_TRUE(read.succeeded()) << read.why_not();
    ASSERT_EQ(read.value().size(), 2U);
    const TheDrawFont& first = read.value()[0];
    const TheDrawFont& second = read.value()[1];
    EXPECT_EQ(first.name, "BLOCKY");
    EXPECT_EQ(first.spacing, 2);
    EXPECT_EQ(second.name, "Twelve chars");
    EXPECT_EQ(second.type, TheDrawType::colour);
    EXPECT_EQ(second.spacing, 40);
    EXPECT_EQ(characters_of(thedraw_lettering(second, U"~ ~", 7, 0)),
              (Rows{"T" + std::string(40, '.') + "T"}));
    EXPECT_EQ(characters_of(thedraw_lettering(first, U"C", 7, 0)), (Rows{"c"}));
    EXPECT_EQ(second.letter(U'A'), nullptr);
}

TEST(TheDrawBundle, MayEndWithTheFileInsteadOfAZeroByte) {
    Bytes bytes = bundle({block_font()});
    bytes.pop_back();
    EXPECT_TRUE(read_thedraw_fonts(bytes).succeeded());
}

struct Refusal {
    const char* name;
    Bytes bytes;
    const char* reason; // a part of why_not
};

void PrintTo(const Refusal& refusal, std::ostream* out) { *out << refusal.name; }

// A position outside the bytes makes at() throw instead of writing elsewhere.
Bytes changed(Bytes bytes, std::size_t at, std::uint8_t value) {
    bytes.at(at) = value;
    return bytes;
}

Bytes cut(Bytes bytes, std::size_t size) {
    bytes.resize(size);
    return bytes;
}

// Where the fields of the first font lie in a bundle.
constexpr std::size_t first_record = 20;
constexpr std::size_t first_block = first_record + 213;

// The block ends after 'b', and the next byte in the file is the zero that closes the bundle. The
// reader has to stop at the block's size, or it would take that zero for the letter's end.
Refusal unclosed_letter() {
    FontBytes font = block_font();
    font.letters = {{'A', {2, 1, 'a', 'b'}}};
    return {"a letter without its closing 0x00", bundle({font}), "letter A runs past its block"};
}

// The zero that closes the bundle comes right after 'a' and must not be read as its attribute.
Refusal colour_cell_cut() {
    FontBytes font = block_font();
    font.type = colour;
    font.letters = {{'A', {1, 1, 'a'}}};
    return {"a colour cell without its attribute", bundle({font}), "letter A runs past its block"};
}

// A's offset is 0 and its low byte lies at 20 + 25 + 2 * 32 = 109. With 0xF0 there it becomes 240,
// in a block of 28 bytes.
Refusal offset_outside() {
    Bytes bytes = bundle({block_font()});
    // A's offset, the first of the table, past the block's end.
    bytes[first_record + 25 + 2 * ('A' - '!')] = 0xF0;
    return {"an offset outside its block", bytes, "letter A lies outside its block"};
}

class TheDrawRefusal : public testing::TestWithParam<Refusal> {};

TEST_P(TheDrawRefusal, RefusesTheWholeFileAndSaysWhy) {
    const Reading<std::vector<TheDrawFont>> read = read_thedraw_fonts(GetParam().bytes);
    ASSERT_FALSE(read.succeeded());
    EXPECT_NE(read.why_not().find(GetParam().reason), std::string::npos) << read.why_not();
}

// Position 21 in a bundle is the second byte of the first record, but in a lone record it is the
// type. In the second-record case the 213 cancels the one in first_block, which leaves 20 plus one
// record's size. The last case takes off the closing zero first, so that the second record follows
// directly.
INSTANTIATE_TEST_SUITE_P(
    BadFiles, TheDrawRefusal,
    testing::Values(
        Refusal{"no bytes", {}, "signature"},
        Refusal{"a signature one byte off", changed(bundle({block_font()}), 3, 'E'), "signature"},
        Refusal{"a signature alone", test::joined(signature(), {0}), "holds no font"},
        Refusal{"a record that does not start as one", changed(bundle({block_font()}), 21, 0xAB),
                "Font 1 of the file does not start as a font"},
        Refusal{"a second record that does not start as one",
                changed(bundle({block_font(), block_font()}),
                        first_block + record(block_font()).size() - 213, 0x54),
                "Font 2 of the file does not start as a font"},
        Refusal{"a record cut short", cut(bundle({block_font()}), first_record + 100), "cut short"},
        Refusal{"a name of 13", changed(bundle({block_font()}), first_record + 4, 13),
                "longer than 12"},
        Refusal{"type 3", changed(bundle({block_font()}), first_record + 21, 3), "type"},
        Refusal{"spacing 41", changed(bundle({block_font()}), first_record + 22, 41), "spacing"},
        Refusal{"a block past the file's end", cut(bundle({block_font()}), first_block + 5),
                "run past the end of the file"},
        offset_outside(), unclosed_letter(), colour_cell_cut(),
        Refusal{"a good font, then a bad one",
                test::joined(cut(bundle({block_font()}), bundle({block_font()}).size() - 1),
                             changed(record(block_font()), 21, 7)),
                "Font 2's type"}));

} // namespace
} // namespace tilvern
