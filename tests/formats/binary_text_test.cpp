/*
 * Checks reading and writing of plain binary text, where a cell is a character byte followed by an
 * attribute byte. The reading tests build numbered cells, some with a SAUCE trailer, and check
 * which width read_binary_text uses: the one given, else twice the FileType of a BinaryText
 * record, else 80. Others cover incomplete, empty and oversized data. The writing test exports a
 * random screen and takes the result apart with split_sauce.
 */
#include "art_test_support.h"
#include "formats/binary_text.h"
#include "formats/screen_art.h"

#include <gtest/gtest.h>

namespace tilvern {
namespace {

using test::Bytes;

// count cells of character i % 256 and attribute 255 - i % 256.
Bytes cells(int count) {
    Bytes bytes;
    for (int i = 0; i < count; ++i) {
        bytes.push_back(static_cast<std::uint8_t>(i));
        // The casts wrap, so the pair still adds up to 255 past cell 255: cell 300 has character
        // 44 and attribute 211.
        bytes.push_back(static_cast<std::uint8_t>(255 - i));
    }
    return bytes;
}

// The default data type, 5, is BinaryText, whose FileType stands for half the width: 10 means 20
// columns. Passing another type checks that FileType is then not taken as a width.
Bytes with_sauce(Bytes data, std::uint8_t file_type, std::uint8_t data_type = 5) {
    SauceFields fields;
    fields.data_type = static_cast<SauceDataType>(data_type);
    fields.file_type = file_type;
    fields.date = {2024, 1, 2};
    return test::joined(std::move(data), sauce_trailer(fields));
}

struct WidthCase {
    const char* name;
    Bytes file;
    // Empty means that the caller names no width, which leaves the choice to the record or the
    // default.
    std::optional<int> given;
    int width;
    int height;
};

void PrintTo(const WidthCase& width, std::ostream* out) { *out << width.name; }

class BinaryTextWidth : public testing::TestWithParam<WidthCase> {};

TEST_P(BinaryTextWidth, LaysTheCellsOutInRows) {
    const ArtReading reading = read_binary_text(GetParam().file, GetParam().given);
    ASSERT_TRUE(reading.succeeded());
    const Art& art = reading.art();
    EXPECT_EQ(art.width(), GetParam().width);
    // ASSERT, because the cell read from row 1 below exists only if the art has a second row.
    ASSERT_EQ(art.height(), GetParam().height);
    EXPECT_EQ(art.at(1, 0), (ArtCell{1, 254}));
    // The first cell of row 1 is cell number width, so its value shows where the rows break: at
    // width 40 it must be 40 and 215.
    EXPECT_EQ(art.at(0, 1), (ArtCell{static_cast<std::uint8_t>(GetParam().width),
                                     static_cast<std::uint8_t>(255 - GetParam().width)}));
}

// 160 cells make 2 rows of 80, 4 of 40 or 8 of 20. 170 cells fill two rows of 80 and begin a third
// with the remaining 10.
INSTANTIATE_TEST_SUITE_P(
    Widths, BinaryTextWidth,
    testing::Values(
        WidthCase{"80 by default", cells(160), std::nullopt, 80, 2},
        WidthCase{"the width given", cells(160), 40, 40, 4},
        WidthCase{"the width given over SAUCE's", with_sauce(cells(160), 10), 40, 40, 4},
        WidthCase{"SAUCE's FileType x 2", with_sauce(cells(160), 10), std::nullopt, 20, 8},
        WidthCase{"SAUCE of another type", with_sauce(cells(160), 10, 1), std::nullopt, 80, 2},
        WidthCase{"SAUCE's FileType 0", with_sauce(cells(160), 0), std::nullopt, 80, 2},
        WidthCase{"a last row cut short", cells(170), std::nullopt, 80, 3}));

// The 81 cells end at column 0 of row 1. The odd byte after them becomes a character with the
// default attribute 7, and the rest of the row stays unwritten.
TEST(BinaryText, LeavesTheCellsPastTheEndUnwritten) {
    Bytes file = cells(81);
    file.push_back('z');
    const Art art = read_binary_text(file).art();
    ASSERT_EQ(art.height(), 2);
    EXPECT_EQ(art.at(0, 1), (ArtCell{80, 175}));
    EXPECT_EQ(art.at(1, 1), (ArtCell{'z', 7}));
    EXPECT_EQ(art.at(2, 1), unwritten_cell);
}

TEST(BinaryText, OfNoBytesIsNoRows) {
    const ArtReading reading = read_binary_text({});
    ASSERT_TRUE(reading.succeeded());
    EXPECT_EQ(reading.art().height(), 0);
}

TEST(BinaryText, RefusesAnImpossibleWidth) {
    // 0 and 1025 lie just outside the accepted range of 1 to 1024.
    for (const int width : {0, -1, 1025}) {
        const ArtReading reading = read_binary_text(cells(4), width);
        EXPECT_FALSE(reading.succeeded()) << width;
        EXPECT_EQ(reading.why_not(), "The art's width must be 1 to 1024 cells.");
    }
}

TEST(BinaryText, CapsTheHeight) {
    // 9000 full rows of two-byte cells, 808 more than the 8192 that are kept.
    const Bytes file(2 * 80 * 9000, 65);
    const Art art = read_binary_text(file).art();
    EXPECT_EQ(art.height(), 8192);
}

// Byte 26 is SUB, but with no record behind it the last two bytes are an ordinary cell and must
// not be trimmed.
TEST(BinaryText, KeepsAByte26AtTheEndWithoutSauce) {
    Bytes file = cells(1);
    file.push_back(26);
    file.push_back(26);
    const Art art = read_binary_text(file).art();
    EXPECT_EQ(art.at(1, 0), (ArtCell{26, 26}));
}

// The seed keeps the screen the same from run to run. Its cells can hold byte 26 themselves, so
// the data has to be split by the record at the end, not at the first SUB.
TEST(BinaryText, WritesTheCellsSubAndSauce) {
    const test::RandomScreen screen(7);
    const Bytes bytes =
        write_binary_text(art_of_screen(screen.characters, screen.attributes), {2023, 12, 31});
    // 80 x 23 cells of two bytes, then SUB and the record, which puts the last attribute at 3679
    // and SUB at 3680.
    ASSERT_EQ(bytes.size(), 3680U + 1 + 128);
    EXPECT_EQ(bytes[0], screen.characters(0, 0));
    EXPECT_EQ(bytes[1], screen.attributes(0, 0));
    EXPECT_EQ(bytes[3679], screen.attributes(79, 22));
    EXPECT_EQ(bytes[3680], 26);
    const SaucedBytes sauced = split_sauce(bytes);
    ASSERT_TRUE(sauced.record.has_value());
    EXPECT_EQ(sauced.data.size(), 3680U);
    EXPECT_EQ(sauced.record->data_type, 5);
    // Half of the 80 columns, the form in which with_sauce hands a width to the reader.
    EXPECT_EQ(sauced.record->file_type, 40);
    EXPECT_EQ(sauced.record->type_info[0], 80);
    EXPECT_TRUE(sauced.record->non_blink());
    EXPECT_EQ(sauced.record->font, "IBM VGA");
    EXPECT_EQ(sauced.record->date, "20231231");
    EXPECT_EQ(sauced.record->file_size, 3680U);
}

} // namespace
} // namespace tilvern
