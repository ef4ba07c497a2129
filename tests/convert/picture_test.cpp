// The converter's PNG by its pixels: nine-dot cells, the scale, and
// ansilove's picture of the same cells as binary text wherever the two
// agree by design.

#include "convert/conversion.h"
#include "document/screen_file.h"
#include "document/vga_palette.h"
#include "scratch_folder.h"
#include "tests/text_mode/picture_reading.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace tilvern {
namespace {

using convert_testing::read_bytes;
using convert_testing::ScratchFolder;
using convert_testing::write_bytes;
using picture_reading::decoded_png;
using picture_reading::pixel_at;
namespace fs = std::filesystem;

constexpr CalendarDate date{2025, 3, 14};
constexpr std::uint8_t yellow_on_blue = 0x1E;
constexpr Rgb yellow = vga_palette[14];
constexpr Rgb blue = vga_palette[1];

std::vector<std::uint8_t> screen_file_of(const ScreenSnapshot& screen) {
    const ScreenFileBytes file = screen_file_bytes(screen);
    return {file.begin(), file.end()};
}

// The converter's picture of the screen, decoded; nothing when it fails.
std::optional<RgbPicture> converted_picture(const ScreenSnapshot& screen,
                                            std::vector<std::string> options) {
    const ScratchFolder folder;
    if (!folder.made() || !write_bytes(folder.file("end.scr"), screen_file_of(screen))) {
        return std::nullopt;
    }
    options.push_back(folder.file("end.scr"));
    options.push_back(folder.file("end.png"));
    const std::vector<std::string_view> arguments(options.begin(), options.end());
    const CommandLine line = read_command_line(arguments);
    if (!std::holds_alternative<ConvertRequest>(line) ||
        run_conversion(std::get<ConvertRequest>(line), date).exit_status != exit_converted) {
        return std::nullopt;
    }
    const std::optional<std::vector<std::uint8_t>> png = read_bytes(folder.file("end.png"));
    return png ? decoded_png(*png) : std::nullopt;
}

// Row 0: three horizontal lines (196), a blank, an "A", a blank, a dark
// shade (178), all yellow on blue.
ScreenSnapshot line_and_letters() {
    ScreenSnapshot screen;
    screen.screen_clr.bytes().fill(yellow_on_blue);
    screen.screen_chr.bytes().fill(32);
    for (int x = 0; x < 3; ++x) {
        screen.screen_chr(x, 0) = 196;
    }
    screen.screen_chr(4, 0) = 65;
    screen.screen_chr(6, 0) = 178;
    return screen;
}

TEST(NineDotCells, JoinTheLineDrawingCodesAndLeaveTheRestsNinthColumnBackground) {
    const std::optional<RgbPicture> picture = converted_picture(line_and_letters(), {"--nine-dot"});
    ASSERT_TRUE(picture.has_value());
    ASSERT_EQ(picture->width, 720);
    ASSERT_EQ(picture->height, 368);
    // Somewhere in its 16 rows the line runs unbroken through all three
    // cells, their ninth columns included.
    int unbroken_rows = 0;
    for (int y = 0; y < 16; ++y) {
        bool unbroken = true;
        for (int x = 0; x < 27; ++x) {
            unbroken = unbroken && pixel_at(*picture, x, y) == yellow;
        }
        unbroken_rows += unbroken ? 1 : 0;
        // Each ninth column repeats the eighth.
        for (const int cell : {0, 1, 2}) {
            EXPECT_EQ(pixel_at(*picture, 9 * cell + 8, y), pixel_at(*picture, 9 * cell + 7, y))
                << "row " << y << " of cell " << cell;
        }
    }
    EXPECT_GE(unbroken_rows, 1);
    // The letter's and the shade's ninth columns are background in every
    // row, though the shade has ink in its eighth.
    int shade_ink_in_eighth = 0;
    for (int y = 0; y < 16; ++y) {
        EXPECT_EQ(pixel_at(*picture, 9 * 4 + 8, y), blue) << "row " << y << " of the A";
        EXPECT_EQ(pixel_at(*picture, 9 * 6 + 8, y), blue) << "row " << y << " of the shade";
        shade_ink_in_eighth += pixel_at(*picture, 9 * 6 + 7, y) == yellow ? 1 : 0;
    }
    EXPECT_GE(shade_ink_in_eighth, 1);
    // The letter has ink, and the blank after the line none.
    int letter_ink = 0;
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 9; ++x) {
            letter_ink += pixel_at(*picture, 9 * 4 + x, y) == yellow ? 1 : 0;
            EXPECT_EQ(pixel_at(*picture, 9 * 3 + x, y), blue) << x << ", " << y;
        }
    }
    EXPECT_GE(letter_ink, 10);
}

