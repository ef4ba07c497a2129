#include "text_mode/png_writer.h"

#include "document/vga_palette.h"

#include <algorithm>
#include <array>
#include <png.h>
#include <zlib.h>

namespace tilvern {
namespace {

// libpng's own handlers print; a failure is told by the outcome alone.
void fail(png_structp png, png_const_charp) { png_longjmp(png, 1); }
void ignore_warning(png_structp, png_const_charp) {}

// libpng's output, handed to the sink; a failed write is libpng's error,
// which longjmps back to the step that wrote.
void to_sink(png_structp png, png_bytep data, png_size_t size) {
    const auto& sink = *static_cast<const PngByteSink*>(png_get_io_ptr(png));
    if (!sink(std::span<const std::uint8_t>(data, size))) {
        png_error(png, "write failed");
    }
}

void no_flush(png_structp) {}

png_color png_colour(Rgb colour) { return {colour.red, colour.green, colour.blue}; }

// Chosen by measurement (zlib levels 1 to 6, no filter, Sub and Up, the
// default and the run-length strategies) on a screen of every code and
// every colour pair and on a framed text on one background, at scales 1
// and 3: each row filtered against the one above and compressed as runs was
// the fastest on the first and within 15 % of the fastest on the second,
// and the smallest at scale 3, where a scaled picture's repeated rows
// filter to zeros. The bands (png_bands.h) compress the same way.
void choose_compression(png_structp png) {
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_UP);
    png_set_compression_strategy(png, Z_RLE);
    png_set_compression_level(png, 1);
}

} // namespace

// Each step below keeps only plain data in its frame, which libpng's
// errors longjmp back to: nothing is left unfreed or half made on the way.

PngWriter::PngWriter(const PngByteSink& sink)
    : png_(png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, fail, ignore_warning)),
      info_(png_ != nullptr ? png_create_info_struct(png_) : nullptr), sink_(sink) {}

PngWriter::~PngWriter() { png_destroy_write_struct(&png_, &info_); }

bool PngWriter::write_header(int width, int height) {
    if (setjmp(png_jmpbuf(png_))) {
        return false;
    }
    png_set_write_fn(png_, const_cast<PngByteSink*>(&sink_), to_sink, no_flush);
    png_set_IHDR(png_, info_, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 4,
                 PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    std::array<png_color, colour_count> palette{};
    std::transform(vga_palette.begin(), vga_palette.end(), palette.begin(), png_colour);
    png_set_PLTE(png_, info_, palette.data(), colour_count);
    choose_compression(png_);
    png_write_info(png_, info_);
    return true;
}

bool PngWriter::write_row(const std::uint8_t* packed) {
    if (setjmp(png_jmpbuf(png_))) {
        return false;
    }
    png_write_row(png_, packed);
    return true;
}

bool PngWriter::write_end() {
    if (setjmp(png_jmpbuf(png_))) {
        return false;
    }
    png_write_end(png_, nullptr);
    return true;
}

bool PngWriter::write_chunk(const char* name, std::span<const std::uint8_t> data) {
    if (setjmp(png_jmpbuf(png_))) {
        return false;
    }
    png_write_chunk(png_, reinterpret_cast<png_const_bytep>(name), data.data(), data.size());
    return true;
}

} // namespace tilvern
