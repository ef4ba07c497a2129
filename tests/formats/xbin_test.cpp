/*
 * Checks XBin reading and writing. Most files are built by hand from header() and a body, so each
 * test controls exactly which bytes the reader meets: faulty headers, a palette or font to skip,
 * compressed runs, and bodies that end early. The last test writes a screen and takes the result
 * apart with split_sauce.
 */
#include "art_test_support.h"
#include "formats/screen_art.h"
#include "formats/xbin.h"

#include <gtest/gtest.h>

namespace tilvern {
namespace {

using test::Bytes;

// Eleven bytes, with width and height low byte first: 1025 becomes 1, 4. Values past the fields'
// limits go in as they are, which lets a test ask for an impossible size.
Bytes header(int width, int height, int font_height, std::uint8_t flags) {
    return Bytes{'X',
                 'B',
                 'I',
                 'N',
                 26,
                 static_cast<std::uint8_t>(width & 0xFF),
                 static_cast<std::uint8_t>(width >> 8),
                 static_cast<std::uint8_t>(height & 0xFF),
                 static_cast<std::uint8_t>(height >> 8),
                 static_cast<std::uint8_t>(font_height),
                 flags};
}

struct Refused {
    const char* name;
    Bytes file;
    const char* why;
};

void PrintTo(const Refused& refused, std::ostream* out) { *out << refused.name; }

class XBinRefused : public testing::TestWithParam<Refused> {};

TEST_P(XBinRefused, SaysWhy) {
    const ArtReading reading = read_xbin(GetParam().file);
    EXPECT_FALSE(reading.succeeded());
    EXPECT_EQ(reading.why_not(), GetParam().why);
}

// The reader's messages word for word; a change of wording there has to be made here too.
const char* const no_xbin = "The file is no XBin.";
const char* const bad_size = "The XBin's size is impossible.";
const char* const bad_font = "The XBin's font height is impossible.";

// Each built header has a single fault, so the message expected does not depend on the order of
// the reader's checks. The one cut short has 10 bytes, one too few.
INSTANTIATE_TEST_SUITE_P(
    Headers, XBinRefused,
    testing::Values(Refused{"no bytes", {}, no_xbin},
                    Refused{"a header cut short", Bytes{'X', 'B', 'I', 'N', 26, 80, 0, 1, 0, 16},
                            no_xbin},
                    Refused{"another id", test::bytes_of("XBIN!\x50\x00\x01\x00\x10\x00"), no_xbin},
                    Refused{"width 0", header(0, 1, 16, 0), bad_size},
                    Refused{"too wide", header(1025, 1, 16, 0), bad_size},
                    Refused{"height 0", header(80, 0, 16, 0), bad_size},
                    Refused{"font height 0", header(80, 1, 0, 0), bad_font},
                    Refused{"font height 33", header(80, 1, 33, 0), bad_font}));

TEST(XBin, ReadsPlainCells) {
    // Character and attribute alternate, row after row: bytes 3 and 4 are cell (1, 0), and 5 and 6
    // begin the second row.
    const Bytes file = test::joined(header(2, 2, 16, 0), Bytes{1, 2, 3, 4, 5, 6, 7, 8});
    const Art art = read_xbin(file).art();
    ASSERT_EQ(art.width(), 2);
    ASSERT_EQ(art.height(), 2);
    EXPECT_EQ(art.at(1, 0), (ArtCell{3, 4}));
    EXPECT_EQ(art.at(0, 1), (ArtCell{5, 6}));
}

TEST(XBin, SkipsThePaletteAndTheFont) {
    struct Case {
        std::uint8_t flags;
        std::size_t skipped;
    };
    // Flag 1 brings a palette of 16 colours at 3 bytes, flag 2 a font of 256 glyphs at 8 bytes
    // each for font height 8, and flag 16 doubles the glyphs. Together they are 48 + 4096 bytes.
    for (const Case c :
         {Case{1, 48}, Case{2, 8 * 256}, Case{2 | 16, 8 * 512}, Case{1 | 2 | 16, 48 + 8 * 512}}) {
        Bytes file = header(2, 1, 8, c.flags);
        // Filler that would turn up in the cells if the reader skipped too little.
        file.resize(file.size() + c.skipped, 0xEE);
        file = test::joined(file, Bytes{1, 2, 3, 4});
        const Art art = read_xbin(file).art();
        EXPECT_EQ(art.at(0, 0), (ArtCell{1, 2})) << int{c.flags};
        EXPECT_EQ(art.at(1, 0), (ArtCell{3, 4})) << int{c.flags};
    }
}

// Each kind of run, and a run across a row's end: width 3, height 3.
TEST(XBin, ReadsCompressedCells) {
    // The top two bits of a run's first byte give its kind and the low six its length less one:
    // 0x42 is kind 1 with 3 cells. The lengths 2 + 3 + 2 + 2 make up the nine cells.
    const Bytes runs = {
        0x01, 'a', 1,   'b', 2, // two pairs
        0x42, 'c', 3,   4,   5, // one character, three attributes (across the row)
        0x81, 6,   'd', 'e',    // one attribute, two characters
        0xC1, 'f', 7,           // one pair twice, the last cells
    };
    const Art art = read_xbin(test::joined(header(3, 3, 16, 4), runs)).art();
    const std::vector<ArtCell> expected = {{'a', 1}, {'b', 2}, {'c', 3}, {'c', 4}, {'c', 5},
                                           {'d', 6}, {'e', 6}, {'f', 7}, {'f', 7}};
    EXPECT_EQ(art.cells(), expected);
}

TEST(XBin, ACompressedRunPastTheArtStopsAtItsEnd) {
    // 0xFF asks for the pair 64 times where the art has room for two.
    const Art art = read_xbin(test::joined(header(2, 1, 16, 4), Bytes{0xFF, 'x', 9})).art();
    EXPECT_EQ(art.cells(), (std::vector<ArtCell>{{'x', 9}, {'x', 9}}));
}

TEST(XBin, CellsTheFileEndsBeforeAreUnwritten) {
    // Both bodies end in a character without its attribute. That half cell is dropped, even though
    // 0x03 promised four pairs.
    for (const Bytes& body : {Bytes{'a', 1, 'b'}, Bytes{0x03, 'a', 1, 'b'}}) {
        // The body's length tells the two cases apart: three bytes are plain cells, four are a
        // compressed run.
        const std::uint8_t flags = body.size() == 3 ? 0 : 4;
        const Art art = read_xbin(test::joined(header(3, 1, 16, flags), body)).art();
        EXPECT_EQ(art.cells(), (std::vector<ArtCell>{{'a', 1}, unwritten_cell, unwritten_cell}));
    }
}

TEST(XBin, CapsTheHeight) {
    // The file holds no cells at all, so the height comes from the header and its cap, not from
    // the data.
    const Art art = read_xbin(header(1, 60000, 16, 0)).art();
    EXPECT_EQ(art.height(), 8192);
}

TEST(XBin, TakesItsSauce) {
    SauceFields fields;
    fields.data_type = SauceDataType::xbin;
    fields.width = 2;
    fields.height = 1;
    fields.date = {2024, 2, 29};
    const Bytes file =
        test::joined(test::joined(header(2, 1, 16, 0), Bytes{1, 2, 3, 4}), sauce_trailer(fields));
    const Art art = read_xbin(file).art();
    ASSERT_TRUE(art.sauce().has_value());
    EXPECT_EQ(art.sauce()->width, 2);
    EXPECT_EQ(art.sauce()->height, 1);
    EXPECT_EQ(art.at(1, 0), (ArtCell{3, 4}));
}

TEST(XBin, WritesItsHeaderTheCellsAndSauce) {
    const test::RandomScreen screen(11);
    const Bytes bytes =
        write_xbin(art_of_screen(screen.characters, screen.attributes), {2024, 5, 17});
    ASSERT_EQ(bytes.size(), 11U + 3680 + 1 + 128);
    // Flags 1, 2, 4 and 16 are unset: no palette, font or compression, so plain cells start right
    // at byte 11.
    EXPECT_EQ(Bytes(bytes.begin(), bytes.begin() + 11), header(80, 23, 16, 8));
    EXPECT_EQ(bytes[11], screen.characters(0, 0));
    EXPECT_EQ(bytes[12], screen.attributes(0, 0));
    const SaucedBytes sauced = split_sauce(bytes);
    ASSERT_TRUE(sauced.record.has_value());
    EXPECT_EQ(sauced.record->data_type, 6);
    EXPECT_EQ(sauced.record->type_info[0], 80);
    EXPECT_EQ(sauced.record->type_info[1], 23);
    // Header and cells count, 3691 bytes in all; the SUB and the record do not.
    EXPECT_EQ(sauced.record->file_size, 11U + 3680);
}

} // namespace
} // namespace tilvern
