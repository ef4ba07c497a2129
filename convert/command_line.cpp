/*
 * Turns the program's arguments into one settled outcome in two passes. ArgumentReader first walks
 * the arguments, looks each option up in option_table and lets the row's function check the value
 * and store it in GivenOptions, so rules about a single value are applied there. The settle
 * functions then check the rules between options, work out the formats and output names, and build
 * the requests. Either pass can end early with a UsageError, and the first one found is the one
 * reported. The input's bytes play no part: formats come from options and names alone.
 */
#include "convert/command_line.h"

#include "convert/named_character.h"
#include "document/code_page_437.h"
#include "formats/art_limits.h"
#include "formats/file_extension.h"
#include "formats/format_table.h"
#include "formats/thedraw_outline_styles.h"
#include "formats/utf8_characters.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace tilvern {
namespace {

// What the command line gave, before the choices are settled.
struct GivenOptions {
    // An optional left empty means the option was not given, which the settle functions must be
    // able to tell from a value equal to the default: --scale 1 is refused for a screen file
    // although 1 is what a PNG gets anyway.
    std::optional<FileFormat> from;
    std::optional<FileFormat> to;
    std::optional<int> from_column;
    std::optional<int> from_row;
    std::optional<int> width;
    std::optional<int> scale;
    bool nine_dot = false;
    bool aspect = false;
    bool blink = false;
    // Code page 437 bytes.
    std::optional<std::string> title;
    std::optional<std::string> author;
    std::optional<std::string> group;
    // These views point into the caller's arguments and own nothing, so the arguments must live
    // until the settle functions have copied the text into a request's strings.
    std::optional<std::string_view> font;
    std::optional<std::string_view> text;
    std::optional<std::string_view> font_name;
    std::optional<int> outline;
    std::optional<int> colour;
    std::optional<std::string_view> output_folder;
    bool help = false;
    bool version = false;
    std::vector<std::string_view> files;
};

// Built by appending, as "'" + text + "'" draws GCC 12's false -Wrestrict
// alarm in an optimised build.
std::string quoted(std::string_view text) {
    std::string quoted;
    quoted.reserve(text.size() + 2);
    quoted.append(1, '\'').append(text).append(1, '\'');
    return quoted;
}

// What an option does with its value (a switch is given none): nothing
// once taken, else what is wrong with the value.
using TakeOption = std::optional<std::string> (*)(std::string_view name, std::string_view value,
                                                  GivenOptions& given);

// The member pointer is a template argument, so each instance is a plain function with the
// TakeOption signature and the table can hold its address in a constant.
template <bool GivenOptions::*field>
std::optional<std::string> take_switch(std::string_view, std::string_view, GivenOptions& given) {
    given.*field = true;
    return std::nullopt;
}

template <std::optional<FileFormat> GivenOptions::*field>
std::optional<std::string> take_format(std::string_view, std::string_view value,
                                       GivenOptions& given) {
    // The field is overwritten before the check, so a bad name leaves it empty; the error returned
    // ends the reading, and the emptied field is never settled. With a good name, a repeated --to
    // simply replaces the earlier one.
    given.*field = format_named(value);
    if (!(given.*field)) {
        return "unknown format " + quoted(value) + " (screen, ansi, bin, xbin, png or utf8)";
    }
    return std::nullopt;
}

template <std::optional<int> GivenOptions::*field, int least, int most>
std::optional<std::string> take_number(std::string_view name, std::string_view value,
                                       GivenOptions& given) {
    int number = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), number);
    // from_chars takes no leading space or plus sign and stops at the first character that is no
    // digit, so the end must be compared too: "8x" reads as 8 with one character left over and is
    // refused. A number too big for an int comes back as an error, and "-1" parses but falls below
    // a least of 0.
    if (value.empty() || error != std::errc{} || end != value.data() + value.size() ||
        number < least || number > most) {
        return "option " + quoted(name) + " takes a whole number from " + std::to_string(least) +
               " to " + std::to_string(most) + ", not " + quoted(value);
    }
    given.*field = number;
    return std::nullopt;
}

template <std::optional<std::string_view> GivenOptions::*field>
std::optional<std::string> take_text(std::string_view name, std::string_view value,
                                     GivenOptions& given) {
    // Rejects the spelling with nothing after the equals sign, as in "--font=", and an empty
    // argument, so a text option that is set holds at least one character.
    if (value.empty()) {
        return "option " + quoted(name) + " needs a value";
    }
    given.*field = value;
    return std::nullopt;
}

