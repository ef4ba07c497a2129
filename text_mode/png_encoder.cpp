#include "text_mode/png_encoder.h"

#include <png.h>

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

// Only plain data lives in this frame, which libpng's errors longjmp back
// to: nothing is left unfreed or half made on the way.
bool write_png(const RgbPicture& picture, PngWriter& writer, PngBytes& bytes) {
    png_structp png = writer.png();
    png_infop info = writer.info();
    if (setjmp(png_jmpbuf(png))) {
        return false;
    }
    png_set_write_fn(png, &bytes, append, no_flush);
    png_set_IHDR(png, info, static_cast<png_uint_32>(picture.width),
                 static_cast<png_uint_32>(picture.height), 8, PNG_COLOR_TYPE_RGB,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_compression_level(png, 1);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    png_write_info(png, info);
    const auto row_bytes = static_cast<std::size_t>(picture.width) * 3;
    const std::uint8_t* row = picture.bytes.data();
    for (int y = 0; y < picture.height; ++y, row += row_bytes) {
        png_write_row(png, row);
    }
    png_write_end(png, nullptr);
    return true;
}

} // namespace

std::optional<PngBytes> encode_png(const RgbPicture& picture) {
    if (picture.width <= 0 || picture.height <= 0 ||
        picture.bytes.size() != static_cast<std::size_t>(picture.width) * picture.height * 3) {
        return std::nullopt;
    }
    PngWriter writer;
    PngBytes bytes;
    if (!writer.made() || !write_png(picture, writer, bytes)) {
        return std::nullopt;
    }
    return bytes;
}

} // namespace tilvern