TEST(Scale, DrawsEachPixelAsASquare) {
    const ScreenSnapshot screen = line_and_letters();
    const std::optional<RgbPicture> one = converted_picture(screen, {});
    const std::optional<RgbPicture> three = converted_picture(screen, {"--scale", "3"});
    ASSERT_TRUE(one && three);
    ASSERT_EQ(one->width, 640);
    ASSERT_EQ(one->height, 368);
    ASSERT_EQ(three->width, 1920);
    ASSERT_EQ(three->height, 1104);
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 64; ++x) {
            ASSERT_EQ(pixel_at(*three, x, y), pixel_at(*one, x / 3, y / 3)) << x << ", " << y;
        }
    }
}

constexpr const char* ansilove = "/usr/bin/ansilove";

// ansilove's picture of the screen's cells as 80-column binary text.
std::optional<RgbPicture> ansilove_picture(const ScreenSnapshot& screen, bool nine_dot) {
    const ScratchFolder folder;
    if (!folder.made() || !write_bytes(folder.file("end.bin"), screen_file_of(screen))) {
        return std::nullopt;
    }
    // -i: the attribute's top bit is a background colour (no blinking).
    const std::string command = std::string(ansilove) + " -q -i -c 80 -b " +
                                (nine_dot ? "9" : "8") + " -o '" + folder.file("end.png") + "' '" +
                                folder.file("end.bin") + "' > /dev/null 2>&1";
    if (std::system(command.c_str()) != 0) {
        return std::nullopt;
    }
    const std::optional<std::vector<std::uint8_t>> png = read_bytes(folder.file("end.png"));
    return png ? decoded_png(*png) : std::nullopt;
}

constexpr std::uint8_t compared_codes[] = {0, 32, 219, 220, 223};

// The five codes in turn, each in every attribute somewhere.
ScreenSnapshot blocks_in_every_attribute() {
    ScreenSnapshot screen;
    for (std::size_t i = 0; i < screen.screen_chr.bytes().size(); ++i) {
        screen.screen_chr.bytes()[i] = compared_codes[i % std::size(compared_codes)];
        screen.screen_clr.bytes()[i] = static_cast<std::uint8_t>(i / std::size(compared_codes));
    }
    return screen;
}

class AgainstAnsilove : public testing::TestWithParam<bool> {};

TEST_P(AgainstAnsilove, DrawsTheBlanksAndBlocksOfEveryAttributeAlike) {
    if (!fs::exists(ansilove)) {
        GTEST_SKIP() << ansilove << " is not installed (Debian package ansilove)";
    }
    const bool nine_dot = GetParam();
    const ScreenSnapshot screen = blocks_in_every_attribute();
    const std::optional<RgbPicture> theirs = ansilove_picture(screen, nine_dot);
    ASSERT_TRUE(theirs.has_value()) << "ansilove made no picture";
    const std::optional<RgbPicture> ours = converted_picture(
        screen, nine_dot ? std::vector<std::string>{"--nine-dot"} : std::vector<std::string>{});
    ASSERT_TRUE(ours.has_value());
    ASSERT_EQ(ours->width, theirs->width);
    ASSERT_EQ(ours->height, theirs->height);
    const int cell_width = nine_dot ? 9 : 8;
    int differing = 0;
    for (int y = 0; y < ours->height && differing < 10; ++y) {
        for (int x = 0; x < ours->width && differing < 10; ++x) {
            const std::uint8_t code = screen.screen_chr(x / cell_width, y / 16);
            if (pixel_at(*ours, x, y) != pixel_at(*theirs, x, y)) {
                ++differing;
                ADD_FAILURE() << "pixel " << x << ", " << y << " (code " << int{code} << ") is "
                              << testing::PrintToString(pixel_at(*ours, x, y)) << ", ansilove's "
                              << testing::PrintToString(pixel_at(*theirs, x, y));
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(CellWidths, AgainstAnsilove, testing::Values(false, true),
                         [](const auto& info) {
                             return std::string(info.param ? "nine_dot" : "eight_dot");
                         });

} // namespace
} // namespace tilvern
