/*
 * Takes a file to art in three steps that the caller runs in order: the bytes, their format, then
 * the art. read_art_file checks the size before it makes room for the content, art_format_for
 * looks at the content before the name, and read_art hands the bytes to that format's reader. As
 * the steps are apart, bytes once read can be read as art again, in another width, without the
 * file.
 */
#include "art_files/art_file_reading.h"

#include "art_files/file_extension.h"
#include "files/regular_file_reading.h"
#include "formats/ansi_reading.h"
#include "formats/binary_text.h"
#include "formats/xbin.h"

#include <algorithm>
#include <array>
#include <sys/stat.h>

namespace tilvern {
namespace {

constexpr std::array<std::uint8_t, 5> xbin_signature = {'X', 'B', 'I', 'N', 26};

bool starts_as_xbin(std::span<const std::uint8_t> bytes) {
    // The size is tested first, as the comparison reads five bytes and would run past the end of a
    // shorter file.
    return bytes.size() >= xbin_signature.size() &&
           std::equal(xbin_signature.begin(), xbin_signature.end(), bytes.begin());
}

} // namespace

std::optional<std::vector<std::uint8_t>> read_art_file(const std::string& path) {
    const FileToRead opened = open_regular_file(path);
    if (opened.refusal != ReadRefusal::none) {
        return std::nullopt;
    }
    struct stat status {};
    // Asks the open file, not the path, so the size is that of the file being read even if the
    // name is given to another meanwhile. A negative size is refused before the cast, which would
    // make it huge.
    if (::fstat(opened.file.get(), &status) != 0 || status.st_size < 0 ||
        static_cast<std::size_t>(status.st_size) > max_art_file_size) {
        return std::nullopt;
    }
    // One byte more than the file held when looked at: a file at the limit
    // that has grown since is seen to be past it.
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(status.st_size) + 1);
    const std::optional<std::size_t> read = read_file_start(opened.file, bytes);
    if (!read || *read > max_art_file_size) {
        return std::nullopt;
    }
    // Drops what was not filled: a file of 100 bytes gets room for 101, reads 100 and keeps 100.
    bytes.resize(*read);
    return bytes;
}

ArtFormat art_format_for(std::string_view path, std::span<const std::uint8_t> bytes) {
    if (starts_as_xbin(bytes)) {
        return ArtFormat::xbin;
    }
    const std::string extension = extension_of(path);
    if (extension == "bin") {
        return ArtFormat::binary_text;
    }
    if (extension == "xb") {
        return ArtFormat::xbin;
    }
    return ArtFormat::ansi;
}

ArtReading read_art(std::span<const std::uint8_t> bytes, ArtFormat format,
                    std::optional<int> width) {
    switch (format) {
    case ArtFormat::binary_text:
        return read_binary_text(bytes, width);
    case ArtFormat::xbin:
        return read_xbin(bytes);
    case ArtFormat::ansi:
        break;
    }
    return read_ansi(bytes);
}

} // namespace tilvern
