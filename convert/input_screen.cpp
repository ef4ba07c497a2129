/*
 * Turns input bytes into a screen in two steps: format_to_read() settles the format, then the
 * bytes are either copied straight into the two planes' file layout or parsed as art and placed on
 * a blank screen. Only the art path can fail, and it then hands on the reader's own reason.
 */
#include "convert/input_screen.h"

#include "document/screen_file.h"
#include "formats/ansi_reading.h"
#include "formats/binary_text.h"
#include "formats/screen_art.h"
#include "formats/xbin.h"

#include <algorithm>
#include <array>

namespace tilvern {
namespace {

constexpr std::array<std::uint8_t, 5> xbin_signature{'X', 'B', 'I', 'N', 26};

ArtReading read_art(std::span<const std::uint8_t> bytes, FileFormat format,
                    std::optional<int> width) {
    // Only binary text is handed the width; the other two readers work from the bytes alone.
    switch (format) {
    case FileFormat::binary_text:
        return read_binary_text(bytes, width);
    case FileFormat::xbin:
        return read_xbin(bytes);
    default:
        return read_ansi(bytes);
    }
}

} // namespace

bool has_xbin_signature(std::span<const std::uint8_t> bytes) {
    // The size is tested first because std::equal reads five bytes from the input whatever its
    // length.
    return bytes.size() >= xbin_signature.size() &&
           std::equal(xbin_signature.begin(), xbin_signature.end(), bytes.begin());
}

FileFormat format_to_read(const ConvertRequest& request, std::span<const std::uint8_t> bytes) {
    return !request.from_named && has_xbin_signature(bytes) ? FileFormat::xbin : request.from;
}

ScreenSnapshot screen_of_screen_file(std::span<const std::uint8_t> bytes) {
    // Starts as zeros, so a 100-byte input sets offsets 0 to 99 and leaves the rest zero.
    ScreenFileBytes file{};
    std::copy_n(bytes.begin(), std::min(bytes.size(), file.size()), file.begin());
    return screen_of(file);
}

ScreenReading screen_of_art(std::span<const std::uint8_t> bytes, FileFormat format,
                            const ConvertRequest& request) {
    const ArtReading reading = read_art(bytes, format, request.width);
    if (!reading.succeeded()) {
        return {std::nullopt, reading.why_not()};
    }
    ScreenSnapshot screen;
    // Both fills must come before place_art(), or they would wipe out the cells it has placed.
    screen.screen_chr.bytes().fill(unwritten_cell.character);
    screen.screen_clr.bytes().fill(unwritten_cell.attribute);
    place_art(reading.art(), request.from_cell, {0, 0}, screen.screen_chr, screen.screen_clr);
    return {screen, {}};
}

ScreenReading screen_of_input(std::span<const std::uint8_t> bytes, const ConvertRequest& request) {
    const FileFormat format = format_to_read(request, bytes);
    if (format == FileFormat::screen) {
        return {screen_of_screen_file(bytes), {}};
    }
    return screen_of_art(bytes, format, request);
}

} // namespace tilvern
