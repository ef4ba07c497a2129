// The lettering the converter writes with --font and --text: the built-in
// font's and a FIGlet font's reach the output whole in the format asked
// for, a lacking character is named, wider lettering is cut to a screen
// file with a line saying so, and every refusal names its reason.

#include "convert/conversion.h"
#include "formats/screen_lettering.h"
#include "formats/xbin.h"
#include "scratch_folder.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace tilvern {
namespace {

using convert_testing::read_bytes;
using convert_testing::ScratchFolder;
using convert_testing::write_bytes;

// Gives the converter lettering options as a user would type them and checks the exit status, the
// messages and the file that results. convert() parses and runs one command line, and xbin_art()
// reads an XBin output back into cells so that its size and contents can be compared. The refusals
// share one test body driven by a table, which pairs options with the single line wanted and
// demands that no output exists.
constexpr CalendarDate date{2025, 3, 14};
constexpr const char* standard_font = "/usr/share/figlet/standard.flf";

// The arguments are taken by value and the views point into that copy, which lives until the
// conversion returns. At least one argument is needed, since the failure message reads the first.
ConversionOutcome convert(std::vector<std::string> arguments) {
    const std::vector<std::string_view> views(arguments.begin(), arguments.end());
    const CommandLine line = read_command_line(views);
    if (!std::holds_alternative<ConvertRequest>(line)) {
        ADD_FAILURE() << "not a conversion: " << arguments.front();
        return {exit_usage_error, {}};
    }
    return run_conversion(std::get<ConvertRequest>(line), date);
}

// The XBin's art, which keeps its width and height.
std::optional<Art> xbin_art(const std::string& path) {
    // A file that was not written and one that read_xbin refuses both give nothing, so callers
    // assert has_value() before looking at the art.
    const std::optional<std::vector<std::uint8_t>> bytes = read_bytes(path);
    if (!bytes) {
        return std::nullopt;
    }
    const ArtReading reading = read_xbin(*bytes);
    return reading.succeeded() ? std::optional<Art>(reading.art()) : std::nullopt;
}

TEST(Lettering, WritesTheBuiltInFontsLettersWholeInTheColourGiven) {
    const ScratchFolder folder;
    ASSERT_TRUE(folder.made());
    const ConversionOutcome outcome =
        convert({"--font", "pc", "--text", "Hi!", "--colour", "30", folder.file("hi.xb")});
    EXPECT_EQ(outcome.exit_status, exit_converted);
    EXPECT_EQ(outcome.messages, std::vector<std::string>{});
    const std::optional<Art> art = xbin_art(folder.file("hi.xb"));
    ASSERT_TRUE(art.has_value());
    // The wanted cells come from the library's own lettering functions, so this checks that the
    // command line, the XBin writing and the reading back change nothing, not that the letter
    // shapes are right.
    const Art wanted = art_of_lettering(letter_text(PcFont{}, U"Hi!", {.attribute = 30}));
    ASSERT_EQ(art->width(), 3 * 8);
    ASSERT_EQ(art->height(), 8);
    EXPECT_EQ(art->cells(), wanted.cells());
    // The letters are the colour given; the blanks light grey spaces.
    for (const ArtCell cell : art->cells()) {
        EXPECT_TRUE(cell == unwritten_cell || cell.attribute == 30);
    }
}

TEST(Lettering, NamesTheCharactersTheFontLacksAndLeavesThemOut) {
    const ScratchFolder folder;
    ASSERT_TRUE(folder.made());
    // Five characters go in and two are left out. The smiling face has a letter in the font, while
    // the raw control character U+0001 has none, although the face's code there is 1.
    const ConversionOutcome outcome =
        convert({"--font=pc", "--text=H€i☺\x01", folder.file("hi.xb")});
    EXPECT_EQ(outcome.exit_status, exit_converted);
    // Both lacking characters share one warning, in the order of the text, and the conversion
    // still counts as done.
    EXPECT_EQ(outcome.messages,
              std::vector<std::string>{"tilvern-convert: warning: the built-in PC font has no "
                                       "letter for '€' (U+20AC), '' (U+0001), left out"});
    const std::optional<Art> art = xbin_art(folder.file("hi.xb"));
    ASSERT_TRUE(art.has_value());
    EXPECT_EQ(art->width(), 3 * 8); // H, i and the smiling face, code 1
}

TEST(Lettering, CutsLetteringWiderThanTheScreenToAScreenFile) {
    const ScratchFolder folder;
    ASSERT_TRUE(folder.made());
    // Eleven characters, the space included, at 8 columns each make 88, which is 8 more than the
    // screen holds.
    const ConversionOutcome outcome =
        convert({"--font=pc", "--text=THE END!!!!", folder.file("end.scr")});
    EXPECT_EQ(outcome.exit_status, exit_converted);
    EXPECT_EQ(outcome.messages,
              std::vector<std::string>{"tilvern-convert: lettering of 88 x 8 cells cut to the "
                                       "screen's 80 x 23, from column 0, row 0"});
    const std::optional<std::vector<std::uint8_t>> screen = read_bytes(folder.file("end.scr"));
    ASSERT_TRUE(screen.has_value());
    // A screen file is always whole: 80 x 23 = 1840 cells of two bytes each, though the lettering
    // fills only 8 rows.
    EXPECT_EQ(screen->size(), 3680U);
}

TEST(Lettering, DrawsAFigletFontAsWideAsItsLetters) {
    if (!std::filesystem::exists(standard_font)) {
        GTEST_SKIP() << standard_font << " is not installed (Debian package figlet)";
    }
    const ScratchFolder folder;
    ASSERT_TRUE(folder.made());
    EXPECT_EQ(
        convert({"--font", standard_font, "--text", "THE END", folder.file("end.xb")}).exit_status,
        exit_converted);
    // Only the size is compared, so a wrong glyph of the same width would pass here.
    const std::optional<Art> art = xbin_art(folder.file("end.xb"));
    ASSERT_TRUE(art.has_value());
    // figlet -f standard 'THE END': six lines, the widest 39 characters.
    EXPECT_EQ(art->height(), 6);
    EXPECT_EQ(art->width(), 39);
}

struct RefusalCase {
    // Becomes part of the test's name, so it may hold only letters, digits and underscores.
    const char* name;
    std::vector<std::string> options; // before the output; % is the folder
    const char* line;                 // after "tilvern-convert: "
};

class LetteringRefusals : public testing::TestWithParam<RefusalCase> {};

TEST_P(LetteringRefusals, NameTheReasonAndWriteNothing) {
    const ScratchFolder folder;
    ASSERT_TRUE(folder.made());
    // Starts with neither font signature, which is what the no_font_file case needs.
    ASSERT_TRUE(write_bytes(folder.file("bad.flf"), {'n', 'o', 't', ' ', 'a', ' ', 'f'}));
    ASSERT_TRUE(write_bytes(folder.file("cut.flf"), {'f', 'l', 'f', '2', 'a', '$', ' ', '6'}));
    // Puts the folder's path in place of every %, in the options and in the wanted line alike.
    // "--font=%none.flf" turns into the full path because folder.file("") ends in a separator. The
    // search starts again from the front after each replacement, so the folder's path must itself
    // hold no %.
    const auto in_folder = [&](std::string text) {
        for (std::size_t at = text.find('%'); at != std::string::npos; at = text.find('%')) {
            text.replace(at, 1, folder.file(""));
        }
        return text;
    };
    std::vector<std::string> arguments;
    for (const std::string& option : GetParam().options) {
        arguments.push_back(in_folder(option));
    }
    // The output goes last, after the options, and is the same for every case.
    arguments.push_back(folder.file("end.ans"));
    const ConversionOutcome outcome = convert(arguments);
    EXPECT_EQ(outcome.exit_status, exit_failed);
    // Exactly one line is wanted. For the text "€" that means the refusal alone, without the
    // warning about left-out characters.
    EXPECT_EQ(outcome.messages,
              std::vector<std::string>{"tilvern-convert: " + in_folder(GetParam().line)});
    // A refusal must not leave even an empty output file.
    EXPECT_FALSE(std::filesystem::exists(folder.file("end.ans")));
}

// The last argument names each test after its case, so a failure shows the refusal concerned and
// not just an index.
INSTANTIATE_TEST_SUITE_P(
    Cases, LetteringRefusals,
    testing::Values(
        RefusalCase{"missing_font",
                    {"--font=%none.flf", "--text=Hi"},
                    "cannot read %none.flf: No such file or directory"},
        RefusalCase{"no_font_file",
                    {"--font=%bad.flf", "--text=Hi"},
                    "cannot read %bad.flf: It is not a font file: it starts neither as a FIGlet "
                    "font nor as TheDraw fonts."},
        RefusalCase{"font_by_an_unknown_name",
                    {"--font", standard_font, "--font-name=Blocky", "--text=Hi"},
                    "/usr/share/figlet/standard.flf has no font named 'Blocky'"},
        RefusalCase{"built_in_font_by_name",
                    {"--font=pc", "--font-name=Blocky", "--text=Hi"},
                    "the built-in PC font has no fonts by name"},
        RefusalCase{"no_letters",
                    {"--font=pc", "--text=€"},
                    "the text makes no letters in the built-in PC font"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace tilvern
