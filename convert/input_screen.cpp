/*
 * Turns input bytes into a screen in two steps: the bytes are read as art in the chosen format,
 * then placed on the screen from the request's cell on.
 */
#include "convert/input_screen.h"

#include "formats/format_table.h"
#include "formats/screen_art.h"

namespace tilvern {

FileFormat format_to_read(const ConvertRequest& request, std::span<const std::uint8_t> bytes) {
    if (request.from_named) {
        return request.from;
    }
    return format_of_signature(bytes).value_or(request.from);
}

ScreenReading screen_of_input(std::span<const std::uint8_t> bytes, const ConvertRequest& request) {
    const ArtReading reading =
        read_format(format_to_read(request, bytes), bytes, {.width = request.width});
    // A failed reading has its reason passed on unchanged, with no screen.
    if (!reading.succeeded()) {
        return {std::nullopt, reading.why_not()};
    }
    return {screen_of_art(reading.art(), request.from_cell), {}};
}

} // namespace tilvern
