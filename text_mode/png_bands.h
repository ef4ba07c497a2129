#pragma once
// A tall PNG compressed on the machine's cores: its lines are drawn,
// filtered and compressed in bands of lines, several bands at once, each
// band a piece of the one deflate stream (raw_deflater.h), and written in
// order as IDAT chunks as each is done. A few bands are held at a time,
// never the picture.

#include "text_mode/png_lines_and_bytes.h"
#include "text_mode/png_writer.h"

namespace tilvern {

struct PngBanding {
    int lines_per_band = 1;
    int threads = 1;
};

// How a picture of width x height pixels is best cut: bands of about the
// same number of bytes whatever the width, on a thread a core up to a few.
PngBanding png_banding(int width, int height);

// Whether a picture of width x height pixels makes enough bands for the
// threads to pay.
bool worth_banding(int width, int height);

// Writes a PNG of width x height pixels, the one write_png (png_encoder.h)
// writes line by line, pixel for pixel. False when the picture has no
// pixels, a line is of another width, a colour number is past 15, the
// sink fails, or memory runs out.
bool write_png_in_bands(int width, int height, const PictureBandSource& bands,
                        const PngByteSink& sink, PngBanding banding);

} // namespace tilvern