// A SAUCE field: the text as code page 437 bytes, at most `most` of them.
template <std::optional<std::string> GivenOptions::*field, std::size_t most>
std::optional<std::string> take_detail(std::string_view name, std::string_view value,
                                       GivenOptions& given) {
    const std::u32string characters = characters_of_utf8(value);
    // The limit can be checked on characters because each one becomes exactly one byte below: an
    // "é" is two bytes of UTF-8 but counts once and is stored as one. An empty value passes and
    // still counts as given, so "--title=" is refused for PNG output like other titles.
    if (characters.size() > most) {
        return "option " + quoted(name) + " takes at most " + std::to_string(most) +
               " characters, not " + std::to_string(characters.size());
    }
    std::string bytes;
    for (const char32_t character : characters) {
        const std::optional<std::uint8_t> code = code_page_437_code(character);
        if (!code) {
            return "option " + quoted(name) + " holds " + named_character(character) +
                   ", which code page 437 lacks";
        }
        bytes.push_back(static_cast<char>(*code));
    }
    given.*field = std::move(bytes);
    return std::nullopt;
}

// A row ties an option's spellings to the function that takes its value; the reader knows options
// through rows alone, except help and version, whose fields it looks at itself.
struct OptionRow {
    std::string_view name;   // "--scale"
    std::string_view letter; // its short spelling ("-h"), or empty
    // Decides whether read_option may use up the following argument as the value, so a wrong flag
    // here would shift how the arguments after it are read.
    bool takes_value;
    TakeOption take;
};

// Every option the command line knows; a new one is a row here.
constexpr std::array<OptionRow, 21> option_table{{
    // clang-format off
    {"--from",          "",   true,  take_format<&GivenOptions::from>},
    {"--to",            "",   true,  take_format<&GivenOptions::to>},
    {"--from-column",   "",   true,  take_number<&GivenOptions::from_column, 0, max_art_width - 1>},
    {"--from-row",      "",   true,  take_number<&GivenOptions::from_row, 0, max_art_height - 1>},
    {"--width",         "",   true,  take_number<&GivenOptions::width, 1, max_art_width>},
    {"--scale",         "",   true,  take_number<&GivenOptions::scale, min_picture_scale, max_picture_scale>},
    {"--nine-dot",      "",   false, take_switch<&GivenOptions::nine_dot>},
    {"--aspect",        "",   false, take_switch<&GivenOptions::aspect>},
    {"--blink",         "",   false, take_switch<&GivenOptions::blink>},
    {"--title",         "",   true,  take_detail<&GivenOptions::title, sauce_title_length>},
    {"--author",        "",   true,  take_detail<&GivenOptions::author, sauce_author_length>},
    {"--group",         "",   true,  take_detail<&GivenOptions::group, sauce_group_length>},
    {"--font",          "",   true,  take_text<&GivenOptions::font>},
    {"--text",          "",   true,  take_text<&GivenOptions::text>},
    {"--font-name",     "",   true,  take_text<&GivenOptions::font_name>},
    {"--outline",       "",   true,  take_number<&GivenOptions::outline, 0, outline_style_count - 1>},
    {"--colour",        "",   true,  take_number<&GivenOptions::colour, 0, 255>},
    {"--output-folder", "",   true,  take_text<&GivenOptions::output_folder>},
    {"--help",          "-h", false, take_switch<&GivenOptions::help>},
    {"--version",       "-V", false, take_switch<&GivenOptions::version>},
    // clang-format on
}};

// Matches whole spellings only, so a shortened long option such as "--out" is unknown. The pointer
// goes into the constant table and stays valid for the whole run; null means no such option.
const OptionRow* option_named(std::string_view name) {
    const auto found = std::find_if(option_table.begin(), option_table.end(), [&](const auto& row) {
        return row.name == name || (!row.letter.empty() && row.letter == name);
    });
    return found == option_table.end() ? nullptr : &*found;
}

// Reads the arguments in order: the outcome, when one comes before the end.
class ArgumentReader {
  public:
    explicit ArgumentReader(std::span<const std::string_view> arguments) : arguments_(arguments) {}

    std::optional<CommandLine> read(GivenOptions& given) {
        bool options_ended = false;
        while (next_ < arguments_.size()) {
            const std::string_view argument = arguments_[next_++];
            // Only the first "--" is dropped. Behind it everything is a file, so "-- --help" names
            // a file called --help, and a second "--" is a file too.
            if (!options_ended && argument == "--") {
                options_ended = true;
            } else if (options_ended || argument == standard_stream_name ||
                       !argument.starts_with('-')) {
                // Reached also by "-" alone, which stands for a standard stream, and by an empty
                // argument, as neither is an option.
                given.files.push_back(argument);
            } else if (std::optional<std::string> why = read_option(argument, given)) {
                return UsageError{*std::move(why)};
            } else if (given.help) {
                // Looked at after each option that was taken, which is what makes the order
                // matter: "--help --bogus" gives the usage, "--bogus --help" the error.
                return HelpWanted{};
            } else if (given.version) {
                return VersionWanted{};
            }
        }
        return std::nullopt;
    }

