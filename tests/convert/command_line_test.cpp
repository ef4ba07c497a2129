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

// The arguments are views, so the text they point at must outlive the call; the tests pass
// literals or strings of their own that do.
CommandLine read(const Arguments& arguments) { return read_command_line(arguments); }

// The arguments as one line for failure messages, each after a space, so that a failing case can
// be recognised by its command line.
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
    // A usage error is reported with its own text first, as the check below would say only that no
    // request came back.
    if (const auto* error = std::get_if<UsageError>(&line)) {
        ADD_FAILURE() << shown(arguments) << ": " << error->why;
    }
    EXPECT_TRUE(std::holds_alternative<ConvertRequest>(line)) << shown(arguments);
    // After a failure the caller gets a default request. std::get on another alternative would
    // throw and end the test before its remaining checks could report.
    return std::holds_alternative<ConvertRequest>(line) ? std::get<ConvertRequest>(line)
                                                        : ConvertRequest{};
}

// from_named tells a format given by --from apart from one worked out from the input's name, even
// when both give the same format.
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

// The same extension can mean different formats on each side: ".txt" is ANSI art as input but utf8
// as output. "end.pgn" is accepted as output only because --to names the format; UsageErrors has
// the same extension refused without it. In the last case "--to" follows "--", so it is the
// output's name and, having no extension, a screen file. The cases are named by index because a
// GoogleTest name may hold only letters, digits and underscores, which paths and options do not
// keep to.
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
    // A dash has no extension to go by, so both formats must be named; UsageErrors holds the same
    // request with one or the other left out.
    const ConvertRequest streams = request_of({"--from=ansi", "--to=png", "-", "-"});
    EXPECT_TRUE(streams.reads_standard_input());
    EXPECT_TRUE(streams.writes_standard_output());
}

TEST(CommandLine, DefaultsPlaceTheArtsCornerAndDrawAtScaleOne) {
    const ConvertRequest request = request_of({"in.bin", "out.png"});
    EXPECT_EQ(request.from_cell.column, 0);
    EXPECT_EQ(request.from_cell.row, 0);
    // The width stays unset instead of taking a number, so whoever uses the request can tell that
    // none was asked for.
    EXPECT_EQ(request.width, std::nullopt);
    EXPECT_EQ(request.picture.scale, 1);
    EXPECT_FALSE(request.picture.nine_dot);
}

TEST(CommandLine, ReadsEveryNumberAndTheNineDotSwitch) {
    // Values are given both as the next argument and after an equals sign, with the options before
    // the files here and after them in the second request. Two requests are needed because --scale
    // and --nine-dot are refused for an output that is no PNG.
    const ConvertRequest art = request_of(
        {"--from-column", "12", "--from-row=300", "--width", "1024", "in.bin", "out.scr"});
    EXPECT_EQ(art.from_cell.column, 12);
    EXPECT_EQ(art.from_cell.row, 300);
    EXPECT_EQ(art.width, 1024);
    const ConvertRequest picture = request_of({"in.scr", "out.png", "--scale=8", "--nine-dot"});
    EXPECT_EQ(picture.picture.scale, 8);
    EXPECT_TRUE(picture.picture.nine_dot);
    // Nine dots for each of 80 columns make 720 pixels, and scale 8 makes that 5760.
    EXPECT_EQ(picture.picture.width(), 8 * 720);
    // The last of a repeated option counts.
    EXPECT_EQ(request_of({"--scale", "2", "--scale", "3", "a", "b.png"}).picture.scale, 3);
}

TEST(CommandLine, ReadsTheAspectTheBlinkAndTheWindowNamed) {
    const ConvertRequest picture = request_of({"--aspect", "--blink", "in.ans", "out.png"});
    EXPECT_TRUE(picture.picture.aspect);
    EXPECT_TRUE(picture.picture.blink);
    EXPECT_FALSE(picture.window_named);
    EXPECT_EQ(picture.picture.height(), 442);
    // Each of the three options is enough alone to mark the window as named. "--from-row=0" asks
    // for the default row and still counts, so the flag records that an option was given and not
    // that its value differs.
    for (const Arguments& window : {Arguments{"--from-row=0", "in.ans", "out.png"},
                                    Arguments{"--from-column", "3", "in.ans", "out.png"},
                                    Arguments{"--width=80", "in.bin", "out.png"}}) {
        EXPECT_TRUE(request_of(window).window_named) << shown(window);
    }
}

