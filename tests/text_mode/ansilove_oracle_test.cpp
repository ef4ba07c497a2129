// The screen's pixels against another program's picture of the same screen
// file: ansilove (Debian package), which draws a raw text-mode memory copy
// with its own VGA font. The fonts differ in most glyphs (its lower half
// block is nine rows high, Unifont's eight), so only the codes they draw
// alike are compared: the blanks, the full block and the left and right
// half blocks. That is enough to hold the cells' places, the colours of
// every attribute and the ninth column of nine-dot cells, which repeats the
// eighth of codes 219 and 222 and stays background after code 221.

#include "picture_reading.h"
#include "text_mode/screen_pixels.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <string>

namespace tilvern {
namespace {

namespace fs = std::filesystem;
using picture_reading::decoded_png;
using picture_reading::pixel_at;

constexpr const char* ansilove = "/usr/bin/ansilove";

struct Screen {
    Plane chr;
    Plane clr;
};

// Codes 32, 219, 221, 222 and 0 in turn, each in every attribute
// somewhere.
Screen blocks_in_every_attribute() {
    constexpr std::uint8_t codes[] = {32, 219, 221, 222, 0};
    Screen screen;
    for (int offset = 0; offset < cell_count; ++offset) {
        screen.chr.bytes()[static_cast<std::size_t>(offset)] = codes[offset % std::size(codes)];
        screen.clr.bytes()[static_cast<std::size_t>(offset)] =
            static_cast<std::uint8_t>(offset / std::size(codes));
    }
    return screen;
}

class ScratchFolder {
  public:
    ScratchFolder() {
        std::string name = (fs::temp_directory_path() / "tilvern-ansilove-XXXXXX").string();
        if (::mkdtemp(name.data()) != nullptr) {
            path_ = name;
        }
    }
    ~ScratchFolder() {
        if (!path_.empty()) {
            std::error_code ignored;
            fs::remove_all(path_, ignored);
        }
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const fs::path& path() const { return path_; }

  private:
    fs::path path_;
};

// ansilove's picture of the screen, written as a screen file: nothing when
// it fails.
std::optional<RgbPicture> ansilove_picture(const Screen& screen, bool nine_dot) {
    const ScratchFolder folder;
    if (folder.path().empty()) {
        return std::nullopt;
    }
    const fs::path screen_file = folder.path() / "screen.bin";
    const fs::path picture_file = folder.path() / "screen.png";
    {
        std::ofstream out(screen_file, std::ios::binary);
        for (int offset = 0; offset < cell_count; ++offset) {
            out.put(static_cast<char>(screen.chr.bytes()[static_cast<std::size_t>(offset)]));
            out.put(static_cast<char>(screen.clr.bytes()[static_cast<std::size_t>(offset)]));
        }
    }
    // -i: the attribute's top bit is a background colour (no blinking).
    const std::string command = std::string(ansilove) + " -q -i -c 80 -t bin -b " +
                                (nine_dot ? "9" : "8") + " -o '" + picture_file.string() + "' '" +
                                screen_file.string() + "' > /dev/null 2>&1";
    if (std::system(command.c_str()) != 0) {
        return std::nullopt;
    }
    std::ifstream in(picture_file, std::ios::binary);
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in),
                                          std::istreambuf_iterator<char>()};
    return decoded_png(bytes);
}

class AnsiloveOracle : public testing::TestWithParam<bool> {};

TEST_P(AnsiloveOracle, DrawsTheBlocksOfEveryAttributeAsAnsiloveDoes) {
    if (!fs::exists(ansilove)) {
        GTEST_SKIP() << ansilove << " is not installed (Debian package ansilove)";
    }
    const bool nine_dot = GetParam();
    const Screen screen = blocks_in_every_attribute();
    const std::optional<RgbPicture> theirs = ansilove_picture(screen, nine_dot);
    ASSERT_TRUE(theirs.has_value()) << "ansilove made no picture";
    const RgbPicture ours = draw_screen_pixels(screen.chr, screen.clr, {1, nine_dot});
    ASSERT_EQ(theirs->width, ours.width);
    ASSERT_EQ(theirs->height, ours.height);
    int differing = 0;
    for (int y = 0; y < ours.height && differing < 10; ++y) {
        for (int x = 0; x < ours.width && differing < 10; ++x) {
            if (pixel_at(ours, x, y) != pixel_at(*theirs, x, y)) {
                ++differing;
                ADD_FAILURE() << "pixel " << x << ", " << y << " is "
                              << testing::PrintToString(pixel_at(ours, x, y)) << ", ansilove's "
                              << testing::PrintToString(pixel_at(*theirs, x, y));
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(CellWidths, AnsiloveOracle, testing::Values(false, true),
                         [](const auto& info) {
                             return std::string(info.param ? "nine_dot" : "eight_dot");
                         });

} // namespace
} // namespace tilvern
