// Reading the command line: the files and formats it names, the outputs of
// a folder request, the options in both spellings, and every usage error.

#include "convert/command_line.h"

#include <gtest/gtest.h>
#include <string>
#include <string_view>
#include <vector>

namespace tilvern {
namespace {

using Arguments = std::vector<std::string_view>;

CommandLine read(const Arguments& arguments) { return read_command_line(arguments); }

std::string shown(const Arguments& arguments) {
    std::string text;
    for (const std::string_view argument : arguments) {
        text += " " + std::string(argument);
    }
    return text;
}

// The request the arguments make; a failure when they make none.
ConvertRequest request_of(const Arguments& arguments) {
    const CommandLine line = read(arguments);
    if (const auto* error = std::get_if<UsageError>(&line)) {
        ADD_FAILURE() << shown(arguments) << ": " << error->why;
    }
    EXPECT_TRUE(std::holds_alternative<ConvertRequest>(line)) << shown(arguments);
    return std::holds_alternative<ConvertRequest>(line) ? std::get<ConvertRequest>(line)
                                                        : ConvertRequest{};
}

struct FormatCase {
    Arguments arguments;
    FileFormat from;
    bool from_named;
    FileFormat to;
};

class FormatsChosen : public testing::TestWithParam<FormatCase> {};

TEST_P(FormatsChosen, ByNameOrNamedOutright) {
    const FormatCase& wanted = GetParam();
    const ConvertRequest request = request_of(wanted.arguments);
    EXPECT_EQ(request.from, wanted.from) << shown(wanted.arguments);
    EXPECT_EQ(request.from_named, wanted.from_named) << shown(wanted.arguments);
    EXPECT_EQ(request.to, wanted.to) << shown(wanted.arguments);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FormatsChosen,
    testing::Values(
        FormatCase{{"end.scr", "end.png"}, FileFormat::screen, false, FileFormat::png},
        FormatCase{{"end.ans", "end.txt"}, FileFormat::ansi, false, FileFormat::utf8},
        FormatCase{{"end.txt", "end.xb"}, FileFormat::ansi, false, FileFormat::xbin},
        FormatCase{{"end.bin", "end.nfo"}, FileFormat::binary_text, false, FileFormat::ansi},
        // .scr and a name without an extension are screen files as output;
        // as input, so is any name the table does not claim.
        FormatCase{{"end.ans", "END.SCR"}, FileFormat::ansi, false, FileFormat::screen},
        FormatCase{{"end.xb", "end"}, FileFormat::xbin, false, FileFormat::screen},
        FormatCase{{"end.ans", "/dev/null"}, FileFormat::ansi, false, FileFormat::screen},
        FormatCase{{"end.jpg", "end.bin"}, FileFormat::screen, false, FileFormat::binary_text},
        FormatCase{
            {"end.dat", "end.pgn", "--to", "png"}, FileFormat::screen, false, FileFormat::png},
        // A named format wins over the name, in either spelling and place.
        FormatCase{{"--from", "bin", "end.ans", "end.png"},
                   FileFormat::binary_text,
                   true,
                   FileFormat::png},
        FormatCase{{"end.ans", "--to=ansi", "end.png"}, FileFormat::ansi, false, FileFormat::ansi},
        FormatCase{{"end.png", "end.scr", "--from=xbin", "--to", "utf8"},
                   FileFormat::xbin,
                   true,
                   FileFormat::utf8},
        FormatCase{{"--from", "screen", "--to", "screen", "-", "-"},
                   FileFormat::screen,
                   true,
                   FileFormat::screen},
        FormatCase{
            {"--from=ansi", "-", "out.bin"}, FileFormat::ansi, true, FileFormat::binary_text},
        FormatCase{{"in.xb", "--to=png", "-"}, FileFormat::xbin, false, FileFormat::png},
        // After "--" a name that starts with a dash is a file's.
        FormatCase{{"--", "-end.ans", "--to"}, FileFormat::ansi, false, FileFormat::screen}),
    [](const auto& info) { return "case_" + std::to_string(info.index); });

TEST(CommandLine, TakesTheFilesAsGiven) {
    const ConvertRequest request = request_of({"in.ans", "out/end.scr"});
    EXPECT_EQ(request.input, "in.ans");
    EXPECT_EQ(request.output, "out/end.scr");
    EXPECT_FALSE(request.reads_standard_input());
    EXPECT_FALSE(request.writes_standard_output());
    const ConvertRequest streams = request_of({"--from=ansi", "--to=png", "-", "-"});
    EXPECT_TRUE(streams.reads_standard_input());
    EXPECT_TRUE(streams.writes_standard_output());
}

TEST(CommandLine, DefaultsPlaceTheArtsCornerAndDrawAtScaleOne) {
    const ConvertRequest request = request_of({"in.bin", "out.png"});
    EXPECT_EQ(request.from_cell.column, 0);
    EXPECT_EQ(request.from_cell.row, 0);
    EXPECT_EQ(request.width, std::nullopt);
    EXPECT_EQ(request.picture.scale, 1);
    EXPECT_FALSE(request.picture.nine_dot);
}

TEST(CommandLine, ReadsEveryNumberAndTheNineDotSwitch) {
    const ConvertRequest art = request_of(
        {"--from-column", "12", "--from-row=300", "--width", "1024", "in.bin", "out.scr"});
    EXPECT_EQ(art.from_cell.column, 12);
    EXPECT_EQ(art.from_cell.row, 300);
    EXPECT_EQ(art.width, 1024);
    const ConvertRequest picture = request_of({"in.scr", "out.png", "--scale=8", "--nine-dot"});
    EXPECT_EQ(picture.picture.scale, 8);
    EXPECT_TRUE(picture.picture.nine_dot);
    EXPECT_EQ(picture.picture.width(), 8 * 720);
    // The last of a repeated option counts.
    EXPECT_EQ(request_of({"--scale", "2", "--scale", "3", "a", "b.png"}).picture.scale, 3);
}

TEST(CommandLine, HelpAndVersionAnswerAtOnce) {
    EXPECT_TRUE(std::holds_alternative<HelpWanted>(read({"--help"})));
    EXPECT_TRUE(std::holds_alternative<HelpWanted>(read({"-h"})));
    EXPECT_TRUE(std::holds_alternative<VersionWanted>(read({"in.scr", "-V", "out.jpg"})));
    EXPECT_TRUE(std::holds_alternative<HelpWanted>(read({"in.scr", "--help", "--bogus"})));
    EXPECT_TRUE(std::holds_alternative<VersionWanted>(read({"--version"})));
    EXPECT_TRUE(std::holds_alternative<VersionWanted>(read({"--version", "--help"})));
    // A usage error before them comes first.
    EXPECT_TRUE(std::holds_alternative<UsageError>(read({"--bogus", "--help"})));
}

struct UsageCase {
    Arguments arguments;
    std::string_view why;
};

class UsageErrors : public testing::TestWithParam<UsageCase> {};

TEST_P(UsageErrors, SayWhatIsWrong) {
    const UsageCase& wanted = GetParam();
    const CommandLine line = read(wanted.arguments);
    ASSERT_TRUE(std::holds_alternative<UsageError>(line)) << shown(wanted.arguments);
    EXPECT_EQ(std::get<UsageError>(line).why, wanted.why) << shown(wanted.arguments);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UsageErrors,
    testing::Values(
        UsageCase{{}, "missing INPUT and OUTPUT"}, UsageCase{{"in.scr"}, "missing OUTPUT"},
        UsageCase{{"a", "b", "c"}, "one INPUT and one OUTPUT only, not also 'c'"},
        UsageCase{{"a.scr", "out.jpg"},
                  "unknown output extension '.jpg'; name the output's format with --to"},
        UsageCase{{"a.scr", "OUT.PGN"},
                  "unknown output extension '.pgn'; name the output's format with --to"},
        UsageCase{{"a.ans", "end.ans.bak"},
                  "unknown output extension '.bak'; name the output's format with --to"},
        UsageCase{{"-v", "a", "b"}, "unknown option '-v'"},
        UsageCase{{"-h=1", "a", "b"}, "unknown option '-h=1'"},
        UsageCase{{"--help=me"}, "option '--help' takes no value"},
        UsageCase{{"--output-folder", "out", "a.scr"},
                  "--output-folder needs the output's format named by --to"},
        UsageCase{{"--output-folder=out", "--to=png"}, "missing INPUT"},
        UsageCase{{"--output-folder="}, "option '--output-folder' needs a value"},
        UsageCase{{"--to=png", "--output-folder", "out", "a.scr", "-"},
                  "standard input has no name to write in --output-folder"},
        UsageCase{{"--to=ansi", "--output-folder", "out", "a.scr", "b.png"},
                  "the input cannot be png, which is only written"},
        UsageCase{{"--to=ansi", "--output-folder", "out", "--scale=2", "a.scr"},
                  "--scale and --nine-dot are for PNG output only"},
        UsageCase{{"--bogus", "a", "b"}, "unknown option '--bogus'"},
        UsageCase{{"a", "b", "-x"}, "unknown option '-x'"},
        UsageCase{{"a", "b", "--from"}, "option '--from' needs a value"},
        UsageCase{{"a", "b.png", "--scale"}, "option '--scale' needs a value"},
        UsageCase{{"--from=ans", "a", "b"},
                  "unknown format 'ans' (screen, ansi, bin, xbin, png or utf8)"},
        UsageCase{{"--to", "", "a", "b"},
                  "unknown format '' (screen, ansi, bin, xbin, png or utf8)"},
        UsageCase{{"--scale=9", "a", "b.png"},
                  "option '--scale' takes a whole number from 1 to 8, not '9'"},
        UsageCase{{"--scale=0", "a", "b.png"},
                  "option '--scale' takes a whole number from 1 to 8, not '0'"},
        UsageCase{{"--width", "2x", "a.bin", "b"},
                  "option '--width' takes a whole number from 1 to 1024, not '2x'"},
        UsageCase{{"--from-column", "-1", "a.ans", "b"},
                  "option '--from-column' takes a whole number from 0 to 1023, not '-1'"},
        UsageCase{{"--from-row", "99999999999", "a.ans", "b"},
                  "option '--from-row' takes a whole number from 0 to 8191, not '99999999999'"},
        UsageCase{{"--nine-dot=yes", "a", "b.png"}, "option '--nine-dot' takes no value"},
        UsageCase{{"-", "b.png"}, "standard input's format must be named by --from"},
        UsageCase{{"a.scr", "-"}, "standard output's format must be named by --to"},
        UsageCase{{"--to=png", "-", "-"}, "standard input's format must be named by --from"},
        UsageCase{{"a.png", "b.scr"}, "the input cannot be png, which is only written"},
        UsageCase{{"a.png", "b.jpg"},
                  "unknown output extension '.jpg'; name the output's format with --to"},
        UsageCase{{"--from=utf8", "a", "b"}, "the input cannot be utf8, which is only written"},
        UsageCase{{"--width=100", "a.ans", "b"}, "--width is for binary text input (bin) only"},
        UsageCase{{"--from-row=1", "a.scr", "b"},
                  "--from-column and --from-row are for art input (ansi, bin, xbin) only"},
        UsageCase{{"--scale=2", "a", "b.ans"}, "--scale and --nine-dot are for PNG output only"},
        UsageCase{{"--nine-dot", "a", "-", "--to=utf8"},
                  "--scale and --nine-dot are for PNG output only"}),
    [](const auto& info) { return "case_" + std::to_string(info.index); });

// A folder request: each input to DIR/NAME.EXT, read by its own name unless
// --from names the format for all.
TEST(CommandLine, NamesEachOutputInTheFolder) {
    const CommandLine line = read({"--to", "png", "--output-folder", "out/", "--scale=2",
                                   "screens/end.scr", "art/LOGO.ANS", "plain", ".hidden.bin"});
    ASSERT_TRUE(std::holds_alternative<FolderRequest>(line));
    const FolderRequest& request = std::get<FolderRequest>(line);
    EXPECT_EQ(request.folder, "out/");
    struct Wanted {
        std::string_view input;
        std::string_view output;
        FileFormat from;
    };
    const std::vector<Wanted> wanted{{"screens/end.scr", "out/end.png", FileFormat::screen},
                                     {"art/LOGO.ANS", "out/LOGO.png", FileFormat::ansi},
                                     {"plain", "out/plain.png", FileFormat::screen},
                                     {".hidden.bin", "out/.hidden.png", FileFormat::binary_text}};
    ASSERT_EQ(request.conversions.size(), wanted.size());
    for (std::size_t i = 0; i < wanted.size(); ++i) {
        const ConvertRequest& conversion = request.conversions[i];
        EXPECT_EQ(conversion.input, wanted[i].input);
        EXPECT_EQ(conversion.output, wanted[i].output);
        EXPECT_EQ(conversion.from, wanted[i].from) << conversion.input;
        EXPECT_EQ(conversion.to, FileFormat::png);
        EXPECT_EQ(conversion.picture.scale, 2);
    }
    const CommandLine named = read({"--from=bin", "--to=screen", "--output-folder=o", "a.ans"});
    ASSERT_TRUE(std::holds_alternative<FolderRequest>(named));
    const ConvertRequest& conversion = std::get<FolderRequest>(named).conversions.at(0);
    EXPECT_EQ(conversion.output, "o/a.scr");
    EXPECT_EQ(conversion.from, FileFormat::binary_text);
    EXPECT_TRUE(conversion.from_named);
}

TEST(CommandLine, UsageNamesEveryOptionAndFormat) {
    const std::string_view usage = usage_text();
    EXPECT_TRUE(usage.starts_with("Usage: tilvern-convert [OPTIONS] INPUT OUTPUT\n"));
    for (const std::string_view told :
         {"--from FORMAT", "--to FORMAT", "--from-column", "--from-row", "--width", "--scale",
          "--nine-dot", "--output-folder DIR", "-h, --help", "-V, --version", "screen", "ansi",
          "bin", "xbin", "png", "utf8"}) {
        EXPECT_NE(usage.find(told), std::string_view::npos) << told;
    }
}

} // namespace
} // namespace tilvern