TEST(CommandLine, TakesTheArtsDetailsAsCodePage437) {
    // The arguments arrive as UTF-8 and are kept as one code page 437 byte for each character: "ë"
    // is two bytes on the command line and the single byte 0x89 in the request.
    const ConvertRequest request = request_of(
        {"--title", "The End", "--author=Zoë", "--group", "Æ¥ ░▒▓", "in.scr", "out.ans"});
    EXPECT_EQ(request.details.title, "The End");
    EXPECT_EQ(request.details.author, "Zo\x89");
    EXPECT_EQ(request.details.group, "\x92\x9D \xB0\xB1\xB2");
    // 35 characters is the longest title accepted; UsageErrors has the one of 36 refused.
    const std::string longest(35, 'x');
    EXPECT_EQ(request_of({"--title", longest, "in.scr", "out.xb"}).details.title, longest);
    EXPECT_EQ(request_of({"in.scr", "out.bin"}).details, ArtDetails{});
}

TEST(CommandLine, ReadsTheLetteringAndItsOneOutput) {
    // Lettering makes its own art, so the only file named is the output and the input stays empty.
    // The output's extension still chooses the format when --to is not given.
    const ConvertRequest request =
        request_of({"--font", "fonts/bundle.tdf", "--text=THE END", "--font-name", "Blocky",
                    "--outline=18", "--colour", "30", "end.ans"});
    // This has to stop the test on failure, as the lines after it dereference the lettering.
    ASSERT_TRUE(request.lettering.has_value());
    EXPECT_EQ(request.lettering->font, "fonts/bundle.tdf");
    EXPECT_EQ(request.lettering->text, "THE END");
    EXPECT_EQ(request.lettering->font_name, "Blocky");
    EXPECT_EQ(request.lettering->style.outline_style, 18);
    EXPECT_EQ(request.lettering->style.attribute, 30);
    EXPECT_FALSE(request.lettering->uses_built_in_font());
    EXPECT_EQ(request.output, "end.ans");
    EXPECT_EQ(request.to, FileFormat::ansi);
    EXPECT_TRUE(request.input.empty());

    // The word "pc" chooses the built-in font. The defaults checked below are attribute 15,
    // outline style 0 and no font name. --to is needed here because the output is a dash.
    const ConvertRequest pc = request_of({"--font=pc", "--text", "Hi", "--to", "utf8", "-"});
    ASSERT_TRUE(pc.lettering.has_value());
    EXPECT_TRUE(pc.lettering->uses_built_in_font());
    EXPECT_EQ(pc.lettering->font_name, std::nullopt);
    EXPECT_EQ(pc.lettering->style.attribute, 15);
    EXPECT_EQ(pc.lettering->style.outline_style, 0);
    EXPECT_TRUE(pc.writes_standard_output());
    // Only the bare word means the built-in font, so a font file that is itself called "pc" can be
    // reached through a path such as "./pc".
    EXPECT_FALSE(
        request_of({"--font=./pc", "--text", "Hi", "o.png"}).lettering->uses_built_in_font());
}

TEST(CommandLine, HelpAndVersionAnswerAtOnce) {
    EXPECT_TRUE(std::holds_alternative<HelpWanted>(read({"--help"})));
    EXPECT_TRUE(std::holds_alternative<HelpWanted>(read({"-h"})));
    // The answer is given as soon as the option is met: "out.jpg", whose extension would be
    // refused, is never judged, and neither is "--bogus" in the next check.
    EXPECT_TRUE(std::holds_alternative<VersionWanted>(read({"in.scr", "-V", "out.jpg"})));
    EXPECT_TRUE(std::holds_alternative<HelpWanted>(read({"in.scr", "--help", "--bogus"})));
    EXPECT_TRUE(std::holds_alternative<VersionWanted>(read({"--version"})));
    // Of the two, the one that comes first on the command line is answered.
    EXPECT_TRUE(std::holds_alternative<VersionWanted>(read({"--version", "--help"})));
    // A usage error before them comes first.
    EXPECT_TRUE(std::holds_alternative<UsageError>(read({"--bogus", "--help"})));
}

