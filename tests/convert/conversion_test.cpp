// Whole conversions in the process, from files to files: every pair of
// formats, the art placed on the screen, the screen file read as Load reads
// it, XBin known by its signature, the limits, the failures and the ANSI
// codes written as blanks.

#include "convert/conversion.h"
#include "convert/input_reading.h"
#include "document/screen_file.h"
#include "formats/ansi_reading.h"
#include "formats/ansi_writing.h"
#include "formats/art.h"
#include "formats/binary_text.h"
#include "formats/format_table.h"
#include "formats/screen_art.h"
#include "formats/xbin.h"
#include "scratch_folder.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>
#include <vector>

namespace tilvern {
namespace {

using convert_testing::read_bytes;
using convert_testing::ScratchFolder;
using convert_testing::write_bytes;
namespace fs = std::filesystem;

// One fixed date goes both to the expected bytes and to each conversion run here, so output can be
// compared byte for byte. With a date read from the clock, formats that store it could differ
// between the two.
constexpr CalendarDate date{2025, 3, 14};

// Every attribute, and most codes, in a pattern that repeats no row; none
// of the five codes ANSI art cannot hold, so every format keeps it whole.
ScreenSnapshot varied_screen() {
    ScreenSnapshot screen;
    for (std::size_t i = 0; i < screen.screen_chr.bytes().size(); ++i) {
        // The codes advance by 7 per cell, and i / 80 adds one more per row. Row n therefore
        // starts at 49n mod 256: row 1 at 561 mod 256 = 49. Without the i / 80, rows would start
        // 48 apart and row 16 would repeat row 0, as 16 * 48 = 768 is a multiple of 256.
        const auto code = static_cast<std::uint8_t>(i * 7 + i / 80);
        screen.screen_chr.bytes()[i] = ansi_can_hold(code) ? code : 'x';
        // The cast wraps at 256, so attributes alone repeat after 16 rows (16 * 80 = 1280 = 5 *
        // 256). The codes, which differ between such rows, are what tell them apart.
        screen.screen_clr.bytes()[i] = static_cast<std::uint8_t>(i);
    }
    return screen;
}

// Writes the screen straight through the format's writer, without the command line. This gives the
// tests both their input files and the bytes they expect back.
std::vector<std::uint8_t> bytes_as(const ScreenSnapshot& screen, FileFormat format,
                                   PictureShape picture = {}) {
    const std::optional<FormatBytes> output =
        write_format(format, art_of_screen(screen.screen_chr, screen.screen_clr),
                     {.date = date, .picture = picture});
    // EXPECT and not ASSERT, because gtest's ASSERT macros return without a value and cannot stand
    // in a function that returns one. A failed write marks the test as failed and goes on with an
    // empty vector.
    EXPECT_TRUE(output.has_value());
    return output ? output->bytes : std::vector<std::uint8_t>{};
}

// Goes from snapshot to screen file without passing through Art, so it checks the conversion
// independently of bytes_as. The fixed-size bytes become a vector to compare with what read_bytes
// gives.
std::vector<std::uint8_t> screen_file_of(const ScreenSnapshot& screen) {
    const ScreenFileBytes file = screen_file_bytes(screen);
    return {file.begin(), file.end()};
}

// The outcome of the command line given, which must be a request.
ConversionOutcome convert(std::vector<std::string> arguments) {
    // The views point into the strings of arguments, which is taken by value and so outlives both
    // the parsing and the conversion below.
    const std::vector<std::string_view> views(arguments.begin(), arguments.end());
    const CommandLine line = read_command_line(views);
    // Arguments that do not parse to a request fail the test at once. The outcome returned after
    // that only lets the caller's own checks run on; arguments must not be empty, since front() is
    // read for the message.
    if (!std::holds_alternative<ConvertRequest>(line)) {
        ADD_FAILURE() << "not a conversion: " << arguments.front();
        return {exit_usage_error, {}};
    }
    return run_conversion(std::get<ConvertRequest>(line), date);
}

// Success with no message at all: a warning or a note about cut art fails this check too, even
// though the exit status is the same.
void expect_converted(const ConversionOutcome& outcome) {
    EXPECT_EQ(outcome.exit_status, exit_converted);
    EXPECT_EQ(outcome.messages, std::vector<std::string>{});
}

// Converted, the one line saying what of the art was cut.
void expect_cut(const ConversionOutcome& outcome, const std::string& line) {
    EXPECT_EQ(outcome.exit_status, exit_converted);
    EXPECT_EQ(outcome.messages, std::vector<std::string>{line});
}

// The messages must be exactly this one line, so a failure that also prints a second message does
// not pass.
void expect_failure(const ConversionOutcome& outcome, const std::string& line) {
    EXPECT_EQ(outcome.exit_status, exit_failed);
    EXPECT_EQ(outcome.messages, std::vector<std::string>{line});
}

// One conversion of the parameterised suite: the format of the input file and the format asked of
// the output.
struct FormatPair {
    FileFormat from;
    FileFormat to;
};

class EveryPair : public testing::TestWithParam<FormatPair> {};

// The screen written in the input's format comes out as the screen written
// in the output's: for a screen output, the very screen file it started as.
TEST_P(EveryPair, ConvertsTheScreenWhole) {
    const auto [from, to] = GetParam();
    const ScratchFolder folder;
    ASSERT_TRUE(folder.made());
    const ScreenSnapshot screen = varied_screen();
    // The names carry no extension, so only the --from and --to options below tell the formats.
    const std::string input = folder.file("in");
    const std::string output = folder.file("out");
    ASSERT_TRUE(write_bytes(input, bytes_as(screen, from)));

    expect_converted(convert({"--from", std::string(format_name(from)), "--to",
                              std::string(format_name(to)), input, output}));
    // The expected side is written from the snapshot and not from the input file, so anything lost
    // in reading the input shows up here.
    EXPECT_EQ(read_bytes(output), bytes_as(screen, to));
    // The check above has the format writer on both sides and would miss a fault they share. A
    // screen output is therefore also held against screen_file_of, which takes another route.
    if (to == FileFormat::screen) {
        EXPECT_EQ(read_bytes(output), screen_file_of(screen));
    }
}

// Four input formats times six outputs give 24 pairs, each format to itself included. PNG and
// UTF-8 text stand only on the output side.
std::vector<FormatPair> every_pair() {
    std::vector<FormatPair> pairs;
    for (const FileFormat from :
         {FileFormat::screen, FileFormat::ansi, FileFormat::binary_text, FileFormat::xbin}) {
        for (const FileFormat to : {FileFormat::screen, FileFormat::ansi, FileFormat::binary_text,
                                    FileFormat::xbin, FileFormat::png, FileFormat::utf8}) {
            pairs.push_back({from, to});
        }
    }
    return pairs;
}

// The last argument names each test from its pair. gtest accepts only letters, digits and
// underscores there and wants every name unique, so format_name has to return such text for all
// six formats.
INSTANTIATE_TEST_SUITE_P(Formats, EveryPair, testing::ValuesIn(every_pair()), [](const auto& info) {
    return std::string(format_name(info.param.from)) + "_to_" +
           std::string(format_name(info.param.to));
});

// The first conversion's end.xb is the input of the next two, so the steps must run in this order.
// The extension picks the format of each output, and a name without one, like "end", gives a
// screen file.
TEST(Conversion, FollowsTheNamesByDefault) {
    const ScratchFolder folder;
    ASSERT_TRUE(folder.made());
    const ScreenSnapshot screen = varied_screen();
    ASSERT_TRUE(write_bytes(folder.file("end.ans"), bytes_as(screen, FileFormat::ansi)));
    expect_converted(convert({folder.file("end.ans"), folder.file("end.xb")}));
    expect_converted(convert({folder.file("end.xb"), folder.file("end.txt")}));
    EXPECT_EQ(read_bytes(folder.file("end.txt")), bytes_as(screen, FileFormat::utf8));
    expect_converted(convert({folder.file("end.xb"), folder.file("end")}));
    EXPECT_EQ(read_bytes(folder.file("end")), screen_file_of(screen));
}

// Binary text 100 cells wide and 30 rows tall, each cell telling its place.
Art placed_art() {
    Art art(100, 30, FileFormat::binary_text);
    for (int y = 0; y < art.height(); ++y) {
        for (int x = 0; x < art.width(); ++x) {
            // Codes run from 0 to 99 and attributes from 100 to 129, so both fit a byte and the
            // two ranges never meet: a swap of code and attribute cannot go unnoticed. Cell (30,
            // 10) holds code 30 and attribute 110.
            art.at(x, y) = {static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y + 100)};
        }
    }
    return art;
}

// Code 32 in light grey on black, where no art reaches.
ScreenSnapshot blank_screen() {
    ScreenSnapshot screen;
    screen.screen_chr.bytes().fill(32);
    screen.screen_clr.bytes().fill(7);
    return screen;
}

TEST(Conversion, PlacesTheArtsCellAtTheCornerAndBlanksTheRest) {
    const ScratchFolder folder;
    ASSERT_TRUE(folder.made());
    // These are the bare cells with no SAUCE record, so the width of 100 has to come from the
    // option. The call below also uses both spellings of an option, the value as its own argument
    // and after an equals sign.
    ASSERT_TRUE(write_bytes(folder.file("wide.bin"), binary_text_cells(placed_art())));
    expect_cut(convert({"--width", "100", "--from-column", "30", "--from-row=10",
                        folder.file("wide.bin"), folder.file("end.scr")}),
               "tilvern-convert: " + folder.file("wide.bin") +
                   ": art of 100 x 30 cells cut to the screen's 80 x 23, from column 30, row 10");
    const std::optional<std::vector<std::uint8_t>> bytes = read_bytes(folder.file("end.scr"));
    ASSERT_TRUE(bytes.has_value());
    // The size must be settled before the copy below, which writes into a fixed-size array and
    // would run past its end on a longer file.
    ASSERT_EQ(bytes->size(), screen_file_size);
    ScreenFileBytes file{};
    std::copy(bytes->begin(), bytes->end(), file.begin());
    const ScreenSnapshot screen = screen_of(file);
    for (int y = 0; y < screen_height; ++y) {
        for (int x = 0; x < screen_width; ++x) {
            // The art's columns 30..99 and rows 10..29 reach the screen.
            const bool reached = x < 70 && y < 20;
            // Screen cell (0, 0) shows the art's (30, 10), so code 30 and attribute 110. Cell (69,
            // 19) shows the art's last cell (99, 29), code 99 and attribute 129. From column 70 or
            // row 20 on, the blank of 32 and 7 is expected.
            EXPECT_EQ(screen.screen_chr(x, y), reached ? x + 30 : 32) << x << ", " << y;
            EXPECT_EQ(screen.screen_clr(x, y), reached ? y + 110 : 7) << x << ", " << y;
        }
    }
}

TEST(Conversion, RefusesAWindowThatHoldsNoCellOfTheArt) {
    const ScratchFolder folder;
    ASSERT_TRUE(folder.made());
    ASSERT_TRUE(write_bytes(folder.file("wide.bin"), binary_text_cells(placed_art())));
    // Row 30 and column 100 are the first ones outside art of 100 x 30, counted from 0, so these
    // are the nearest windows that miss it altogether.
    for (const auto& [option, place] : {std::pair{"--from-row=30", "column 0, row 30"},
                                        std::pair{"--from-column=100", "column 100, row 0"}}) {
        // The refusal does not depend on the output format: the picture and ANSI outputs fail with
        // the same line as the screen file.
        for (const char* output : {"end.scr", "end.png", "end.ans"}) {
            expect_failure(
                convert({"--width=100", option, folder.file("wide.bin"), folder.file(output)}),
                "tilvern-convert: " + folder.file("wide.bin") +
                    ": art of 100 x 30 cells has none in the screen's window from " + place);
        }
    }
    // Checked before the conversions below add files of their own: none of the six refused runs
    // may have created its output.
    EXPECT_EQ(folder.names(), std::vector<std::string>{"wide.bin"});
    // The last row is still in the window, and art of no cells a blank screen.
    expect_cut(
        convert({"--width=100", "--from-row=29", folder.file("wide.bin"), folder.file("end.scr")}),
        "tilvern-convert: " + folder.file("wide.bin") +
            ": art of 100 x 30 cells cut to the screen's 80 x 23, from column 0, row 29");
    // An empty file is valid ANSI input. It converts without a message, because nothing was cut,
    // and leaves every cell of the screen blank.
    ASSERT_TRUE(write_bytes(folder.file("empty.ans"), {}));
    expect_converted(convert({folder.file("empty.ans"), folder.file("empty.scr")}));
    EXPECT_EQ(read_bytes(folder.file("empty.scr")), screen_file_of(blank_screen()));
}

TEST(Conversion, ReadsBinaryTextAtTheWidthOfItsSauceElse80) {
    const ScratchFolder folder;
    ASSERT_TRUE(folder.made());
    const Art art = placed_art();
    // Both files hold the same 3000 cells, but only this one carries a SAUCE record with the
    // width. Read at 80 columns, the plain file makes 37.5 rows, which the message expects as 38.
    ASSERT_TRUE(write_bytes(folder.file("sauced.bin"), write_binary_text(art, date)));
    ASSERT_TRUE(write_bytes(folder.file("plain.bin"), binary_text_cells(art)));
    expect_cut(convert({folder.file("sauced.bin"), folder.file("sauced.scr")}),
               "tilvern-convert: " + folder.file("sauced.bin") +
                   ": art of 100 x 30 cells cut to the screen's 80 x 23, from column 0, row 0");
    expect_cut(convert({folder.file("plain.bin"), folder.file("plain.scr")}),
               "tilvern-convert: " + folder.file("plain.bin") +
                   ": art of 80 x 38 cells cut to the screen's 80 x 23, from column 0, row 0");
    const std::optional<std::vector<std::uint8_t>> sauced = read_bytes(folder.file("sauced.scr"));
    const std::optional<std::vector<std::uint8_t>> plain = read_bytes(folder.file("plain.scr"));
    ASSERT_TRUE(sauced && plain);
    // Cell (0, 1): the art's (0, 1) at its own width, its (80, 0) at 80.
    const std::size_t second_row = 2 * screen_width;
    EXPECT_EQ((*sauced)[second_row], 0);
    EXPECT_EQ((*sauced)[second_row + 1], 101);
    EXPECT_EQ((*plain)[second_row], 80);
    EXPECT_EQ((*plain)[second_row + 1], 100);
}

TEST(Conversion, ReadsAScreenFileAsLoadDoes) {
    const ScratchFolder folder;
    ASSERT_TRUE(folder.made());
    const std::vector<std::uint8_t> whole = screen_file_of(varied_screen());
    // An odd length cuts a cell in two: 101 bytes are 50 whole cells and the code of cell 50. That
    // cell keeps its code 94, while its attribute, 50 in the full file, must come back as 0.
    std::vector<std::uint8_t> short_file(whole.begin(), whole.begin() + 101);
    std::vector<std::uint8_t> long_file = whole;
    // The surplus is not zero, so any of it that reached the output would show.
    long_file.insert(long_file.end(), 5000, 0xEE);
    ASSERT_TRUE(write_bytes(folder.file("short"), short_file));
    ASSERT_TRUE(write_bytes(folder.file("long"), long_file));
    expect_converted(convert({folder.file("short"), folder.file("short.scr")}));
    expect_converted(convert({folder.file("long"), folder.file("long.scr")}));

    // What a short file lacks counts as zero bytes, and the output still has the full size.
    // Neither a short nor a long input draws a message.
    std::vector<std::uint8_t> short_read(screen_file_size, 0);
    std::copy(short_file.begin(), short_file.end(), short_read.begin());
    EXPECT_EQ(read_bytes(folder.file("short.scr")), short_read);
    EXPECT_EQ(read_bytes(folder.file("long.scr")), whole);
}

TEST(Conversion, KnowsAnXBinByItsSignatureUnlessAFormatIsNamed) {
    const ScratchFolder folder;
    ASSERT_TRUE(folder.made());
    const ScreenSnapshot screen = varied_screen();
    const std::vector<std::uint8_t> xbin = bytes_as(screen, FileFormat::xbin);
    // The same XBin bytes go under two names that each promise another format. The signature has
    // to win over both.
    ASSERT_TRUE(write_bytes(folder.file("end.scr"), xbin));
    ASSERT_TRUE(write_bytes(folder.file("end.ans"), xbin));
    expect_converted(convert({folder.file("end.scr"), folder.file("from-screen-name")}));
    expect_converted(convert({folder.file("end.ans"), folder.file("from-ansi-name")}));
    EXPECT_EQ(read_bytes(folder.file("from-screen-name")), screen_file_of(screen));
    EXPECT_EQ(read_bytes(folder.file("from-ansi-name")), screen_file_of(screen));

    expect_converted(convert({"--from=screen", folder.file("end.scr"), folder.file("raw")}));
    // With --from=screen the signature is ignored and the XBin's header and data are taken as
    // plain cells. The range needs the XBin to be at least screen_file_size bytes long.
    const std::vector<std::uint8_t> raw(xbin.begin(), xbin.begin() + screen_file_size);
    EXPECT_EQ(read_bytes(folder.file("raw")), raw);
}

TEST(Conversion, WritesTheCodesAnsiCannotHoldAsBlanksWithAWarning) {
    const ScratchFolder folder;
    ASSERT_TRUE(folder.made());
    ScreenSnapshot screen = varied_screen();
    // Each of the five codes is placed once, the first and last cells of the screen included.
    // varied_screen holds none of them itself, so the warning's count must be exactly 5.
    screen.screen_chr(0, 0) = 9;
    screen.screen_chr(1, 5) = 10;
    screen.screen_chr(2, 6) = 13;
    screen.screen_chr(3, 7) = 26;
    screen.screen_chr(79, 22) = 27;
    ASSERT_TRUE(write_bytes(folder.file("end.scr"), screen_file_of(screen)));
    const ConversionOutcome outcome = convert({folder.file("end.scr"), folder.file("end.ans")});
    EXPECT_EQ(outcome.exit_status, exit_converted);
    EXPECT_EQ(outcome.messages,
              std::vector<std::string>{"tilvern-convert: warning: 5 cells hold a code ANSI art "
                                       "cannot hold (9, 10, 13, 26 or 27), written as 32"});

    // The ANSI file is read back without a warning. Only the five codes may have changed to 32, so
    // the loop below patches just those, and the attributes of these cells must have survived.
    expect_converted(convert({folder.file("end.ans"), folder.file("back.scr")}));
    for (const auto& [x, y] : {std::pair{0, 0}, {1, 5}, {2, 6}, {3, 7}, {79, 22}}) {
        screen.screen_chr(x, y) = 32;
    }
    EXPECT_EQ(read_bytes(folder.file("back.scr")), screen_file_of(screen));
}

TEST(Conversion, WarnsOfOneCellInTheSingular) {
    const ScratchFolder folder;
    ASSERT_TRUE(folder.made());
    // The count of one relies on a new ScreenSnapshot holding none of the five codes in its other
    // cells.
    ScreenSnapshot screen;
    screen.screen_chr(40, 10) = 27;
    ASSERT_TRUE(write_bytes(folder.file("end.scr"), screen_file_of(screen)));
    EXPECT_EQ(convert({folder.file("end.scr"), folder.file("end.ans")}).messages,
              std::vector<std::string>{"tilvern-convert: warning: 1 cell holds a code ANSI art "
                                       "cannot hold (9, 10, 13, 26 or 27), written as 32"});
}

TEST(InputReading, ReadsAWholeFileUpToTheLimitAndNoFurther) {
    const ScratchFolder folder;
    ASSERT_TRUE(folder.made());
    ASSERT_TRUE(write_bytes(folder.file("ten"), std::vector<std::uint8_t>(10, 'a')));
    ASSERT_TRUE(write_bytes(folder.file("eleven"), std::vector<std::uint8_t>(11, 'a')));
    // The limit is inclusive: 10 bytes pass at a limit of 10 and 11 bytes do not. A refused file
    // yields no bytes at all, not its first 10.
    const InputReading ten = read_whole_input(folder.file("ten"), 10);
    EXPECT_TRUE(ten.succeeded);
    EXPECT_EQ(ten.bytes, std::vector<std::uint8_t>(10, 'a'));
    const InputReading eleven = read_whole_input(folder.file("eleven"), 10);
    EXPECT_FALSE(eleven.succeeded);
    EXPECT_TRUE(eleven.bytes.empty());
    // Unlike read_whole_input, a longer file is no failure here: the first 4 of the 11 bytes are
    // returned as a success.
    const InputReading start = read_input_start(folder.file("eleven"), 4);
    EXPECT_TRUE(start.succeeded);
    EXPECT_EQ(start.bytes, std::vector<std::uint8_t>(4, 'a'));
}

TEST(Conversion, RefusesArtOfMoreThan64MiB) {
    const ScratchFolder folder;
    ASSERT_TRUE(folder.made());
    const std::string path = folder.file("huge.ans");
    {
        // A sparse file: no disk is spent on it.
        const int file = ::open(path.c_str(), O_WRONLY | O_CREAT, 0600);
        ASSERT_GE(file, 0);
        // One byte over the limit: 64 * 2^20 + 1 = 67108865. An EXPECT lets the test go on to
        // close the descriptor even when this fails, where an ASSERT would return and leak it.
        EXPECT_EQ(::ftruncate(file, (off_t{64} << 20) + 1), 0);
        ::close(file);
    }
    expect_failure(convert({path, folder.file("end.scr")}),
                   "tilvern-convert: cannot read " + path + ": Larger than 64 MiB");
    // The refused conversion must not leave an end.scr behind.
    EXPECT_EQ(folder.names(), std::vector<std::string>{"huge.ans"});
}

// One failing conversion and the line it must print. The % is replaced by folder.file(""), which
// ends in a separator, so "%in.scr" names the file in.scr inside the scratch folder.
struct FailureCase {
    const char* name;
    const char* input;  // in the folder, which holds "in.scr", "folder/" and "old.png"
    const char* output; // likewise
    const char* line;   // after "tilvern-convert: ", with the folder's path as %
};

class Failures : public testing::TestWithParam<FailureCase> {};

std::string with_folder(std::string text, const std::string& folder) {
    for (std::size_t at = text.find('%'); at != std::string::npos; at = text.find('%', at)) {
        text.replace(at, 1, folder);
        // The search goes on behind the inserted path. If it started inside it, a folder path that
        // itself holds a % would be replaced again without end. With the folder "t/", "%a/%b"
        // becomes "t/a/%b" and then "t/a/t/b".
        at += folder.size();
    }
    return text;
}

// The line names the file and the reason; the old output is as it was and
// nothing new is left in the folder.
TEST_P(Failures, NameTheFileAndTheReasonAndLeaveTheOutputAlone) {
    const FailureCase& failure = GetParam();
    const ScratchFolder folder;
    ASSERT_TRUE(folder.made());
    const std::string base = folder.file("");
    const std::vector<std::uint8_t> old_picture(5000, 'o');
    ASSERT_TRUE(write_bytes(folder.file("in.scr"), screen_file_of(varied_screen())));
    // The signature is right, so the file is recognised as an XBin, but its width and height are
    // zero. It therefore fails on its content and not for being unknown.
    ASSERT_TRUE(write_bytes(folder.file("bad.xb"), {'X', 'B', 'I', 'N', 26, 0, 0, 0, 0, 16, 0}));
    ASSERT_TRUE(write_bytes(folder.file("old.png"), old_picture));
    ASSERT_TRUE(fs::create_directory(folder.file("folder")));
    // Taken after all the setup and before the conversion, so the comparison at the end catches
    // both a new file and a lost one.
    const std::vector<std::string> before = folder.names();

    // Paths without a %, such as /dev/zero, pass through with_folder unchanged.
    expect_failure(convert({with_folder(failure.input, base), with_folder(failure.output, base)}),
                   "tilvern-convert: " + with_folder(failure.line, base));
    EXPECT_EQ(read_bytes(folder.file("old.png")), old_picture);
    EXPECT_EQ(folder.names(), before);
}

// Cases with a bad input aim at old.png, which shows that an existing output survives a failed
// read. /dev/zero must be refused by its kind, as reading it never ends, while /dev/full opens for
// writing and fails only once data is written. The reasons are the system's own error texts, apart
// from those for the device and the XBin, so the suite needs a Linux system with that wording.
INSTANTIATE_TEST_SUITE_P(
    Cases, Failures,
    testing::Values(FailureCase{"missing_input", "%missing.scr", "%old.png",
                                "cannot read %missing.scr: No such file or directory"},
                    FailureCase{"input_in_missing_folder", "%none/in.scr", "%old.png",
                                "cannot read %none/in.scr: No such file or directory"},
                    FailureCase{"input_a_folder", "%folder", "%old.png",
                                "cannot read %folder: Is a directory"},
                    FailureCase{"input_a_device", "/dev/zero", "%old.png",
                                "cannot read /dev/zero: Not a regular file"},
                    FailureCase{"art_that_is_no_art", "%bad.xb", "%old.png",
                                "cannot read %bad.xb: The XBin's size is impossible."},
                    FailureCase{"output_in_missing_folder", "%in.scr", "%none/end.png",
                                "cannot write %none/end.png: No such file or directory"},
                    FailureCase{"output_a_folder", "%in.scr", "%folder",
                                "cannot write %folder: Is a directory"},
                    FailureCase{"output_a_missing_folder", "%in.scr", "%none/",
                                "cannot write %none/: No such file or directory"},
                    FailureCase{"output_under_a_file", "%in.scr", "%old.png/end.png",
                                "cannot write %old.png/end.png: Not a directory"},
                    FailureCase{"output_a_full_device", "%in.scr", "/dev/full",
                                "cannot write /dev/full: No space left on device"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Conversion, ReplacesAnOlderOutputWhole) {
    const ScratchFolder folder;
    ASSERT_TRUE(folder.made());
    const ScreenSnapshot screen = varied_screen();
    ASSERT_TRUE(write_bytes(folder.file("in.scr"), screen_file_of(screen)));
    // The old file is longer than the new one, so output written over it without dropping the rest
    // would leave a tail of 'o' bytes and fail the comparison.
    ASSERT_TRUE(write_bytes(folder.file("end.scr"), std::vector<std::uint8_t>(9000, 'o')));
    expect_converted(convert({folder.file("in.scr"), folder.file("end.scr")}));
    EXPECT_EQ(read_bytes(folder.file("end.scr")), screen_file_of(screen));
    // No third file may remain beside the two. The extra parentheses keep the comma in the braced
    // list from splitting the macro's arguments.
    EXPECT_EQ(folder.names(), (std::vector<std::string>{"end.scr", "in.scr"}));
}

} // namespace
} // namespace tilvern
