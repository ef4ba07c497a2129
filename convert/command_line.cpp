#include "convert/command_line.h"

#include "formats/art_limits.h"
#include "formats/file_extension.h"
#include "formats/format_table.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace tilvern {
namespace {

// What the command line gave, before the choices are settled.
struct GivenOptions {
    std::optional<FileFormat> from;
    std::optional<FileFormat> to;
    std::optional<int> from_column;
    std::optional<int> from_row;
    std::optional<int> width;
    std::optional<int> scale;
    bool nine_dot = false;
    std::optional<std::string_view> output_folder;
    bool help = false;
    bool version = false;
    std::vector<std::string_view> files;
};

std::string quoted(std::string_view text) { return "'" + std::string(text) + "'"; }

// What an option does with its value (a switch is given none): nothing
// once taken, else what is wrong with the value.
using TakeOption = std::optional<std::string> (*)(std::string_view name, std::string_view value,
                                                  GivenOptions& given);

template <bool GivenOptions::*field>
std::optional<std::string> take_switch(std::string_view, std::string_view, GivenOptions& given) {
    given.*field = true;
    return std::nullopt;
}

template <std::optional<FileFormat> GivenOptions::*field>
std::optional<std::string> take_format(std::string_view, std::string_view value,
                                       GivenOptions& given) {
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
    if (value.empty()) {
        return "option " + quoted(name) + " needs a value";
    }
    given.*field = value;
    return std::nullopt;
}

struct OptionRow {
    std::string_view name;   // "--scale"
    std::string_view letter; // its short spelling ("-h"), or empty
    bool takes_value;
    TakeOption take;
};

// Every option the command line knows; a new one is a row here.
constexpr std::array<OptionRow, 10> option_table{{
    // clang-format off
    {"--from",          "",   true,  take_format<&GivenOptions::from>},
    {"--to",            "",   true,  take_format<&GivenOptions::to>},
    {"--from-column",   "",   true,  take_number<&GivenOptions::from_column, 0, max_art_width - 1>},
    {"--from-row",      "",   true,  take_number<&GivenOptions::from_row, 0, max_art_height - 1>},
    {"--width",         "",   true,  take_number<&GivenOptions::width, 1, max_art_width>},
    {"--scale",         "",   true,  take_number<&GivenOptions::scale, min_picture_scale, max_picture_scale>},
    {"--nine-dot",      "",   false, take_switch<&GivenOptions::nine_dot>},
    {"--output-folder", "",   true,  take_text<&GivenOptions::output_folder>},
    {"--help",          "-h", false, take_switch<&GivenOptions::help>},
    {"--version",       "-V", false, take_switch<&GivenOptions::version>},
    // clang-format on
}};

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
            if (!options_ended && argument == "--") {
                options_ended = true;
            } else if (options_ended || argument == standard_stream_name ||
                       !argument.starts_with('-')) {
                given.files.push_back(argument);
            } else if (std::optional<std::string> why = read_option(argument, given)) {
                return UsageError{*std::move(why)};
            } else if (given.help) {
                return HelpWanted{};
            } else if (given.version) {
                return VersionWanted{};
            }
        }
        return std::nullopt;
    }

  private:
    std::optional<std::string> read_option(std::string_view argument, GivenOptions& given) {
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
        return option->take(name, arguments_[next_++], given);
    }

    std::span<const std::string_view> arguments_;
    std::size_t next_ = 0;
};

// The output's format by its name: a known extension's, or a screen file's
// for a name without one (a device's too, "/dev/null"); another extension
// is more likely a slip than a screen file.
std::variant<FileFormat, UsageError> output_format_by_name(std::string_view output) {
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
    if (given.width && request.from != FileFormat::binary_text) {
        return UsageError{"--width is for binary text input (bin) only"};
    }
    if ((given.from_column || given.from_row) && !is_art(request.from)) {
        return UsageError{"--from-column and --from-row are for art input (ansi, bin, xbin) only"};
    }
    if ((given.scale || given.nine_dot) && request.to != FileFormat::png) {
        return UsageError{"--scale and --nine-dot are for PNG output only"};
    }
    request.from_cell = {given.from_column.value_or(0), given.from_row.value_or(0)};
    request.width = given.width;
    request.picture = {given.scale.value_or(1), given.nine_dot};
    return request;
}

CommandLine as_command_line(std::variant<ConvertRequest, UsageError> request) {
    return std::visit([](auto settled) -> CommandLine { return settled; }, std::move(request));
}

CommandLine settle_one(const GivenOptions& given) {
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
    if (!given.to && output == standard_stream_name) {
        return UsageError{"standard output's format must be named by --to"};
    }
    std::variant<FileFormat, UsageError> to = given.to ? *given.to : output_format_by_name(output);
    if (auto* error = std::get_if<UsageError>(&to)) {
        return *std::move(error);
    }
    return as_command_line(request_for(given, input, output, std::get<FileFormat>(to)));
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
    const std::string place = std::string(folder) + (folder.ends_with('/') ? "" : "/");
    FolderRequest request{std::string(folder), {}};
    for (const std::string_view input : given.files) {
        if (input == standard_stream_name) {
            return UsageError{"standard input has no name to write in --output-folder"};
        }
        const std::string output =
            place + std::string(name_without_extension(input)) + "." + extension;
        std::variant<ConvertRequest, UsageError> one = request_for(given, input, output, *given.to);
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
    return given.output_folder ? settle_folder(given, *given.output_folder) : settle_one(given);
}

std::string_view usage_text() {
    return R"(Usage: tilvern-convert [OPTIONS] INPUT OUTPUT
  or:  tilvern-convert [OPTIONS] --to FORMAT --output-folder DIR INPUT...
Converts a screen of the game, or art, from one format to another: the input
becomes the game's 80 x 23 screen, which is written in the output's format.
With --output-folder, each INPUT is written to DIR/NAME.EXT, NAME its name
without its extension and EXT the format's.

Formats:
  screen   the game's screen file: 3680 bytes, a character and a colour a cell
  ansi     ANSI art
  bin      binary text
  xbin     XBin
  png      a PNG picture of PC text mode, 640 x 368 (output only)
  utf8     UTF-8 text in colour, for a terminal (output only)
The format follows the file's name: .scr is screen; .ans, .asc, .diz and .nfo
are ansi; .txt is ansi as input and utf8 as output; .bin is bin, .xb is xbin
and .png is png. Any other INPUT is a screen file, and so is an OUTPUT without
an extension; another extension must be named by --to. An XBin input is known
by its signature under any name. INPUT or OUTPUT "-" is standard input or
output, whose format must then be named.

Options:
  --from FORMAT         read INPUT as FORMAT
  --to FORMAT           write OUTPUT as FORMAT
  --from-column N       the art's column that goes to the screen's first (0)
  --from-row N          the art's row that goes to the screen's first (0)
  --width N             cells per row of binary text (its SAUCE width, else 80)
  --scale N             PNG: each pixel as N x N, 1 to 8 (1)
  --nine-dot            PNG: 9-pixel cells, as VGA text mode shows them (720 x 368)
  --output-folder DIR   write each INPUT into DIR, all at once
  -h, --help            show this and exit
  -V, --version         show the version and exit
)";
}

} // namespace tilvern