// The whole message is compared, so a change to its wording, quotes or number ranges must be made
// here too.
struct UsageCase {
    Arguments arguments;
    std::string_view why;
};

class UsageErrors : public testing::TestWithParam<UsageCase> {};

TEST_P(UsageErrors, SayWhatIsWrong) {
    const UsageCase& wanted = GetParam();
    const CommandLine line = read(wanted.arguments);
    // This must stop the test on failure: std::get on any other alternative would throw and hide
    // which command line went wrong.
    ASSERT_TRUE(std::holds_alternative<UsageError>(line)) << shown(wanted.arguments);
    EXPECT_EQ(std::get<UsageError>(line).why, wanted.why) << shown(wanted.arguments);
}

// Some cases also fix which error is told when several apply: for "a.png" and "b.jpg" it is the
// output's extension, and for two dashes with --to it is the input's format. An extension is
// quoted in lower case however it was typed. Detail lengths count characters, not bytes, so 21
// two-byte letters are reported as 21. A byte that is not valid UTF-8 is named as U+FFFD. Numbers
// are refused just past each end, as with scales 0 and 9, and when too large for an int, as with
// 99999999999.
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
                  "--scale, --nine-dot, --aspect and --blink are for PNG output only"},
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
        UsageCase{{"--scale=2", "a", "b.ans"},
                  "--scale, --nine-dot, --aspect and --blink are for PNG output only"},
        UsageCase{{"--nine-dot", "a", "-", "--to=utf8"},
                  "--scale, --nine-dot, --aspect and --blink are for PNG output only"},
        UsageCase{{"--aspect", "a", "b.scr"},
                  "--scale, --nine-dot, --aspect and --blink are for PNG output only"},
        UsageCase{{"--blink", "a.ans", "b.ans"},
                  "--scale, --nine-dot, --aspect and --blink are for PNG output only"},
        UsageCase{{"--aspect=1", "a", "b.png"}, "option '--aspect' takes no value"},
        UsageCase{{"--title", "x", "a", "b.png"},
                  "--title, --author and --group are for art output (ansi, bin, xbin) only"},
        UsageCase{{"--group=x", "a.ans", "b.scr"},
                  "--title, --author and --group are for art output (ansi, bin, xbin) only"},
        UsageCase{{"--title", "123456789012345678901234567890123456", "a", "b.ans"},
                  "option '--title' takes at most 35 characters, not 36"},
        UsageCase{{"--author", "ééééééééééééééééééééé", "a", "b.ans"},
                  "option '--author' takes at most 20 characters, not 21"},
        UsageCase{{"--group", "€uro", "a", "b.ans"},
                  "option '--group' holds '€' (U+20AC), which code page 437 lacks"},
        UsageCase{{"--title", "a\tb", "a", "b.ans"},
                  "option '--title' holds '' (U+0009), which code page 437 lacks"},
        UsageCase{{"--title", "\xFF", "a", "b.ans"},
                  "option '--title' holds '\xEF\xBF\xBD' (U+FFFD), which code page 437 lacks"},
        UsageCase{{"--font", "pc", "out.ans"}, "--font needs --text, the words to letter"},
        UsageCase{{"--text", "Hi", "out.ans"},
                  "--text needs --font, a font file or 'pc' for the built-in PC font"},
        UsageCase{{"--font=pc", "--text="}, "option '--text' needs a value"},
        UsageCase{{"--font=pc", "--text=Hi"}, "missing OUTPUT"},
        UsageCase{{"--font=pc", "--text=Hi", "in.scr", "out.ans"},
                  "--font and --text take OUTPUT alone, not also 'out.ans'"},
        UsageCase{{"--font=pc", "--text=Hi", "--from-row=2", "out.ans"},
                  "--from, --from-column, --from-row and --width are for an INPUT, and lettering "
                  "has none"},
        UsageCase{{"--font=pc", "--text=Hi", "--to=png", "--output-folder=o"},
                  "--font and --text write one OUTPUT, not an --output-folder"},
        UsageCase{{"--font=pc", "--text=Hi", "-"},
                  "standard output's format must be named by --to"},
        UsageCase{{"--font=pc", "--text=Hi", "out.jpg"},
                  "unknown output extension '.jpg'; name the output's format with --to"},
        UsageCase{{"--font=pc", "--text=Hi", "--scale=2", "out.ans"},
                  "--scale, --nine-dot, --aspect and --blink are for PNG output only"},
        UsageCase{{"--font=pc", "--text=Hi", "--outline=19", "out.ans"},
                  "option '--outline' takes a whole number from 0 to 18, not '19'"},
        UsageCase{{"--font=pc", "--text=Hi", "--colour=256", "out.ans"},
                  "option '--colour' takes a whole number from 0 to 255, not '256'"},
        UsageCase{{"--outline=1", "a", "b.ans"},
                  "--font-name, --outline and --colour are for lettering (--font and --text) only"},
        UsageCase{
            {"--colour=1", "a", "b.ans"},
            "--font-name, --outline and --colour are for lettering (--font and --text) only"}),
    [](const auto& info) { return "case_" + std::to_string(info.index); });

