#include "art_files/art_file_reading.h"

#include "files/regular_file_reading.h"
#include "formats/art_limits.h"
#include "formats/format_table.h"

#include <sys/stat.h>

namespace tilvern {

std::optional<std::vector<std::uint8_t>> read_art_file(const std::string& path) {
    const FileToRead opened = open_regular_file(path);
    if (opened.refusal != ReadRefusal::none) {
        return std::nullopt;
    }
    struct stat status {};
    if (::fstat(opened.file.get(), &status) != 0 || status.st_size < 0 ||
        static_cast<std::size_t>(status.st_size) > max_art_file_bytes) {
        return std::nullopt;
    }
    // One byte more than the file held when looked at: a file at the limit
    // that has grown since is seen to be past it.
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(status.st_size) + 1);
    const std::optional<std::size_t> read = read_file_start(opened.file, bytes);
    if (!read || *read > max_art_file_bytes) {
        return std::nullopt;
    }
    bytes.resize(*read);
    return bytes;
}

// A name that stands for no art format, a screen file's or a picture's, is
// read as ANSI art, as the scene's converter reads it.
FileFormat art_format_for(std::string_view path, std::span<const std::uint8_t> bytes) {
    std::optional<FileFormat> format = format_of_signature(bytes);
    if (!format) {
        format = format_of_name(path, FileDirection::reading);
    }
    return format && is_art(*format) ? *format : FileFormat::ansi;
}

} // namespace tilvern
