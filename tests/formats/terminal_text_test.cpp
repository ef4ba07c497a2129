/*
 * Feeds small hand-built pieces of art to terminal_text and compares the whole string it returns,
 * escape sequences included. Each cell is a character code and an attribute, whose low four bits
 * pick the foreground and high four the background. The fixed cases cover the characters, the row
 * ends and the colours left out because they still hold; the parameterized one runs through all
 * sixteen colours.
 */
#include "art_test_support.h"
#include "formats/terminal_text.h"

#include <gtest/gtest.h>

namespace tilvern {
namespace {

// The width is taken before the vector is moved from, since the order in which arguments are made
// is not fixed.
Art row_of(std::vector<ArtCell> cells) {
    const int width = static_cast<int>(cells.size());
    return Art(width, 1, std::move(cells), FileFormat::binary_text);
}

TEST(TerminalText, ShowsEachCodeAsItsCodePage437Character) {
    const Art art = row_of({{0, 7}, {1, 7}, {'A', 7}, {127, 7}, {0x82, 7}, {0xDB, 7}, {255, 7}});
    EXPECT_EQ(terminal_text(art), "\x1b[38;2;170;170;170;48;2;0;0;0m"
                                  " \u263A"
                                  "A\u2302\u00E9\u2588\u00A0\x1b[0m\n");
}

TEST(TerminalText, EndsEachRowWithAResetAndStartsItsColoursAnew) {
    Art art(2, 2, FileFormat::binary_text);
    art.at(0, 0) = {'a', 0x1E};
    art.at(1, 0) = {'b', 0x1E};
    art.at(0, 1) = {'c', 0x1E};
    // 0x1A changes the foreground from 14 to 10 and keeps background 1, so no 48;2 part comes
    // before the d.
    art.at(1, 1) = {'d', 0x1A};
    EXPECT_EQ(terminal_text(art),
              "\x1b[38;2;255;255;85;48;2;0;0;170mab\x1b[0m\n"
              "\x1b[38;2;255;255;85;48;2;0;0;170mc\x1b[38;2;85;255;85md\x1b[0m\n");
}

TEST(TerminalText, ChangesOnlyTheBackgroundWhenOnlyItChanges) {
    const Art art = row_of({{'a', 0x07}, {'b', 0x67}});
    EXPECT_EQ(terminal_text(art),
              "\x1b[38;2;170;170;170;48;2;0;0;0ma\x1b[48;2;170;85;0mb\x1b[0m\n");
}

struct Colour {
    int number;
    const char* levels;
};

class TerminalColour : public testing::TestWithParam<Colour> {};

TEST_P(TerminalColour, IsTheVgaColour) {
    const auto number = static_cast<std::uint8_t>(GetParam().number);
    const std::string levels = GetParam().levels;
    // The number goes into both halves of the attribute: 6 makes 0x66, so 170;85;0 is due twice.
    // From 8 on the top bit is set, which has to come out as a bright background, not as blinking.
    EXPECT_EQ(terminal_text(row_of({{'x', static_cast<std::uint8_t>(number << 4 | number)}})),
              "\x1b[38;2;" + levels + ";48;2;" + levels + "mx\x1b[0m\n");
}

INSTANTIATE_TEST_SUITE_P(Vga, TerminalColour,
                         testing::Values(Colour{0, "0;0;0"}, Colour{1, "0;0;170"},
                                         Colour{2, "0;170;0"}, Colour{3, "0;170;170"},
                                         Colour{4, "170;0;0"}, Colour{5, "170;0;170"},
                                         Colour{6, "170;85;0"}, Colour{7, "170;170;170"},
                                         Colour{8, "85;85;85"}, Colour{9, "85;85;255"},
                                         Colour{10, "85;255;85"}, Colour{11, "85;255;255"},
                                         Colour{12, "255;85;85"}, Colour{13, "255;85;255"},
                                         Colour{14, "255;255;85"}, Colour{15, "255;255;255"}));

} // namespace
} // namespace tilvern