  private:
    std::optional<std::string> read_option(std::string_view argument, GivenOptions& given) {
        // An equals sign splits only long options, at the first one: "--title=a=b" has the value
        // "a=b", while "-h=1" is looked up whole and is unknown. Without a sign, equals is npos,
        // and substr then gives the whole argument as the name.
        const std::size_t equals = argument.starts_with("--") ? argument.find('=') : argument.npos;
        const std::string_view name = argument.substr(0, equals);
        const OptionRow* option = option_named(name);
        if (option == nullptr) {
            return "unknown option " + quoted(name);
        }
        if (!option->takes_value) {
            if (equals != argument.npos) {
                return "option " + quoted(name) + " takes no value";
            }
            return option->take(name, {}, given);
        }
        if (equals != argument.npos) {
            return option->take(name, argument.substr(equals + 1), given);
        }
        if (next_ == arguments_.size()) {
            return "option " + quoted(name) + " needs a value";
        }
        // The value is taken whatever it looks like: in "--title --blink" the title is "--blink"
        // and the switch is not set.
        return option->take(name, arguments_[next_++], given);
    }

    std::span<const std::string_view> arguments_;
    // The next argument not yet used. It is shared between read and read_option, since an option's
    // value may be the argument after it, which read must then not take for a file or an option.
    std::size_t next_ = 0;
};

// The output's format by its name: a known extension's, or a screen file's
// for a name without one (a device's too, "/dev/null"); another extension
// is more likely a slip than a screen file.
std::variant<FileFormat, UsageError> output_format_by_name(std::string_view output) {
    // The direction matters, as one extension can mean two formats: .txt is utf8 when written and
    // ansi when read.
    if (const std::optional<FileFormat> format = format_of_name(output, FileDirection::writing)) {
        return *format;
    }
    const std::string extension = extension_of(output);
    if (extension.empty()) {
        return FileFormat::screen;
    }
    return UsageError{"unknown output extension " + quoted("." + extension) +
                      "; name the output's format with --to"};
}

// What is wrong with the output's options for its format, if anything;
// else they are put in the request.
std::optional<UsageError> settle_output(const GivenOptions& given, ConvertRequest& request) {
    // request.to must be set before the call, as both checks go by it; request_for and
    // settle_lettering each do so first.
    if ((given.scale || given.nine_dot || given.aspect || given.blink) &&
        request.to != FileFormat::png) {
        return UsageError{"--scale, --nine-dot, --aspect and --blink are for PNG output only"};
    }
    if ((given.title || given.author || given.group) && !is_art(request.to)) {
        return UsageError{
            "--title, --author and --group are for art output (ansi, bin, xbin) only"};
    }
    request.picture = {.scale = given.scale.value_or(1),
                       .nine_dot = given.nine_dot,
                       .aspect = given.aspect,
                       .blink = given.blink};
    request.details = {given.title.value_or(""), given.author.value_or(""),
                       given.group.value_or("")};
    return std::nullopt;
}

// The request for one input and output, whose formats are known, or what
// is wrong with the options for them.
std::variant<ConvertRequest, UsageError> request_for(const GivenOptions& given,
                                                     std::string_view input,
                                                     std::string_view output, FileFormat to) {
    ConvertRequest request;
    request.input = input;
    request.output = output;
    // Any name the table does not claim is a screen file's as input.
    request.from = given.from.value_or(
        format_of_name(input, FileDirection::reading).value_or(FileFormat::screen));
    request.from_named = given.from.has_value();
    request.to = to;
    if (!can_read(request.from)) {
        return UsageError{"the input cannot be " + std::string(format_name(request.from)) +
                          ", which is only written"};
    }
    // This and the next check go by the format that --from or the input's name gives, before any
    // byte is read: for logo.dat without --from that is screen, so --width is refused.
    if (given.width && request.from != FileFormat::binary_text) {
        return UsageError{"--width is for binary text input (bin) only"};
    }
    if ((given.from_column || given.from_row) && !is_art(request.from)) {
        return UsageError{"--from-column and --from-row are for art input (ansi, bin, xbin) only"};
    }
    if (std::optional<UsageError> error = settle_output(given, request)) {
        return *std::move(error);
    }
    request.from_cell = {given.from_column.value_or(0), given.from_row.value_or(0)};
    request.width = given.width;
    // True once one of the options is there, even with its default value: --from-column 0 leaves
    // from_cell at 0, 0, yet a PNG then gets the 80 x 23 window and not the whole art.
    request.window_named = given.from_column || given.from_row || given.width;
    return request;
}

