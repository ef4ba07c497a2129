#include "text_mode/png_encoder.h"

#include "document/vga_palette.h"

#include <algorithm>
#include <array>
#include <png.h>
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

void append(png_structp png, png_bytep data, png_size_t size) {
    auto& bytes = *static_cast<PngBytes*>(png_get_io_ptr(png));
    bytes.insert(bytes.end(), data, data + size);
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
bool write_png(const ColourPicture& picture, PngWriter& writer, std::uint8_t* packed_row,
               PngBytes& bytes) {
    png_structp png = writer.png();
    png_infop info = writer.info();
    if (setjmp(png_jmpbuf(png))) {
        return false;
    }
    png_set_write_fn(png, &bytes, append, no_flush);
    png_set_IHDR(png, info, static_cast<png_uint_32>(picture.width),
                 static_cast<png_uint_32>(picture.height), 4, PNG_COLOR_TYPE_PALETTE,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    std::array<png_color, colour_count> palette{};
    std::transform(vga_palette.begin(), vga_palette.end(), palette.begin(), png_colour);
    png_set_PLTE(png, info, palette.data(), colour_count);
    choose_compression(png);
    png_write_info(png, info);
    const std::uint8_t* row = picture.colours.data();
    for (int y = 0; y < picture.height; ++y, row += picture.width) {
        if (!pack_row(row, picture.width, packed_row)) {
            return false;
        }
        png_write_row(png, packed_row);
    }
    png_write_end(png, nullptr);
    return true;
}

} // namespace

std::optional<PngBytes> encode_png(const ColourPicture& picture) {
    if (picture.width <= 0 || picture.height <= 0 ||
        picture.colours.size() != static_cast<std::size_t>(picture.width) * picture.height) {
        return std::nullopt;
    }
    std::vector<std::uint8_t> packed_row(static_cast<std::size_t>(picture.width + 1) / 2);
    PngWriter writer;
    PngBytes bytes;
    if (!writer.made() || !write_png(picture, writer, packed_row.data(), bytes)) {
        return std::nullopt;
    }
    return bytes;
}

} // namespace tilvern
