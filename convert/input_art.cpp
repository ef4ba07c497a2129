/*
 * A format named in the request wins, then the one the bytes' signature tells, and last the
 * request's own; the bytes are read as that, at the request's width.
 */
#include "convert/input_art.h"

#include "formats/format_table.h"

namespace tilvern {

FileFormat format_to_read(const ConvertRequest& request, std::span<const std::uint8_t> bytes) {
    if (request.from_named) {
        return request.from;
    }
    return format_of_signature(bytes).value_or(request.from);
}

ArtReading art_of_input(std::span<const std::uint8_t> bytes, const ConvertRequest& request) {
    return read_format(format_to_read(request, bytes), bytes, {.width = request.width});
}

} // namespace tilvern
