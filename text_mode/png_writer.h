#pragma once
// libpng writing a PNG of 4-bit VGA colours to a byte sink: the header and
// palette, then either the rows, which libpng filters and compresses, or
// chunks compressed elsewhere, then the end. Each step says whether it
// went through; libpng's errors never leave a step half done or its
// memory unfreed.

#include "text_mode/png_lines_and_bytes.h"

#include <cstdint>
#include <span>

// libpng's own, as png.h declares them, kept out of the callers' sight.
struct png_struct_def;
struct png_info_def;

namespace tilvern {

class PngWriter {
  public:
    // The sink must outlive the writer.
    explicit PngWriter(const PngByteSink& sink);
    ~PngWriter();
    PngWriter(const PngWriter&) = delete;
    PngWriter& operator=(const PngWriter&) = delete;

    // False when libpng could not make its structures (out of memory).
    bool made() const { return png_ != nullptr && info_ != nullptr; }

    // The signature, the header of width x height pixels of 4 bits and
    // the VGA palette.
    bool write_header(int width, int height);
    // The next row, packed two pixels a byte (png_rows.h).
    bool write_row(const std::uint8_t* packed);
    // After the last row: the last compressed data and the end chunk.
    bool write_end();

    // A chunk of its name (four letters) and data, with its CRC.
    bool write_chunk(const char* name, std::span<const std::uint8_t> data);

  private:
    png_struct_def* png_;
    png_info_def* info_;
    const PngByteSink& sink_;
};

} // namespace tilvern
