#pragma once
// The converter's command line, `tilvern-convert [OPTIONS] INPUT OUTPUT` or
// `tilvern-convert [OPTIONS] --to FORMAT --output-folder DIR INPUT...`, read
// into what it asks for: one conversion, a folder's worth, the usage, the
// version, or a usage error that says what is wrong. Every choice is
// settled here, the formats and the outputs' names included, so that a
// conversion never meets a bad request.

#include "formats/file_format.h"
#include "formats/lettering_font.h"
#include "formats/sauce.h"
#include "formats/screen_art.h"
#include "text_mode/screen_pixels.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace tilvern {

// The name that stands for standard input or output.
inline constexpr std::string_view standard_stream_name = "-";

// The name --font gives the font made from the PC's own glyphs; a file of
// that name is "./pc".
inline constexpr std::string_view built_in_font_name = "pc";

// --font and --text: the art written is the text in big letters.
struct LetteringSource {
    std::string font; // a font file's path, or built_in_font_name
    std::string text; // UTF-8
    // Which font of a TheDraw bundle, by its name; nothing: the first.
    std::optional<std::string> font_name;
    LetteringStyle style;

    bool uses_built_in_font() const { return font == built_in_font_name; }
};

struct ConvertRequest {
    std::string input; // a path, or "-"; empty for lettering
    std::string output;
    FileFormat from = FileFormat::screen;
    // Named by --from: then an XBin's signature does not choose the format.
    bool from_named = false;
    FileFormat to = FileFormat::screen;
    // The art's cell that goes to the screen's top left corner.
    CellPosition from_cell;
    // Cells per row of binary text; nothing: its SAUCE record's, else 80.
    std::optional<int> width;
    // --from-column, --from-row or --width given: the screen's window of
    // the art is drawn, not the whole art.
    bool window_named = false;
    PictureShape picture;
    // For the art formats' SAUCE records, code page 437 bytes.
    ArtDetails details;
    // The art is this lettering, and there is no input.
    std::optional<LetteringSource> lettering;

    bool reads_standard_input() const { return input == standard_stream_name; }
    bool writes_standard_output() const { return output == standard_stream_name; }
};

// --output-folder: each input converted to DIR/NAME.EXT, NAME the input's
// name without its extension and EXT the one the format's files are given.
struct FolderRequest {
    std::string folder;
    std::vector<ConvertRequest> conversions; // in the order of the inputs
};

struct HelpWanted {};
struct VersionWanted {};
struct UsageError {
    std::string why; // one sentence, without the program's name
};

using CommandLine =
    std::variant<ConvertRequest, FolderRequest, HelpWanted, VersionWanted, UsageError>;

// The arguments after the program's name. Options come before, between or
// after the files, as `--name value` or `--name=value`; "--" ends them.
// --help (-h) and --version (-V) answer at once, unless a usage error comes
// first.
CommandLine read_command_line(std::span<const std::string_view> arguments);

// What --help prints: the synopsis, the formats and the options.
std::string_view usage_text();

// The line that follows a usage error, as GNU tools print it.
inline constexpr std::string_view usage_hint = "Try 'tilvern-convert --help' for more information.";

} // namespace tilvern
