/*
 * Feeds byte strings to read_ansi and checks the size, the cells and the SAUCE record of the art
 * that comes back. Most cases are rows of tables: their bytes go through read, and a single
 * parameterised test compares the listed cells. The SAUCE tests put a record built by ansi_sauce
 * behind a short text and tell the width used from the number of rows it fills. The last tests
 * generate long or extreme input, for the cap on rows, for clears, and for sequences that are
 * repeated or overlong.
 */
#include "art_test_support.h"
#include "formats/ansi_reading.h"

#include <algorithm>
#include <cctype>
#include <gtest/gtest.h>
#include <string>

namespace tilvern {
namespace {

using test::Bytes;
using test::bytes_of;

// A cell expected in the art, with column and row counted from 0. An ArtCell is written as
// character and attribute; the attribute's low four bits are the foreground and the high four the
// background, so 7 is the default white on black.
struct Written {
    int x;
    int y;
    ArtCell cell;
};

// Only the cells listed are compared; the others go unchecked, though the height must match
// exactly. The bytes are a std::string because some cases contain a NUL.
struct ReadingCase {
    const char* name;
    std::string bytes;
    int height;
    std::vector<Written> cells;
};

// GoogleTest finds this by the type of its argument and prints the name, instead of dumping the
// case's raw bytes.
void PrintTo(const ReadingCase& reading, std::ostream* out) { *out << reading.name; }

// For input that must be readable. EXPECT is used because GoogleTest's ASSERT macros can only
// return from functions that return void.
Art read(const std::string& text) {
    const ArtReading reading = read_ansi(bytes_of(text));
    EXPECT_TRUE(reading.succeeded());
    return reading.art();
}

// The case's name as a test name: its letters and digits, words joined.
std::string name_of(const testing::TestParamInfo<ReadingCase>& info) {
    // GoogleTest allows no spaces or punctuation in these names, and wants them unique within a
    // suite. "TAB moves 8 columns" becomes "TABMoves8Columns": a space adds nothing but makes the
    // next letter a capital. Two cases that differ only in punctuation would clash.
    std::string name;
    bool new_word = false;
    for (const char c : std::string(info.param.name)) {
        // The cast matters for bytes above 127: where char is signed they are negative, which
        // isalnum and toupper do not accept.
        if (std::isalnum(static_cast<unsigned char>(c)) != 0) {
            name += new_word ? static_cast<char>(std::toupper(static_cast<unsigned char>(c))) : c;
            new_word = false;
        } else {
            new_word = true;
        }
    }
    return name;
}

// Exactly as wide as art without a record, so the row ends with its last letter. A "B" after it
// lands at column 0 of row 1; a CR LF after it moves on once more, which leaves row 1 unwritten
// and puts the "B" in row 2.
const std::string full_row(80, 'A');

class AnsiReading : public testing::TestWithParam<ReadingCase> {};

// No case here carries a SAUCE record, so each is 80 columns wide. The position is asserted before
// the cell is fetched, so a missing row ends the case with its coordinates instead of a read
// outside the art.
TEST_P(AnsiReading, PutsEachCellWhereItBelongs) {
    const Art art = read(GetParam().bytes);
    EXPECT_EQ(art.width(), 80);
    EXPECT_EQ(art.height(), GetParam().height);
    for (const Written& written : GetParam().cells) {
        ASSERT_TRUE(art.contains(written.x, written.y)) << written.x << ", " << written.y;
        EXPECT_EQ(art.at(written.x, written.y), written.cell) << written.x << ", " << written.y;
    }
}

// Codes and attributes: 0x1F is bright white on blue, and so on.
INSTANTIATE_TEST_SUITE_P(
    Cursor, AnsiReading,
    testing::Values(
        ReadingCase{
            "a full row wraps by itself", full_row + "B", 2, {{79, 0, {'A', 7}}, {0, 1, {'B', 7}}}},
        ReadingCase{"CR LF after a full row leaves an empty row",
                    full_row + "\r\nB",
                    3,
                    {{0, 1, unwritten_cell}, {0, 2, {'B', 7}}}},
        ReadingCase{"LF alone goes to column 0", "ab\ncd", 2, {{0, 1, {'c', 7}}, {1, 1, {'d', 7}}}},
        ReadingCase{"CR alone is ignored", "ab\rc", 1, {{2, 0, {'c', 7}}}},
        ReadingCase{"TAB moves 8 columns", "a\tb", 1, {{1, 0, unwritten_cell}, {9, 0, {'b', 7}}}},
        ReadingCase{
            "TAB past the width wraps", std::string(76, 'x') + "\tb", 2, {{0, 1, {'b', 7}}}},
        ReadingCase{"CUF stops at the width, where the next byte wraps",
                    "\x1b[200Cb",
                    2,
                    {{0, 1, {'b', 7}}}},
        ReadingCase{
            "CUB stops at column 0", "abc\x1b[9Dz", 1, {{0, 0, {'z', 7}}, {1, 0, {'b', 7}}}},
        ReadingCase{"CUU stops at row 0", "\n\nab\x1b[9Az", 3, {{2, 0, {'z', 7}}}},
        ReadingCase{"CUD has no end but the art's", "a\x1b[4Bz", 5, {{1, 4, {'z', 7}}}},
        ReadingCase{"moves without a number go by one", "ab\x1b[D\x1b[Bz", 2, {{1, 1, {'z', 7}}}},
        ReadingCase{"CUP counts from 1", "\x1b[3;5Hz", 3, {{4, 2, {'z', 7}}}},
        ReadingCase{"HVP is CUP", "\x1b[2;2fz", 2, {{1, 1, {'z', 7}}}},
        ReadingCase{"CUP without numbers goes home", "abc\x1b[Hz", 1, {{0, 0, {'z', 7}}}},
        ReadingCase{"CUP with only a row", "\x1b[2Hz", 2, {{0, 1, {'z', 7}}}},
        ReadingCase{"CUP with only a column", "\x1b[;3Hz", 1, {{2, 0, {'z', 7}}}},
        ReadingCase{"CUP 0 is 1", "ab\x1b[0;0Hz", 1, {{0, 0, {'z', 7}}}},
        ReadingCase{"CUP past the width wraps", "\x1b[1;200Hz", 2, {{0, 1, {'z', 7}}}},
        ReadingCase{"CUP to the column after the last wraps", "\x1b[1;81Hz", 2, {{0, 1, {'z', 7}}}},
        ReadingCase{"save and restore", "ab\x1b[s\x1b[5;5Hc\x1b[uz", 5, {{2, 0, {'z', 7}}}},
        ReadingCase{"restore without a save goes home", "ab\x1b[uz", 1, {{0, 0, {'z', 7}}}},
        ReadingCase{
            "huge numbers stop growing", "a\x1b[99999999999999999999Cz", 2, {{0, 1, {'z', 7}}}},
        ReadingCase{"ED 2 starts the art anew",
                    "a\nb\nc\x1b[2Jz",
                    1,
                    {{0, 0, {'z', 7}}, {1, 0, unwritten_cell}}},
        ReadingCase{"ED without 2 and EL do nothing",
                    "ab\x1b[J\x1b[1J\x1b[K\x1b[2Kc",
                    1,
                    {{0, 0, {'a', 7}}, {2, 0, {'c', 7}}}},
        ReadingCase{"a move alone writes no row", "a\x1b[5B", 1, {}},
        ReadingCase{"an empty file is no rows", "", 0, {}}),
    name_of);

// Bytes that are drawn, skipped or end the art. The literal after the lone ESC is split because
// "\x1bb" would be taken as one escape, and the control codes need a length to keep their leading
// NUL. A control byte that breaks a sequence still acts: in "\x1b[3\nz" the LF moves down, so z
// stands in row 1.
INSTANTIATE_TEST_SUITE_P(
    Bytes, AnsiReading,
    testing::Values(
        ReadingCase{
            "SUB ends the art", "ab\x1a\ncd", 1, {{1, 0, {'b', 7}}, {2, 0, unwritten_cell}}},
        ReadingCase{"a lone ESC is dropped",
                    "a\x1b"
                    "b",
                    1,
                    {{1, 0, {'b', 7}}}},
        ReadingCase{"ESC at the very end", "a\x1b", 1, {{1, 0, unwritten_cell}}},
        ReadingCase{"a sequence cut off by the end", "a\x1b[12", 1, {{1, 0, unwritten_cell}}},
        ReadingCase{"control codes are characters",
                    std::string("\x00\x01\x07\x08\x0c\x7f", 6),
                    1,
                    {{0, 0, {0, 7}},
                     {1, 0, {1, 7}},
                     {2, 0, {7, 7}},
                     {3, 0, {8, 7}},
                     {4, 0, {12, 7}},
                     {5, 0, {127, 7}}}},
        ReadingCase{
            "high codes are characters", "\xc9\xcd\xbb", 1, {{0, 0, {0xC9, 7}}, {2, 0, {0xBB, 7}}}},
        ReadingCase{"unknown sequences are skipped",
                    "\x1b[?25l\x1b[=7h\x1b[1;2;3t\x1b[5nz",
                    1,
                    {{0, 0, {'z', 7}}}},
        ReadingCase{"a private sequence sets no colour", "\x1b[?31mz", 1, {{0, 0, {'z', 7}}}},
        ReadingCase{"a sequence broken by a control byte", "\x1b[3\nz", 2, {{0, 1, {'z', 7}}}},
        ReadingCase{
            "ANSI music is skipped up to SO", "\x1b[MFT120 O3 CDE\x0ez", 1, {{0, 0, {'z', 7}}}},
        ReadingCase{"ESC [ M without SO is skipped alone", "\x1b[Mz", 1, {{0, 0, {'z', 7}}}},
        ReadingCase{"the cells never written",
                    "\x1b[2;3Hz",
                    2,
                    {{0, 0, unwritten_cell}, {79, 1, unwritten_cell}}}),
    name_of);

// ANSI counts red as 1 and blue as 4, the attribute the other way round, so 31 gives 4 and 44
// gives 1. Bold adds 8 to the foreground and blink 8 to the background: "1;31" is 0x0C, "5;44" is
// 0x97. Inverse swaps the colours but leaves bold on the foreground: "1;31;44;7" has blue 1 plus 8
// on red 4, which is 0x49. The numbers after 38 or 48 are used up, so the 1 in "38;5;1" sets no
// bold.
INSTANTIATE_TEST_SUITE_P(
    Colours, AnsiReading,
    testing::Values(
        ReadingCase{"ANSI's red is attribute colour 4",
                    "\x1b[31mr\x1b[44mb",
                    1,
                    {{0, 0, {'r', 0x04}}, {1, 0, {'b', 0x14}}}},
        ReadingCase{"every foreground in ANSI's order",
                    "\x1b[30ma\x1b[31ma\x1b[32ma\x1b[33ma\x1b[34ma\x1b[35ma\x1b[36ma\x1b[37ma",
                    1,
                    {{0, 0, {'a', 0}},
                     {1, 0, {'a', 4}},
                     {2, 0, {'a', 2}},
                     {3, 0, {'a', 6}},
                     {4, 0, {'a', 1}},
                     {5, 0, {'a', 5}},
                     {6, 0, {'a', 3}},
                     {7, 0, {'a', 7}}}},
        ReadingCase{"bold brightens the foreground, before or after it",
                    "\x1b[1;31ma\x1b[0;32;1mb",
                    1,
                    {{0, 0, {'a', 0x0C}}, {1, 0, {'b', 0x0A}}}},
        ReadingCase{"a second bold brightens no more",
                    "\x1b[1;31ma\x1b[1mb\x1b[1mc",
                    1,
                    {{1, 0, {'b', 0x0C}}, {2, 0, {'c', 0x0C}}}},
        ReadingCase{
            "bold stays through a colour change", "\x1b[1;31ma\x1b[34mb", 1, {{1, 0, {'b', 0x09}}}},
        ReadingCase{"blink is the bright background",
                    "\x1b[5;44ma\x1b[40mb",
                    1,
                    {{0, 0, {'a', 0x97}}, {1, 0, {'b', 0x87}}}},
        ReadingCase{"SGR without numbers resets",
                    "\x1b[1;5;31;44ma\x1b[mb",
                    1,
                    {{0, 0, {'a', 0x9C}}, {1, 0, {'b', 0x07}}}},
        ReadingCase{"an empty last number is 0", "\x1b[1;31;ma", 1, {{0, 0, {'a', 0x07}}}},
        ReadingCase{"an empty number is 0", "\x1b[1;31ma\x1b[;32mb", 1, {{1, 0, {'b', 0x02}}}},
        ReadingCase{"0 resets amid numbers", "\x1b[1;5;31;44;0;36ma", 1, {{0, 0, {'a', 0x03}}}},
        ReadingCase{"22 is bold off", "\x1b[1;31ma\x1b[22mb", 1, {{1, 0, {'b', 0x04}}}},
        ReadingCase{"25 is blink off", "\x1b[5;44ma\x1b[25mb", 1, {{1, 0, {'b', 0x17}}}},
        ReadingCase{
            "39 is the default foreground", "\x1b[31;44ma\x1b[39mb", 1, {{1, 0, {'b', 0x17}}}},
        ReadingCase{"39 keeps bold", "\x1b[1;31ma\x1b[39mb", 1, {{1, 0, {'b', 0x0F}}}},
        ReadingCase{
            "49 is the default background", "\x1b[31;44ma\x1b[49mb", 1, {{1, 0, {'b', 0x04}}}},
        ReadingCase{"90-97 are the bright foregrounds",
                    "\x1b[91ma\x1b[94mb\x1b[22mc",
                    1,
                    {{0, 0, {'a', 0x0C}}, {1, 0, {'b', 0x09}}, {2, 0, {'c', 0x09}}}},
        ReadingCase{"100-107 are the bright backgrounds",
                    "\x1b[101ma\x1b[107mb",
                    1,
                    {{0, 0, {'a', 0xC7}}, {1, 0, {'b', 0xF7}}}},
        ReadingCase{"inverse swaps the colours",
                    "\x1b[31;44ma\x1b[7mb\x1b[27mc",
                    1,
                    {{1, 0, {'b', 0x41}}, {2, 0, {'c', 0x14}}}},
        ReadingCase{
            "inverse keeps bold on the foreground", "\x1b[1;31;44;7ma", 1, {{0, 0, {'a', 0x49}}}},
        ReadingCase{"inverse turns the bright background foreground",
                    "\x1b[5;36;41;7ma",
                    1,
                    {{0, 0, {'a', 0x3C}}}},
        ReadingCase{"inverse with bold and blink stays a colour",
                    "\x1b[1;5;31;44;7ma",
                    1,
                    {{0, 0, {'a', 0x49}}}},
        ReadingCase{"SGR 38 and 48 take their colour with them",
                    "\x1b[38;5;1ma\x1b[48;2;1;5;7mb\x1b[38;5m\x1b[32mc",
                    1,
                    {{0, 0, {'a', 0x07}}, {1, 0, {'b', 0x07}}, {2, 0, {'c', 0x02}}}},
        ReadingCase{
            "unknown SGR numbers are ignored", "\x1b[2;3;4;8;31ma", 1, {{0, 0, {'a', 0x04}}}},
        ReadingCase{"colours are kept across rows", "\x1b[1;33ma\r\nb", 2, {{0, 1, {'b', 0x0E}}}}),
    name_of);

// The first bytes of a SAUCE record of ANSi art, with its width and height.
Bytes ansi_sauce(std::uint16_t width, std::uint16_t height, const std::string& version = "00",
                 std::uint8_t comment_lines = 0) {
    // Builds the record by position: the resize calls pad to fixed offsets, so the title's length
    // does not shift what follows. The file size is at 90, the two type bytes at 94 and 95, four
    // words from 96, the number of comment lines at 104 and the flags at 105.
    Bytes record = bytes_of("SAUCE" + version);
    const Bytes title = bytes_of("Title");
    record.insert(record.end(), title.begin(), title.end());
    record.resize(90, ' ');
    record.resize(94, 0); // the file size, unknown
    record.push_back(1);  // Character
    record.push_back(1);  // ANSi
    // Each word is stored with its low byte first: a width of 1024, 0x0400, becomes 0x00 and then
    // 0x04.
    for (const std::uint16_t word : {width, height, std::uint16_t{0}, std::uint16_t{0}}) {
        record.push_back(static_cast<std::uint8_t>(word & 0xFF));
        record.push_back(static_cast<std::uint8_t>(word >> 8));
    }
    record.push_back(comment_lines);
    // The flag that AnsiSauce.GivesTheWidth finds again as ice_colours.
    record.push_back(1);
    // A record is 128 bytes long; the case made with without_last_byte shows that 127 are not
    // taken for one.
    record.resize(128, 0);
    return record;
}

TEST(AnsiSauce, GivesTheWidth) {
    // 41 letters are one more than the record's width, so the last wraps to column 0 of row 1. The
    // SUB ends the art before the record begins.
    const Bytes file = test::joined(bytes_of(std::string(41, 'a') + "\x1a"), ansi_sauce(40, 2));
    const Art art = read_ansi(file).art();
    EXPECT_EQ(art.width(), 40);
    ASSERT_EQ(art.height(), 2);
    EXPECT_EQ(art.at(0, 1), (ArtCell{'a', 7}));
    ASSERT_TRUE(art.sauce().has_value());
    EXPECT_EQ(art.sauce()->title, "Title");
    EXPECT_EQ(art.sauce()->width, 40);
    EXPECT_EQ(art.sauce()->height, 2);
    EXPECT_TRUE(art.sauce()->ice_colours);
}

TEST(AnsiSauce, WithACommentBlockGivesTheWidth) {
    // The block is its five-byte mark and two lines of 64 bytes, matching the 2 passed to
    // ansi_sauce. With 61 letters at a width of 60 the art has two rows, so neither block nor
    // record has been drawn.
    Bytes file = bytes_of(std::string(61, 'a') + "\x1a" + "COMNT" + std::string(128, 'c'));
    file = test::joined(file, ansi_sauce(60, 2, "00", 2));
    const Art art = read_ansi(file).art();
    EXPECT_EQ(art.width(), 60);
    EXPECT_EQ(art.height(), 2);
    EXPECT_TRUE(art.sauce().has_value());
}

// Width and record are expected separately, because a record may be kept while its width is not
// used, as in the "impossibly wide" case.
struct SauceCase {
    const char* name;
    Bytes file;
    int width;
    bool has_record;
};

void PrintTo(const SauceCase& sauce_case, std::ostream* out) { *out << sauce_case.name; }

class AnsiSauceRecords : public testing::TestWithParam<SauceCase> {};

// The record's bytes never reach the art: its 41 letters fill one row of
// 40 and one cell of the next, or a row of 80 cut at 41.
TEST_P(AnsiSauceRecords, GiveTheWidthWhereArtMayBeThatWide) {
    const Art art = read_ansi(GetParam().file).art();
    EXPECT_EQ(art.width(), GetParam().width);
    // The height shows that the width was really applied: 41 letters need two rows of 40, but only
    // one of 80.
    EXPECT_EQ(art.height(), GetParam().width == 40 ? 2 : 1);
    EXPECT_EQ(art.sauce().has_value(), GetParam().has_record);
}

Bytes without_last_byte(Bytes bytes) {
    bytes.pop_back();
    return bytes;
}

// Ends in SUB, so whatever is joined behind it is not part of the art, even where it is not
// accepted as a record.
const Bytes art_text = bytes_of(std::string(41, 'a') + "\x1a");

Bytes with_file_size(Bytes record, std::uint8_t size) {
    // Sets the lowest of the four size bytes, the others being zero. The 200 used below is more
    // than the 42 bytes of art_text.
    record[90] = size;
    return record;
}

// A wrong version or length costs the whole record, and the width falls back to 80. A false number
// of comment lines or file size costs nothing: 200 comment lines would take 12800 bytes in a file
// of 170, yet record and width are kept. A width of 5000 is ignored alone.
INSTANTIATE_TEST_SUITE_P(
    Records, AnsiSauceRecords,
    testing::Values(
        SauceCase{"wrong version", test::joined(art_text, ansi_sauce(40, 2, "01")), 80, false},
        SauceCase{"too short to be a record",
                  test::joined(art_text, without_last_byte(ansi_sauce(40, 2))), 80, false},
        SauceCase{"comment block missing", test::joined(art_text, ansi_sauce(40, 2, "00", 1)), 40,
                  true},
        SauceCase{"more comments than the file holds",
                  test::joined(art_text, ansi_sauce(40, 2, "00", 200)), 40, true},
        SauceCase{"a file size past the art",
                  test::joined(art_text, with_file_size(ansi_sauce(40, 2), 200)), 40, true},
        SauceCase{"impossibly wide", test::joined(art_text, ansi_sauce(5000, 2)), 80, true}));

TEST(AnsiSauce, WidthZeroMeansTheDefault) {
    // The record itself is still accepted; a zero in it only leaves the width at 80.
    const Art art = read_ansi(test::joined(art_text, ansi_sauce(0, 0))).art();
    EXPECT_EQ(art.width(), 80);
    EXPECT_TRUE(art.sauce().has_value());
}

TEST(AnsiSauce, OfAnotherTypeGivesNoWidth) {
    Bytes record = ansi_sauce(40, 2);
    // Overwrites the first type byte, which ansi_sauce sets to 1. The width of 40 is still in the
    // record but must not be used for this art.
    record[94] = 5; // BinaryText
    const Art art = read_ansi(test::joined(art_text, record)).art();
    EXPECT_EQ(art.width(), 80);
}

TEST(AnsiLimits, RowsPastTheCapAreDropped) {
    // From row 0, moving down 8191 rows reaches row 8191, the last of 8192, where "a" is kept. One
    // more step down puts "b" past the cap, and "c" goes further still; both are dropped without
    // making the reading fail.
    const Art art = read("\x1b[8191Ba\x1b[Bb\x1b[9999Bc");
    EXPECT_EQ(art.height(), 8192);
    EXPECT_EQ(art.at(0, 8191), (ArtCell{'a', 7}));
}

// The art a file of repeats of ED 2 and a write at the lowest row the cap
// allows makes, as wide as art may be: one cell, as each clear forgets the
// far row before it.
TEST(AnsiLimits, AFarRowAfterEachClearLeavesOnlyTheLast) {
    std::string pattern;
    for (int i = 0; i < 315; ++i) {
        // CUP counts rows from 1, so 8192 is row 8191 of the art. The clear comes first in each
        // round and so wipes the x of the round before, but not the last one.
        pattern += "\x1b[2J\x1b[8192Hx";
    }
    const Bytes file = test::joined(bytes_of(pattern + "\x1a"), ansi_sauce(1024, 8192));
    // Each round is 12 bytes, 4 for the clear and 8 for the move and the x: 315 rounds make 3780,
    // and the SUB and the record add 1 and 128.
    ASSERT_EQ(file.size(), 3909U);
    const Art art = read_ansi(file).art();
    ASSERT_EQ(art.width(), 1024);
    ASSERT_EQ(art.height(), 8192);
    EXPECT_EQ(art.at(0, 8191), (ArtCell{'x', 7}));
    // Counts over the whole art, so an x left over from an earlier round or a cell filled by a
    // clear would be noticed.
    EXPECT_EQ(std::count(art.cells().begin(), art.cells().end(), unwritten_cell), 1024 * 8192 - 1);
}

// Each row written below the rows the art holds so far, and again after a
// clear: every cell lands where it belongs, and nothing from before the
// clear is left.
TEST(AnsiLimits, RowsWrittenFromTheBottomUpAcrossAClear) {
    const auto letter = [](int row) {
        return static_cast<char>('A' + row % 26);
    };
    // Rows are numbered from 1 here, as CUP takes them, and lowest is the larger number because
    // the writing goes upwards. Each row is filled to its full width; the move that starts the
    // next one undoes the wrap.
    const auto rows_up_from = [&letter](int lowest, int highest, int shift) {
        std::string text;
        for (int row = lowest; row >= highest; --row) {
            text += "\x1b[" + std::to_string(row) + ";1H" + std::string(80, letter(row + shift));
        }
        return text;
    };
    // The second pass is shorter and its letters are shifted by 7, so remains of the first would
    // show in the height or the letters: row 20 is first "U" and then, from 27 % 26, "B".
    const Art art = read(rows_up_from(30, 1, 0) + "\x1b[2J" + rows_up_from(20, 1, 7));
    ASSERT_EQ(art.height(), 20);
    for (int y = 0; y < art.height(); ++y) {
        for (int x = 0; x < art.width(); ++x) {
            // The art counts rows from 0 and the text from 1, hence the + 1; the 7 is the shift of
            // the second pass. The top row should hold "I", the letter for 8.
            ASSERT_EQ(art.at(x, y), (ArtCell{static_cast<std::uint8_t>(letter(y + 1 + 7)), 7}))
                << x << ", " << y;
        }
    }
}

TEST(AnsiLimits, SkipsManyMusicStartsWithoutAnEnd) {
    std::string file;
    for (int i = 0; i < 200000; ++i) {
        // Each start could be music that runs up to an SO, but none follows. A search to the end
        // of the file from each of the 200000 starts would take time growing with the square of
        // their number.
        file += "\x1b[M";
    }
    const Art art = read(file + "z");
    EXPECT_EQ(art.at(0, 0).character, 'z');
}

TEST(AnsiLimits, ManyNumbersInOneSequence) {
    std::string sequence = "\x1b[";
    for (int i = 0; i < 1000; ++i) {
        // However many numbers a sequence has, it must be consumed as a whole: if reading gave up
        // partway, its remaining digits would be drawn and z would not stand in the first cell.
        sequence += "1;";
    }
    const Art art = read(sequence + "31mz");
    EXPECT_EQ(art.at(0, 0).character, 'z');
}

} // namespace
} // namespace tilvern
