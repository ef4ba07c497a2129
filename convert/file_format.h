#pragma once
// The formats the converter reads and writes, by name and by the file's
// name: the game's screen file, the art scene's formats, and PNG and text
// for a terminal, which are only written.

#include <optional>
#include <string_view>

namespace tilvern {

enum class FileFormat { screen, ansi, binary_text, xbin, png, utf8 };

// The name the command line gives it: "screen", "ansi", "bin", "xbin",
// "png" or "utf8".
std::string_view format_name(FileFormat format);
std::optional<FileFormat> format_named(std::string_view name);

constexpr bool can_read(FileFormat format) {
    return format != FileFormat::png && format != FileFormat::utf8;
}
constexpr bool is_art(FileFormat format) {
    return format == FileFormat::ansi || format == FileFormat::binary_text ||
           format == FileFormat::xbin;
}

// The format a file's name stands for, as input and as output: .ans, .asc,
// .diz and .nfo are ANSI art, and so is .txt as input, which as output is
// text for a terminal; .bin is binary text, .xb XBin, .png a PNG (output
// only), and every other name a screen file. The extension's case does not
// matter.
FileFormat input_format_by_name(std::string_view path);
FileFormat output_format_by_name(std::string_view path);

} // namespace tilvern