// A folder request: each input to DIR/NAME.EXT, read by its own name unless
// --from names the format for all.
TEST(CommandLine, NamesEachOutputInTheFolder) {
    // The folder is given with a slash at its end and two inputs lie in folders of their own, so
    // the outputs below show that no slash is doubled and that the inputs' folders are dropped.
    const CommandLine line = read({"--to", "png", "--output-folder", "out/", "--scale=2",
                                   "screens/end.scr", "art/LOGO.ANS", "plain", ".hidden.bin"});
    ASSERT_TRUE(std::holds_alternative<FolderRequest>(line));
    const FolderRequest& request = std::get<FolderRequest>(line);
    EXPECT_EQ(request.folder, "out/");
    // What one input must turn into. The target format and the scale are the same for all of them
    // and are checked in the loop.
    struct Wanted {
        std::string_view input;
        std::string_view output;
        FileFormat from;
    };
    // Only the last extension is replaced and the rest keeps its case, so "LOGO.ANS" becomes
    // "LOGO.png". In ".hidden.bin" the first dot belongs to the name and stays. Each input's
    // format comes from its own name, so one request can mix screens, ANSI art and binary text.
    const std::vector<Wanted> wanted{{"screens/end.scr", "out/end.png", FileFormat::screen},
                                     {"art/LOGO.ANS", "out/LOGO.png", FileFormat::ansi},
                                     {"plain", "out/plain.png", FileFormat::screen},
                                     {".hidden.bin", "out/.hidden.png", FileFormat::binary_text}};
    // The loop indexes both lists by the same number, so unequal sizes must stop the test before
    // it reads past the end of one.
    ASSERT_EQ(request.conversions.size(), wanted.size());
    for (std::size_t i = 0; i < wanted.size(); ++i) {
        const ConvertRequest& conversion = request.conversions[i];
        EXPECT_EQ(conversion.input, wanted[i].input);
        EXPECT_EQ(conversion.output, wanted[i].output);
        EXPECT_EQ(conversion.from, wanted[i].from) << conversion.input;
        EXPECT_EQ(conversion.to, FileFormat::png);
        // A picture option is given once and must reach each conversion, not just the first.
        EXPECT_EQ(conversion.picture.scale, 2);
    }
    // Here --from overrides the ".ans" of the input's name, and the output takes "scr", the
    // extension of the screen format, though the format is called "screen" on the command line.
    const CommandLine named = read({"--from=bin", "--to=screen", "--output-folder=o", "a.ans"});
    ASSERT_TRUE(std::holds_alternative<FolderRequest>(named));
    // at() throws on an empty list, where an index would be undefined behaviour.
    const ConvertRequest& conversion = std::get<FolderRequest>(named).conversions.at(0);
    EXPECT_EQ(conversion.output, "o/a.scr");
    EXPECT_EQ(conversion.from, FileFormat::binary_text);
    EXPECT_TRUE(conversion.from_named);
}

TEST(CommandLine, UsageNamesEveryOptionAndFormat) {
    const std::string_view usage = usage_text();
    // The first line is fixed to the letter, line break included. The options and formats below
    // need only occur somewhere in the text, so its layout and explanations can change without
    // touching this test.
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
