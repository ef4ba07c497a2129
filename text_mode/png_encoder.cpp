#include "text_mode/png_encoder.h"

#include "document/vga_palette.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <png.h>
#include <unistd.h>
#include <zlib.h>

namespace tilvern {
namespace {

// What libpng makes, freed on every way out, a longjmp from its errors too.
class PngWriter {
  public:
    PngWriter()
        : png_(png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, fail, ignore_warning)),
          info_(png_ != nullptr ? png_create_info_struct(png_) : nullptr) {}
    ~PngWriter() { png_destroy_write_struct(&png_, &info_); }
    PngWriter(const PngWriter&) = delete;
    PngWriter& operator=(const PngWriter&) = delete;

    bool made() const { return png_ != nullptr && info_ != nullptr; }
    png_structp png() const { return png_; }
    png_infop info() const { return info_; }

  private:
    // libpng's own handlers print; a failure is told by the outcome alone.
    static void fail(png_structp png, png_const_charp) { png_longjmp(png, 1); }
    static void ignore_warning(png_structp, png_const_charp) {}

    png_structp png_;
    png_infop info_;
};

// libpng's output, handed to the sink; a failed write is libpng's error,
// which longjmps back to write_lines with nothing here left unfreed.
void to_sink(png_structp png, png_bytep data, png_size_t size) {
    const auto& sink = *static_cast<const PngByteSink*>(png_get_io_ptr(png));
    if (!sink(std::span<const std::uint8_t>(data, size))) {
        png_error(png, "write failed");
    }
}

void no_flush(png_structp) {}

// Two pixels a byte, the left one in the high four bits; false when a
// colour number is past 15.
bool pack_row(const std::uint8_t* colours, int width, std::uint8_t* packed) {
    unsigned all = 0;
    for (int x = 0; x + 1 < width; x += 2, ++packed) {
        all |= colours[x] | colours[x + 1];
        *packed = static_cast<std::uint8_t>(colours[x] << 4 | colours[x + 1]);
    }
    if (width % 2 != 0) {
        all |= colours[width - 1];
        *packed = static_cast<std::uint8_t>(colours[width - 1] << 4);
    }
    return all < colour_count;
}

png_color png_colour(Rgb colour) { return {colour.red, colour.green, colour.blue}; }

// Chosen by measurement (zlib levels 1 to 6, no filter, Sub and Up, the
// default and the run-length strategies) on a screen of every code and
// every colour pair and on a framed text on one background, at scales 1
// and 3: each row filtered against the one above and compressed as runs was
// the fastest on the first and within 15 % of the fastest on the second,
// and the smallest at scale 3, where a scaled picture's repeated rows
// filter to zeros.
void choose_compression(png_structp png) {
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_UP);
    png_set_compression_strategy(png, Z_RLE);
    png_set_compression_level(png, 1);
}

// Only plain data lives in this frame, which libpng's errors longjmp back
// to: nothing is left unfreed or half made on the way.
bool write_lines(int width, int height, const PictureLineSource& lines, const PngByteSink& sink,
                 PngWriter& writer, std::uint8_t* packed_line) {
    png_structp png = writer.png();
    png_infop info = writer.info();
    if (setjmp(png_jmpbuf(png))) {
        return false;
    }
    png_set_write_fn(png, const_cast<PngByteSink*>(&sink), to_sink, no_flush);
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 4,
                 PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    std::array<png_color, colour_count> palette{};
    std::transform(vga_palette.begin(), vga_palette.end(), palette.begin(), png_colour);
    png_set_PLTE(png, info, palette.data(), colour_count);
    choose_compression(png);
    png_write_info(png, info);
    for (int y = 0; y < height; ++y) {
        const std::span<const std::uint8_t> line = lines(y);
        if (line.size() != static_cast<std::size_t>(width) ||
            !pack_row(line.data(), width, packed_line)) {
            return false;
        }
        png_write_row(png, packed_line);
    }
    png_write_end(png, nullptr);
    return true;
}

} // namespace

bool write_png(int width, int height, const PictureLineSource& lines, const PngByteSink& sink) {
    if (width <= 0 || height <= 0) {
        return false;
    }
    std::vector<std::uint8_t> packed_line(static_cast<std::size_t>(width + 1) / 2);
    PngWriter writer;
    return writer.made() && write_lines(width, height, lines, sink, writer, packed_line.data());
}

bool write_png(TextPictureLines& lines, const PngByteSink& sink) {
    return write_png(
        lines.width(), lines.height(), [&lines](int y) { return lines.line(y); }, sink);
}

PngByteSink file_descriptor_sink(int descriptor) {
    return [descriptor](std::span<const std::uint8_t> bytes) {
        while (!bytes.empty()) {
            const ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
            if (written < 0 && errno == EINTR) {
                continue;
            }
            if (written <= 0) {
                return false;
            }
            bytes = bytes.subspan(static_cast<std::size_t>(written));
        }
        return true;
    };
}

std::optional<PngBytes> encode_png(const ColourPicture& picture) {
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
