/*
 * Checks the exact bytes that write_ansi makes from a screen of 80 columns and 23 rows. A test
 * changes a few cells of a blank Screen, ansi() turns the two planes into an Art and writes it,
 * and art_text() splits off the SAUCE record so that the text can be compared. The cases cover row
 * ends, the shortest colour changes, the codes that ANSI text cannot hold, and the closing reset,
 * SUB and record.
 */
#include "art_test_support.h"
#include "formats/ansi_writing.h"
#include "formats/sauce.h"
#include "formats/screen_art.h"

#include <gtest/gtest.h>
#include <string>

namespace tilvern {
namespace {

// Fixed, so that the date in the record can be compared as "20240517".
constexpr CalendarDate date{2024, 5, 17};

// The art's bytes before SUB, as text.
std::string art_text(const AnsiWriting& writing) {
    const SaucedBytes sauced = split_sauce(writing.bytes);
    EXPECT_TRUE(sauced.record.has_value());
    return std::string(sauced.data.begin(), sauced.data.end());
}

// Starts as blanks in attribute 7, the colour the writer assumes at the start, so untouched cells
// need no sequence.
struct Screen {
    Plane characters;
    Plane attributes;

    Screen() {
        characters.bytes().fill(32);
        attributes.bytes().fill(7);
    }
    AnsiWriting ansi() const { return write_ansi(art_of_screen(characters, attributes), date); }
};

// 23 rows have 22 row ends between them. Trailing blanks are left out, except for one that keeps
// the last row from being empty.
TEST(AnsiWriting, ABlankScreenIsRowEndsAndOneBlank) {
    std::string row_ends;
    for (int row = 0; row < 22; ++row) {
        row_ends += "\r\n";
    }
    EXPECT_EQ(art_text(Screen().ansi()), row_ends + " \x1b[0m");
}

TEST(AnsiWriting, AFullRowIsLeftToWrap) {
    Screen screen;
    for (int x = 0; x < 80; ++x) {
        screen.characters(x, 0) = 'a';
    }
    screen.characters(0, 1) = 'b';
    const std::string text = art_text(screen.ansi());
    // No CR LF follows the 80 letters, because the row wraps by itself and a row end would add an
    // empty row. The 84 bytes are 80 + "b" + CR LF + the CR that ends the empty third row.
    EXPECT_EQ(text.substr(0, 84), std::string(80, 'a') + "b\r\n\r");
}

struct Change {
    const char* name;
    std::uint8_t first;
    std::uint8_t second;
    std::string expected; // the bytes of the two cells 'a' and 'b'
};

void PrintTo(const Change& change, std::ostream* out) { *out << change.name; }

class AnsiColourChange : public testing::TestWithParam<Change> {};

TEST_P(AnsiColourChange, TakesTheFewestNumbers) {
    Screen screen;
    screen.characters(0, 0) = 'a';
    screen.attributes(0, 0) = GetParam().first;
    screen.characters(1, 0) = 'b';
    screen.attributes(1, 0) = GetParam().second;
    screen.characters(2, 0) = 'c'; // back in attribute 7
    const std::string text = art_text(screen.ansi());
    // Just the start of the text is compared; each expected string runs on through 'c', so the
    // change back to attribute 7 is tested as well.
    EXPECT_EQ(text.substr(0, GetParam().expected.size()), GetParam().expected)
        << text.substr(0, 40);
}

// Bold and blink are switched off by 0, which also clears the colours, so going from 0x0C to 0x04
// has to give 31 again. From 0x21 to 0x07 a single 0 beats 37;40, but from 0x01 to 0x07 both ways
// take one number and 37 is used.
INSTANTIATE_TEST_SUITE_P(
    Attributes, AnsiColourChange,
    testing::Values(
        Change{"the default needs nothing", 0x07, 0x07, "abc"},
        Change{"a foreground in ANSI's order", 0x04, 0x01, "\x1b[31ma\x1b[34mb\x1b[37mc"},
        Change{"a background", 0x17, 0x47, "\x1b[44ma\x1b[41mb\x1b[40mc"},
        Change{"bold on", 0x07, 0x0F, "a\x1b[1mb\x1b[0mc"},
        Change{"blink on", 0x07, 0x87, "a\x1b[5mb\x1b[0mc"},
        Change{"bold off takes a reset", 0x0C, 0x04, "\x1b[1;31ma\x1b[0;31mb\x1b[37mc"},
        Change{"blink off takes a reset", 0xC7, 0x47, "\x1b[5;41ma\x1b[0;41mb\x1b[40mc"},
        Change{"both colours at once", 0x12, 0x21, "\x1b[32;44ma\x1b[34;42mb\x1b[0mc"},
        Change{"a reset when it is shorter", 0x9E, 0x9E, "\x1b[1;5;33;44mab\x1b[0mc"}));

TEST(AnsiWriting, WritesTheFiveCodesAsBlanksAndCountsThem) {
    Screen screen;
    // The first five would act as TAB, LF, CR, SUB and ESC when read back. Codes 8 and 0 are drawn
    // as characters and must stay as they are.
    const std::uint8_t codes[] = {9, 10, 13, 26, 27, 8, 0};
    for (int x = 0; x < 7; ++x) {
        screen.characters(x, 0) = codes[x];
    }
    const AnsiWriting writing = screen.ansi();
    EXPECT_EQ(writing.changed_cells, 5);
    EXPECT_EQ(art_text(writing).substr(0, 8),
              std::string("     \x08", 6) + std::string(1, '\0') + "\r");
}

TEST(AnsiWriting, EndsWithAResetSubAndItsSauce) {
    const AnsiWriting writing = Screen().ansi();
    ASSERT_GE(writing.bytes.size(), 129U + 4);
    // The last 133 bytes are the reset's 4, SUB and the 128 of the record; this takes the first 5
    // of them. The size check above keeps the iterators inside the buffer.
    const std::string end(writing.bytes.end() - 133, writing.bytes.end() - 128);
    EXPECT_EQ(end, "\x1b[0m\x1a");
    const SaucedBytes sauced = split_sauce(writing.bytes);
    ASSERT_TRUE(sauced.record.has_value());
    const SauceRecord& record = *sauced.record;
    EXPECT_EQ(record.data_type, 1);
    EXPECT_EQ(record.file_type, 1);
    EXPECT_EQ(record.type_info[0], 80);
    EXPECT_EQ(record.type_info[1], 23);
    EXPECT_TRUE(record.non_blink());
    EXPECT_EQ(record.font, "IBM VGA");
    EXPECT_EQ(record.date, "20240517");
    // The recorded size covers the text with its reset, but not SUB or the record, 1 + 128 bytes.
    EXPECT_EQ(record.file_size, writing.bytes.size() - 129);
}

} // namespace
} // namespace tilvern
