// The converter's PNG by its pixels: nine-dot cells, the scale, and
// ansilove's picture of the same cells as binary text wherever the two
// agree by design.

#include "convert/conversion.h"
#include "document/screen_file.h"
#include "document/vga_palette.h"
#include "scratch_folder.h"
#include "tests/text_mode/ansilove_picture.h"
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

struct SizeCase {
    std::vector<std::string> options;
    int width;
    int height;
};

class PictureSizes : public testing::TestWithParam<SizeCase> {};

// A 4:3 screen's aspect draws 368 lines as 442 in 8-pixel cells and as 497
// in 9-pixel ones, and the scale applies after.
TEST_P(PictureSizes, FollowTheCellsTheAspectAndTheScale) {
    const SizeCase& wanted = GetParam();
    const std::optional<RgbPicture> picture = converted_picture(line_and_letters(), wanted.options);
    ASSERT_TRUE(picture.has_value());
    EXPECT_EQ(picture->width, wanted.width);
    EXPECT_EQ(picture->height, wanted.height);
}

INSTANTIATE_TEST_SUITE_P(Cases, PictureSizes,
                         testing::Values(SizeCase{{}, 640, 368}, SizeCase{{"--aspect"}, 640, 442},
                                         SizeCase{{"--nine-dot", "--aspect"}, 720, 497},
                                         SizeCase{{"--nine-dot"}, 720, 368},
                                         SizeCase{{"--aspect", "--scale=2"}, 1280, 884},
                                         SizeCase{{"--blink"}, 640, 368}),
                         [](const auto& info) { return "case_" + std::to_string(info.index); });

TEST(Aspect, RepeatsEachTextLineAsTheRuleSays) {
    const std::optional<RgbPicture> plain = converted_picture(line_and_letters(), {});
    const std::optional<RgbPicture> tall = converted_picture(line_and_letters(), {"--aspect"});
    ASSERT_TRUE(plain && tall);
    for (int y = 0; y < tall->height; ++y) {
        for (int x = 0; x < 64; ++x) {
            ASSERT_EQ(pixel_at(*tall, x, y), pixel_at(*plain, x, y * 5 / 6)) << x << ", " << y;
        }
    }
}

// The converter's picture of the file, named `name`, drawn with the options.
std::optional<RgbPicture> converted_file_picture(const std::vector<std::uint8_t>& file,
                                                 const std::string& name,
                                                 std::vector<std::string> options) {
    const ScratchFolder folder;
    if (!folder.made() || !write_bytes(folder.file(name), file)) {
        return std::nullopt;
    }
    options.push_back(folder.file(name));
    options.push_back(folder.file("ours.png"));
    const std::vector<std::string_view> arguments(options.begin(), options.end());
    const CommandLine line = read_command_line(arguments);
    if (!std::holds_alternative<ConvertRequest>(line) ||
        run_conversion(std::get<ConvertRequest>(line), date).exit_status != exit_converted) {
        return std::nullopt;
    }
    const std::optional<std::vector<std::uint8_t>> png = read_bytes(folder.file("ours.png"));
    return png ? decoded_png(*png) : std::nullopt;
}

constexpr std::uint8_t compared_codes[] = {0, 32, 219, 220, 223};

// Binary text of 80 columns and the rows given: the five codes in turn,
// each in every attribute somewhere.
std::vector<std::uint8_t> blocks_in_every_attribute(int rows) {
    std::vector<std::uint8_t> cells;
    for (std::size_t i = 0; i < static_cast<std::size_t>(screen_width * rows); ++i) {
        cells.push_back(compared_codes[i % std::size(compared_codes)]);
        cells.push_back(static_cast<std::uint8_t>(i / std::size(compared_codes)));
    }
    return cells;
}

bool none(std::uint8_t) { return false; }

// Blinking, ansilove takes 8 from a background past 8 only, so that
// attributes 128..143 keep dark grey (8) where the PC's blink gives black:
// those cells are left out.
bool ansilove_keeps_background_8(std::uint8_t attribute) { return attribute / 16 == 8; }

struct AnsiloveCase {
    const char* name;
    int rows;                         // of the binary text's 80 columns
    std::vector<std::string> options; // the converter's
    const char* flags;                // ansilove's
    int height;                       // the pictures'
    bool (*left_out)(std::uint8_t attribute) = none;
};

class AgainstAnsilove : public testing::TestWithParam<AnsiloveCase> {};

TEST_P(AgainstAnsilove, DrawsTheBlanksAndBlocksOfEveryAttributeAlike) {
    if (!ansilove_oracle::installed()) {
        GTEST_SKIP() << ansilove_oracle::ansilove << " is not installed (Debian package ansilove)";
    }
    const AnsiloveCase& wanted = GetParam();
    const std::vector<std::uint8_t> file = blocks_in_every_attribute(wanted.rows);
    const std::optional<RgbPicture> theirs =
        ansilove_oracle::picture_of(file, "end.bin", wanted.flags);
    ASSERT_TRUE(theirs.has_value()) << "ansilove made no picture";
    const std::optional<RgbPicture> ours = converted_file_picture(file, "end.bin", wanted.options);
    ASSERT_TRUE(ours.has_value());
    ASSERT_EQ(theirs->height, wanted.height);
    ASSERT_EQ(ours->width, theirs->width);
    ASSERT_EQ(ours->height, theirs->height);
    const int cell_width = ours->width / screen_width;
    int differing = 0;
    int compared = 0;
    for (int y = 0; y < ours->height && differing < 10; ++y) {
        for (int x = 0; x < ours->width && differing < 10; ++x) {
            const std::size_t cell =
                static_cast<std::size_t>(y / 16 * screen_width + x / cell_width);
            if (wanted.left_out(file[2 * cell + 1])) {
                continue;
            }
            ++compared;
            if (pixel_at(*ours, x, y) != pixel_at(*theirs, x, y)) {
                ++differing;
                ADD_FAILURE() << "pixel " << x << ", " << y << " (cell " << x / cell_width << ", "
                              << y / 16 << ") is " << testing::PrintToString(pixel_at(*ours, x, y))
                              << ", ansilove's " << testing::PrintToString(pixel_at(*theirs, x, y));
            }
        }
    }
}

// -i: ansilove draws the attribute's top bit as a bright background; without
// it, as blink, which --blink asks of the converter. Art taller than the
// screen is drawn whole, as tall as ansilove draws it.
INSTANTIATE_TEST_SUITE_P(
    Cases, AgainstAnsilove,
    testing::Values(AnsiloveCase{"eight_dot", 23, {}, "-i -c 80 -b 8", 368},
                    AnsiloveCase{"nine_dot", 23, {"--nine-dot"}, "-i -c 80 -b 9", 368},
                    AnsiloveCase{
                        "blink", 23, {"--blink"}, "-c 80 -b 8", 368, ansilove_keeps_background_8},
                    AnsiloveCase{"blink_nine_dot",
                                 23,
                                 {"--blink", "--nine-dot"},
                                 "-c 80 -b 9",
                                 368,
                                 ansilove_keeps_background_8},
                    AnsiloveCase{"whole_art", 59, {}, "-i -c 80 -b 8", 59 * 16}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace tilvern
