/*
 * Turns lines of colour numbers into a PNG by packing each into one reused buffer and passing it
 * to the writer, which hands the file's bytes to a sink. Drawn text that is tall enough goes to
 * the band writer instead, and the in-memory form runs the line-by-line path with a sink that
 * appends to a vector. A failing step ends the writing, but bytes the sink has already taken are
 * not withdrawn.
 */
#include "text_mode/png_encoder.h"

#include "text_mode/png_bands.h"
#include "text_mode/png_rows.h"
#include "text_mode/png_writer.h"

#include <cerrno>
#include <unistd.h>

namespace tilvern {
namespace {

bool write_rows(int width, int height, const PictureLineSource& lines, PngWriter& writer,
                std::uint8_t* packed_line) {
    for (int y = 0; y < height; ++y) {
        const std::span<const std::uint8_t> line = lines(y);
        // The width is tested before packing because packed_line has room for just that many
        // pixels; a longer line would run past its end.
        if (line.size() != static_cast<std::size_t>(width) || !pack_row(line, packed_line) ||
            !writer.write_row(packed_line)) {
            return false;
        }
    }
    return true;
}

} // namespace

bool write_png(int width, int height, const PictureLineSource& lines, const PngByteSink& sink) {
    if (width <= 0 || height <= 0) {
        return false;
    }
    std::vector<std::uint8_t> packed_line(static_cast<std::size_t>(packed_row_bytes(width)));
    PngWriter writer(sink);
    // made() is asked first, since the later steps work on libpng's structures; the first step to
    // fail skips the rest.
    return writer.made() && writer.write_header(width, height) &&
           write_rows(width, height, lines, writer, packed_line.data()) && writer.write_end();
}

bool write_png(const TextPictureLines& lines, const PngByteSink& sink) {
    const int width = lines.width();
    const int height = lines.height();
    if (worth_banding(width, height)) {
        // line() changes the cells and pixels its object holds, so each source made here draws
        // from a copy of its own.
        const auto band_lines = [&lines]() -> PictureLineSource {
            return [own = lines](int y) mutable {
                return own.line(y);
            };
        };
        return write_png_in_bands(width, height, band_lines, sink, png_banding(width, height));
    }
    return write_png(
        width, height, [own = lines](int y) mutable { return own.line(y); }, sink);
}

PngByteSink file_descriptor_sink(int descriptor) {
    return [descriptor](std::span<const std::uint8_t> bytes) {
        while (!bytes.empty()) {
            const ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
            if (written < 0 && errno == EINTR) {
                continue;
            }
            // Zero counts as failure too, or the loop could turn forever on the same bytes.
            if (written <= 0) {
                return false;
            }
            // A write may take fewer bytes than offered: if 4 of 10 went out, the next turn offers
            // the other 6.
            bytes = bytes.subspan(static_cast<std::size_t>(written));
        }
        return true;
    };
}

std::optional<PngBytes> encode_png(const ColourPicture& picture) {
    // The size must match exactly, as the line source below cuts rows out of the vector by offset.
    if (picture.width <= 0 || picture.height <= 0 ||
        picture.colours.size() != static_cast<std::size_t>(picture.width) * picture.height) {
        return std::nullopt;
    }
    PngBytes bytes;
    const auto line = [&picture](int y) {
        const auto width = static_cast<std::size_t>(picture.width);
        return std::span<const std::uint8_t>(picture.colours)
            .subspan(static_cast<std::size_t>(y) * width, width);
    };
    const auto append = [&bytes](std::span<const std::uint8_t> more) {
        bytes.insert(bytes.end(), more.begin(), more.end());
        return true;
    };
    if (!write_png(picture.width, picture.height, line, append)) {
        return std::nullopt;
    }
    return bytes;
}

} // namespace tilvern