// The output's format: named by --to, else by the output's name.
std::variant<FileFormat, UsageError> output_format(const GivenOptions& given,
                                                   std::string_view output) {
    // Must come before the lookup by name: "-" has no extension and would otherwise be taken for a
    // screen file.
    if (!given.to && output == standard_stream_name) {
        return UsageError{"standard output's format must be named by --to"};
    }
    return given.to ? *given.to : output_format_by_name(output);
}

// A variant of two types does not turn into the wider CommandLine by itself, so visit unpacks
// whichever is held and the lambda's return type wraps it again.
CommandLine as_command_line(std::variant<ConvertRequest, UsageError> request) {
    return std::visit([](auto settled) -> CommandLine { return settled; }, std::move(request));
}

CommandLine settle_one(const GivenOptions& given) {
    // The count is settled first, as files[0] and files[1] are read below; with three or more, the
    // message names the first one too many.
    if (given.files.size() < 2) {
        return UsageError{given.files.empty() ? "missing INPUT and OUTPUT" : "missing OUTPUT"};
    }
    if (given.files.size() > 2) {
        return UsageError{"one INPUT and one OUTPUT only, not also " + quoted(given.files[2])};
    }
    const std::string_view input = given.files[0];
    const std::string_view output = given.files[1];
    if (!given.from && input == standard_stream_name) {
        return UsageError{"standard input's format must be named by --from"};
    }
    std::variant<FileFormat, UsageError> to = output_format(given, output);
    if (auto* error = std::get_if<UsageError>(&to)) {
        return *std::move(error);
    }
    return as_command_line(request_for(given, input, output, std::get<FileFormat>(to)));
}

// --font and --text: the lettering written to the one OUTPUT.
CommandLine settle_lettering(const GivenOptions& given) {
    // The caller has seen at least one of the two, so if this holds exactly one is missing, and
    // the message asks for that one.
    if (!given.font || !given.text) {
        return UsageError{given.font ? "--font needs --text, the words to letter"
                                     : "--text needs --font, a font file or 'pc' for the "
                                       "built-in PC font"};
    }
    if (given.output_folder) {
        return UsageError{"--font and --text write one OUTPUT, not an --output-folder"};
    }
    if (given.from || given.from_column || given.from_row || given.width) {
        return UsageError{"--from, --from-column, --from-row and --width are for an INPUT, and "
                          "lettering has none"};
    }
    if (given.files.size() != 1) {
        return UsageError{given.files.empty() ? "missing OUTPUT"
                                              : "--font and --text take OUTPUT alone, not also " +
                                                    quoted(given.files[1])};
    }
    // The input stays empty and from keeps its default: source_art looks at the lettering first
    // and then reads neither.
    ConvertRequest request;
    request.output = given.files[0];
    std::variant<FileFormat, UsageError> to = output_format(given, request.output);
    if (auto* error = std::get_if<UsageError>(&to)) {
        return *std::move(error);
    }
    request.to = std::get<FileFormat>(to);
    if (std::optional<UsageError> error = settle_output(given, request)) {
        return *std::move(error);
    }
    LetteringStyle style;
    // The cast loses nothing, because take_number let through 0 to 255 only. Options not given
    // keep the values LetteringStyle starts with.
    style.attribute = static_cast<std::uint8_t>(given.colour.value_or(style.attribute));
    style.outline_style = given.outline.value_or(style.outline_style);
    request.lettering = LetteringSource{
        std::string(*given.font), std::string(*given.text),
        given.font_name ? std::optional<std::string>(*given.font_name) : std::nullopt, style};
    return request;
}

