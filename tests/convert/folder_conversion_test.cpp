// A folder's worth in one process: every good input converted as it would
// be alone, each failed one named in the inputs' order while the rest go
// on, a NAME given twice converted once, and a folder that is none.

#include "convert/conversion.h"
#include "convert/folder_conversion.h"
#include "document/screen_file.h"
#include "formats/format_table.h"
#include "formats/screen_art.h"
#include "scratch_folder.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace tilvern {
namespace {

using convert_testing::read_bytes;
using convert_testing::ScratchFolder;
using convert_testing::write_bytes;
namespace fs = std::filesystem;

// Sets up art files in a scratch folder, sends a command line through the parser and the folder
// conversion, then checks the exit status, the reported lines and the bytes on disk. Inputs are
// numbered screens put into a format by the library's own writer, and wanted outputs come from the
// same two helpers, so no sample files are stored. The one date goes to the helper and to the
// converter alike, so byte comparisons do not depend on the day of the run.
constexpr CalendarDate date{2025, 3, 14};

// The number picks the first letter, so screens 0 to 11 all start differently and an output stored
// under the wrong name is noticed. Screen 2 starts C, D, E with colours 0, 2, 4.
ScreenSnapshot screen_numbered(int number) {
    ScreenSnapshot screen;
    for (std::size_t i = 0; i < screen.screen_chr.bytes().size(); ++i) {
        screen.screen_chr.bytes()[i] = static_cast<std::uint8_t>('A' + (i + number) % 26);
        // Only the low eight bits are kept: in screen 5, cell 51 gets 255 and cell 52 gets 260 -
        // 256 = 4.
        screen.screen_clr.bytes()[i] = static_cast<std::uint8_t>(i * number);
    }
    return screen;
}

std::vector<std::uint8_t> bytes_as(const ScreenSnapshot& screen, FileFormat format) {
    const std::optional<FormatBytes> output = write_format(
        format, art_of_screen(screen.screen_chr, screen.screen_clr), {.date = date, .picture = {}});
    // ASSERT_TRUE cannot be used in a function that returns a value, so a failed write is recorded
    // here and an empty vector goes back.
    EXPECT_TRUE(output.has_value());
    return output ? output->bytes : std::vector<std::uint8_t>{};
}

struct FolderRun {
    int exit_status;
    std::vector<std::string> lines;
};

FolderRun run(const std::vector<std::string>& arguments, unsigned threads) {
    // The views point into the caller's strings, which must live until the conversion returns.
    const std::vector<std::string_view> views(arguments.begin(), arguments.end());
    const CommandLine line = read_command_line(views);
    // Checked first because std::get would throw on any other kind of command line.
    if (!std::holds_alternative<FolderRequest>(line)) {
        ADD_FAILURE() << "not a folder request";
        return {exit_usage_error, {}};
    }
    FolderRun outcome{exit_converted, {}};
    // The callback copies each reported view into a string and takes no lock, so reports must come
    // one at a time whatever the thread count.
    outcome.exit_status = run_folder_conversion(
        std::get<FolderRequest>(line), date, threads,
        [&](std::string_view reported) { outcome.lines.emplace_back(reported); });
    return outcome;
}

class FolderConversion : public testing::TestWithParam<unsigned> {};

// Twelve good inputs in three formats, with a missing one, one that is no
// art and one whose NAME comes again among them.
TEST_P(FolderConversion, ConvertsTheGoodAndNamesTheBadInOrder) {
    const ScratchFolder folder;
    ASSERT_TRUE(folder.made());
    ASSERT_TRUE(fs::create_directory(folder.file("in")) &&
                fs::create_directory(folder.file("out")));
    // Taken in turn by i % 3, so screen 2 is an XBin, the file the clash message below must name.
    const std::vector<FileFormat> formats{FileFormat::screen, FileFormat::ansi, FileFormat::xbin};
    std::vector<std::string> arguments{"--to=ansi", "--output-folder", folder.file("out")};
    std::vector<std::string> good;
    for (int i = 0; i < 12; ++i) {
        const FileFormat format = formats[i % formats.size()];
        const std::string name = "screen-" + std::to_string(i);
        const std::string extension = format == FileFormat::screen ? ".scr"
                                      : format == FileFormat::ansi ? ".ans"
                                                                   : ".xb";
        ASSERT_TRUE(write_bytes(folder.file("in/" + name + extension),
                                bytes_as(screen_numbered(i), format)));
        arguments.push_back(folder.file("in/" + name + extension));
        good.push_back(name);
        if (i == 3) {
            arguments.push_back(folder.file("in/missing.scr"));
        }
        if (i == 7) {
            // The signature is right, so the refusal wanted below is about the size and not about
            // an unknown format.
            ASSERT_TRUE(
                write_bytes(folder.file("in/bad.xb"), {'X', 'B', 'I', 'N', 26, 0, 0, 0, 0, 16, 0}));
            arguments.push_back(folder.file("in/bad.xb"));
            // This file is never written, yet the wanted line speaks of the taken output and not
            // of a missing file.
            arguments.push_back(folder.file("in/screen-2.bin")); // NAME screen-2 again
        }
    }
    const FolderRun outcome = run(arguments, GetParam());

    EXPECT_EQ(outcome.exit_status, exit_failed);
    const std::string in = folder.file("in/");
    // Comparing the whole list checks the order and that no good input is mentioned.
    EXPECT_EQ(outcome.lines,
              (std::vector<std::string>{
                  "tilvern-convert: cannot read " + in + "missing.scr: No such file or directory",
                  "tilvern-convert: cannot read " + in + "bad.xb: The XBin's size is impossible.",
                  "tilvern-convert: cannot convert " + in +
                      "screen-2.bin: " + folder.file("out/screen-2.ans") + " is the output of " +
                      in + "screen-2.xb"}));
    std::vector<std::string> names;
    for (int i = 0; i < 12; ++i) {
        const std::string name = good[static_cast<std::size_t>(i)] + ".ans";
        // Wanted bytes are made straight from the screen, so all three input formats must lead to
        // the same ANSI file.
        EXPECT_EQ(read_bytes(folder.file("out/" + name)),
                  bytes_as(screen_numbered(i), FileFormat::ansi))
            << name;
        names.push_back(name);
    }
    // A directory is listed in no fixed order, so both lists are sorted as text, which puts
    // screen-10.ans before screen-2.ans.
    std::sort(names.begin(), names.end());
    std::vector<std::string> written;
    for (const auto& entry : fs::directory_iterator(folder.file("out"))) {
        written.push_back(entry.path().filename().string());
    }
    std::sort(written.begin(), written.end());
    // Equal lists mean that the failed inputs left no file and nothing else stayed behind.
    EXPECT_EQ(written, names);
}

INSTANTIATE_TEST_SUITE_P(Threads, FolderConversion, testing::Values(1U, 4U, 64U),
                         [](const auto& info) { return std::to_string(info.param) + "_threads"; });

TEST(FolderConversion, AllGoodIsExitZeroWithoutAWord) {
    const ScratchFolder folder;
    ASSERT_TRUE(folder.made());
    ASSERT_TRUE(
        write_bytes(folder.file("end.scr"), bytes_as(screen_numbered(5), FileFormat::screen)));
    // The output folder is the input's own, so end.bin must land beside end.scr.
    const FolderRun outcome =
        run({"--to=bin", "--output-folder", folder.file(""), folder.file("end.scr")}, 2);
    EXPECT_EQ(outcome.exit_status, exit_converted);
    EXPECT_EQ(outcome.lines, std::vector<std::string>{});
    EXPECT_EQ(read_bytes(folder.file("end.bin")),
              bytes_as(screen_numbered(5), FileFormat::binary_text));
}

TEST(FolderConversion, ConvertsNothingIntoAFolderThatIsNone) {
    const ScratchFolder folder;
    ASSERT_TRUE(folder.made());
    ASSERT_TRUE(
        write_bytes(folder.file("end.scr"), bytes_as(screen_numbered(1), FileFormat::screen)));
    // The second case names the input file itself as the output folder.
    for (const auto& [name, reason] : {std::pair{"none", "No such file or directory"},
                                       std::pair{"end.scr", "Not a directory"}}) {
        const FolderRun outcome =
            run({"--to=png", "--output-folder", folder.file(name), folder.file("end.scr")}, 2);
        EXPECT_EQ(outcome.exit_status, exit_failed);
        EXPECT_EQ(outcome.lines, std::vector<std::string>{"tilvern-convert: cannot write to " +
                                                          folder.file(name) + ": " + reason});
    }
    // Neither an output nor the folder "none" may have been created.
    EXPECT_EQ(folder.names(), std::vector<std::string>{"end.scr"});
}

} // namespace
} // namespace tilvern
