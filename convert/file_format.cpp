/*
 * Two constant tables tie the formats to their command-line names and to file extensions, and
 * linear searches read them. A path goes through extension_of() and then format_by_name(), which
 * the input and output lookups share, each passing its own meaning for ".txt". Only the name is
 * looked at, never the file. An unknown extension falls back to the screen format, while an
 * unknown format name gives nullopt.
 */
#include "convert/file_format.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>
#include <utility>

namespace tilvern {
namespace {

// Every FileFormat needs its entry here, because format_name() uses its search's result without a
// check for the end.
constexpr std::array<std::pair<FileFormat, std::string_view>, 6> format_names{{
    {FileFormat::screen, "screen"},
    {FileFormat::ansi, "ansi"},
    {FileFormat::binary_text, "bin"},
    {FileFormat::xbin, "xbin"},
    {FileFormat::png, "png"},
    {FileFormat::utf8, "utf8"},
}};

// Which extension means what, with ".txt" told apart by the direction.
struct Extension {
    // Dot included and in lower case, since it is compared as it stands with what extension_of()
    // returns.
    std::string_view dot_name;
    FileFormat format;
};
constexpr std::array<Extension, 7> shared_extensions{{
    {".ans", FileFormat::ansi},
    {".asc", FileFormat::ansi},
    {".diz", FileFormat::ansi},
    {".nfo", FileFormat::ansi},
    {".bin", FileFormat::binary_text},
    {".xb", FileFormat::xbin},
    {".png", FileFormat::png},
}};
constexpr std::string_view text_extension = ".txt";

// The file name's extension, from its last dot, in lower case: empty when
// the name has none. A dot that starts the name (".ans") names a hidden
// file, not an extension.
std::string extension_of(std::string_view path) {
    // The folders are cut off first, so that a dot in one of them does not count: "art.d/logo"
    // leaves "logo", which has no extension.
    const std::size_t slash = path.rfind('/');
    const std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
    const std::size_t dot = name.rfind('.');
    if (dot == std::string_view::npos || dot == 0) {
        return {};
    }
    std::string extension(name.substr(dot));
    // The unsigned char matters: std::tolower is undefined for negative values, which bytes above
    // 127 can be as plain char.
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return extension;
}

FileFormat format_by_name(std::string_view path, FileFormat text_format) {
    const std::string extension = extension_of(path);
    if (extension == text_extension) {
        return text_format;
    }
    const auto found = std::find_if(shared_extensions.begin(), shared_extensions.end(),
                                    [&](const Extension& e) { return e.dot_name == extension; });
    return found == shared_extensions.end() ? FileFormat::screen : found->format;
}

} // namespace

std::string_view format_name(FileFormat format) {
    const auto found = std::find_if(format_names.begin(), format_names.end(),
                                    [&](const auto& entry) { return entry.first == format; });
    return found->second;
}

std::optional<FileFormat> format_named(std::string_view name) {
    const auto found = std::find_if(format_names.begin(), format_names.end(),
                                    [&](const auto& entry) { return entry.second == name; });
    if (found == format_names.end()) {
        return std::nullopt;
    }
    return found->first;
}

FileFormat input_format_by_name(std::string_view path) {
    return format_by_name(path, FileFormat::ansi);
}

FileFormat output_format_by_name(std::string_view path) {
    return format_by_name(path, FileFormat::utf8);
}

} // namespace tilvern
