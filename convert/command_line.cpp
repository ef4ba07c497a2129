#include "convert/command_line.h"

#include "formats/art_limits.h"
#include "formats/format_table.h"

#include <array>
#include <charconv>
#include <vector>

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
    std::vector<std::string_view> files;
};

struct FormatOption {
    std::string_view name;
    std::optional<FileFormat> GivenOptions::*field;
};
constexpr std::array<FormatOption, 2> format_options{{
    {"--from", &GivenOptions::from},
    {"--to", &GivenOptions::to},
}};

struct NumberOption {
    std::string_view name;
    std::optional<int> GivenOptions::*field;
    int least;
    int most;
};
constexpr std::array<NumberOption, 4> number_options{{
    {"--from-column", &GivenOptions::from_column, 0, max_art_width - 1},
    {"--from-row", &GivenOptions::from_row, 0, max_art_height - 1},
    {"--width", &GivenOptions::width, 1, max_art_width},
    {"--scale", &GivenOptions::scale, min_picture_scale, max_picture_scale},
}};

template <class Options> const auto* option_named(const Options& options, std::string_view name) {
    for (const auto& option : options) {
        if (option.name == name) {
            return &option;
        }
    }
    return static_cast<const typename Options::value_type*>(nullptr);
}

std::string quoted(std::string_view text) { return "'" + std::string(text) + "'"; }

std::optional<int> whole_number(std::string_view text, int least, int most) {
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (text.empty() || error != std::errc{} || end != text.data() + text.size() ||
        number < least || number > most) {
        return std::nullopt;
    }
    return number;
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
            } else if (std::optional<CommandLine> outcome = read_option(argument, given)) {
                return outcome;
            }
        }
        return std::nullopt;
    }

  private:
    std::optional<CommandLine> read_option(std::string_view argument, GivenOptions& given) {
        const std::size_t equals = argument.starts_with("--") ? argument.find('=') : argument.npos;
        const std::string_view name = argument.substr(0, equals);
        std::optional<std::string_view> inline_value;
        if (equals != argument.npos) {
            inline_value = argument.substr(equals + 1);
        }
        if (name == "--help" || name == "--version" || name == "--nine-dot") {
            if (inline_value) {
                return UsageError{"option " + quoted(name) + " takes no value"};
            }
            if (name == "--help") {
                return HelpWanted{};
            }
            if (name == "--version") {
                return VersionWanted{};
            }
            given.nine_dot = true;
            return std::nullopt;
        }
        const FormatOption* format_option = option_named(format_options, name);
        const NumberOption* number_option = option_named(number_options, name);
        if (format_option == nullptr && number_option == nullptr) {
            return UsageError{"unknown option " + quoted(name)};
        }
        if (!inline_value && next_ == arguments_.size()) {
            return UsageError{"option " + quoted(name) + " needs a value"};
        }
        const std::string_view value = inline_value ? *inline_value : arguments_[next_++];
        if (format_option != nullptr) {
            given.*format_option->field = format_named(value);
            if (!(given.*format_option->field)) {
                return UsageError{"unknown format " + quoted(value) +
                                  " (screen, ansi, bin, xbin, png or utf8)"};
            }
        } else {
            given.*number_option->field =
                whole_number(value, number_option->least, number_option->most);
            if (!(given.*number_option->field)) {
                return UsageError{"option " + quoted(name) + " takes a whole number from " +
                                  std::to_string(number_option->least) + " to " +
                                  std::to_string(number_option->most) + ", not " + quoted(value)};
            }
        }
        return std::nullopt;
    }

    std::span<const std::string_view> arguments_;
    std::size_t next_ = 0;
};

// The request the options make, or what is wrong with them.
// A name whose extension stands for no format is a screen file's.
FileFormat format_by_name(std::string_view path, FileDirection direction) {
    return format_of_name(path, direction).value_or(FileFormat::screen);
}

CommandLine settle(const GivenOptions& given) {
    if (given.files.size() < 2) {
        return UsageError{given.files.empty() ? "missing INPUT and OUTPUT" : "missing OUTPUT"};
    }
    if (given.files.size() > 2) {
        return UsageError{"one INPUT and one OUTPUT only, not also " + quoted(given.files[2])};
    }
    ConvertRequest request;
    request.input = given.files[0];
    request.output = given.files[1];
    if (!given.from && request.reads_standard_input()) {
        return UsageError{"standard input's format must be named by --from"};
    }
    if (!given.to && request.writes_standard_output()) {
        return UsageError{"standard output's format must be named by --to"};
    }
    request.from = given.from.value_or(format_by_name(request.input, FileDirection::reading));
    request.from_named = given.from.has_value();
    request.to = given.to.value_or(format_by_name(request.output, FileDirection::writing));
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

} // namespace

CommandLine read_command_line(std::span<const std::string_view> arguments) {
    GivenOptions given;
    if (std::optional<CommandLine> outcome = ArgumentReader(arguments).read(given)) {
        return *std::move(outcome);
    }
    return settle(given);
}

std::string_view usage_text() {
    return R"(Usage: tilvern-convert [OPTIONS] INPUT OUTPUT
Converts a screen of the game, or art, from one format to another: the input
becomes the game's 80 x 23 screen, which is written in the output's format.

Formats:
  screen   the game's screen file: 3680 bytes, a character and a colour a cell
  ansi     ANSI art
  bin      binary text
  xbin     XBin
  png      a PNG picture of PC text mode, 640 x 368 (output only)
  utf8     UTF-8 text in colour, for a terminal (output only)
The format follows the file's name: .ans, .asc, .diz and .nfo are ansi; .txt
is ansi as input and utf8 as output; .bin is bin, .xb is xbin and .png is png;
any other name is a screen file. An XBin input is known by its signature
under any name. INPUT or OUTPUT "-" is standard input or output, whose format
must then be named.

Options:
  --from FORMAT      read INPUT as FORMAT
  --to FORMAT        write OUTPUT as FORMAT
  --from-column N    the art's column that goes to the screen's first (0)
  --from-row N       the art's row that goes to the screen's first (0)
  --width N          cells per row of binary text (its SAUCE width, else 80)
  --scale N          PNG: each pixel as N x N, 1 to 8 (1)
  --nine-dot         PNG: 9-pixel cells, as VGA text mode shows them (720 x 368)
  --help             show this and exit
  --version          show the version and exit
)";
}

} // namespace tilvern