// DIR/NAME.EXT for each input.
CommandLine settle_folder(const GivenOptions& given, std::string_view folder) {
    if (!given.to) {
        return UsageError{"--output-folder needs the output's format named by --to"};
    }
    if (given.files.empty()) {
        return UsageError{"missing INPUT"};
    }
    const std::string extension(extension_written(*given.to));
    // A slash is added only where the folder has none at its end, so "out" and "out/" with
    // logo.ans and --to png both give out/logo.png.
    const std::string place = std::string(folder) + (folder.ends_with('/') ? "" : "/");
    FolderRequest request{std::string(folder), {}};
    for (const std::string_view input : given.files) {
        if (input == standard_stream_name) {
            return UsageError{"standard input has no name to write in --output-folder"};
        }
        const std::string output =
            place + std::string(name_without_extension(input)) + "." + extension;
        std::variant<ConvertRequest, UsageError> one = request_for(given, input, output, *given.to);
        // One input with a bad combination ends the lot: the conversions gathered so far are
        // dropped and none is run.
        if (auto* error = std::get_if<UsageError>(&one)) {
            return *std::move(error);
        }
        request.conversions.push_back(std::get<ConvertRequest>(std::move(one)));
    }
    return request;
}

} // namespace

CommandLine read_command_line(std::span<const std::string_view> arguments) {
    GivenOptions given;
    if (std::optional<CommandLine> outcome = ArgumentReader(arguments).read(given)) {
        return *std::move(outcome);
    }
    // The order of the tests counts. Either of --font and --text chooses lettering, so --text
    // alone gets the message about its missing partner; behind this point the lettering-only
    // options can only be strays.
    if (given.font || given.text) {
        return settle_lettering(given);
    }
    if (given.font_name || given.outline || given.colour) {
        return UsageError{"--font-name, --outline and --colour are for lettering (--font and "
                          "--text) only"};
    }
    return given.output_folder ? settle_folder(given, *given.output_folder) : settle_one(given);
}

// The ranges, defaults and sizes in this text are written out by hand, while the checks use
// constants and option_table, so a change to a limit or a row has to be made here as well. The
// screen file's 3680 bytes, for one, are 80 x 23 cells of two bytes.
std::string_view usage_text() {
    return R"(Usage: tilvern-convert [OPTIONS] INPUT OUTPUT
  or:  tilvern-convert [OPTIONS] --to FORMAT --output-folder DIR INPUT...
  or:  tilvern-convert [OPTIONS] --font FONT --text TEXT OUTPUT
Converts a screen of the game, or art, from one format to another: the input
becomes the game's 80 x 23 screen, which is written in the output's format,
except that art becomes a PNG whole, every row at its width. With
--output-folder, each INPUT is written to DIR/NAME.EXT, NAME its name without
its extension and EXT the format's. With --font and --text, the text in big
letters is written alone, as wide and as tall as it is, in any format.

Formats:
  screen   the game's screen file: 3680 bytes, a character and a colour a cell
  ansi     ANSI art
  bin      binary text
  xbin     XBin
  png      a PNG picture of PC text mode, 640 x 368 for a screen (output only)
  utf8     UTF-8 text in colour, for a terminal (output only)
The format follows the file's name: .scr is screen; .ans, .asc, .diz and .nfo
are ansi; .txt is ansi as input and utf8 as output; .bin is bin, .xb is xbin
and .png is png. Any other INPUT is a screen file, and so is an OUTPUT without
an extension; another extension must be named by --to. An XBin input is known
by its signature under any name. INPUT or OUTPUT "-" is standard input or
output, whose format must then be named.

Art larger than the screen is cut to its 80 x 23 cells for any output but a
PNG, which a line on standard error says; --from-column, --from-row and
--width take the screen's window for a PNG too.

Options:
  --from FORMAT         read INPUT as FORMAT
  --to FORMAT           write OUTPUT as FORMAT
  --from-column N       the art's column that goes to the screen's first (0)
  --from-row N          the art's row that goes to the screen's first (0)
  --width N             cells per row of binary text (its SAUCE width, else 80)
  --scale N             PNG: each pixel as N x N, 1 to 8 (1)
  --nine-dot            PNG: 9-pixel cells, as VGA text mode shows them (720 x 368)
  --aspect              PNG: each line taller, as on a 4:3 screen (640 x 442)
  --blink               PNG: the colour's top bit blinks, not a bright background
  --title TEXT          art: the SAUCE record's title, at most 35 characters
  --author TEXT         art: its author, at most 20 characters
  --group TEXT          art: its group, at most 20 characters
  --font FONT           letter --text in a FIGlet or TheDraw font file, or in
                        "pc", the built-in font of the PC's own glyphs
  --text TEXT           the words to letter, in UTF-8
  --font-name NAME      the font of a TheDraw bundle (its first)
  --outline N           the style of a TheDraw outline font, 0 to 18 (0)
  --colour N            the colour of the letters, 0 to 255, as a screen's
                        colour byte, for a font without its own (15)
  --output-folder DIR   write each INPUT into DIR, all at once
  -h, --help            show this and exit
  -V, --version         show the version and exit
)";
}

} // namespace tilvern
