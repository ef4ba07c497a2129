#include "text_mode/png_bands.h"

#include "text_mode/ordered_bands.h"
#include "text_mode/png_rows.h"
#include "text_mode/raw_deflater.h"

#include <algorithm>
#include <array>
#include <thread>
#include <vector>
#include <zlib.h>

namespace tilvern {
namespace {

// Big enough that a band's compression dwarfs its start, small enough that
// the bands in flight stay a few MiB.
constexpr std::size_t band_bytes = 128 * 1024;
// Measured on the 1 MiB of ANSI art bench/convert draws: 8 threads took
// 27 ms, 4 took 36 ms, and 15 took 33 ms and half again the memory; past a
// few, the writing and the reading of the art, on one core, are what is
// left.
constexpr int most_threads = 8;
// Each thread may run ahead of the writing by this many bands.
constexpr int slots_per_thread = 2;

// Measured (bench/text_mode_bench.cpp, BM_text_mode_banded_png) on 15
// cores: one or two bands are slower on threads than a line at a time,
// four are nearly twice as fast.
constexpr int fewest_bands = 3;

// The zlib stream's header: deflate, a 32 KiB window, the fastest level.
constexpr std::array<std::uint8_t, 2> zlib_header = {0x78, 0x01};

// One band: its lines filtered, then compressed.
struct PngBand {
    std::vector<std::uint8_t> filtered;
    std::vector<std::uint8_t> deflated;
    uLong adler = 0;
};

// Lines [first, end) of the picture, filtered into band.filtered.
bool filter_band(const PictureBandSource& bands, int width, int first, int end, PngBand& band) {
    const PictureLineSource lines = bands();
    const auto packed_bytes = static_cast<std::size_t>(packed_row_bytes(width));
    std::vector<std::uint8_t> above(packed_bytes); // zeros above the top line
    std::vector<std::uint8_t> packed(packed_bytes);
    const auto packed_line = [&](int y, std::vector<std::uint8_t>& into) {
        const std::span<const std::uint8_t> line = lines(y);
        return line.size() == static_cast<std::size_t>(width) && pack_row(line, into.data());
    };
    if (first > 0 && !packed_line(first - 1, above)) {
        return false;
    }
    band.filtered.resize(static_cast<std::size_t>(end - first) * (packed_bytes + 1));
    std::uint8_t* filtered = band.filtered.data();
    for (int y = first; y < end; ++y, filtered += packed_bytes + 1) {
        if (!packed_line(y, packed)) {
            return false;
        }
        filter_row(packed, above, filtered);
        std::swap(packed, above);
    }
    return true;
}

// Band `number` drawn, filtered and compressed, the first after the
// stream's header.
bool make_band(const PictureBandSource& bands, int width, int height, PngBanding banding,
               int number, PngBand& band) {
    const int first = number * banding.lines_per_band;
    const int end = std::min(height, first + banding.lines_per_band);
    RawDeflater deflater;
    if (!filter_band(bands, width, first, end, band) ||
        !deflater.compress(band.filtered, end == height, band.deflated)) {
        return false;
    }
    band.adler = adler32(adler32(0, nullptr, 0), band.filtered.data(),
                         static_cast<uInt>(band.filtered.size()));
    if (number == 0) {
        band.deflated.insert(band.deflated.begin(), zlib_header.begin(), zlib_header.end());
    }
    return true;
}

void append_big_endian(std::vector<std::uint8_t>& bytes, uLong value) {
    for (int shift = 24; shift >= 0; shift -= 8) {
        bytes.push_back(static_cast<std::uint8_t>(value >> shift));
    }
}

} // namespace

PngBanding png_banding(int width, int height) {
    const auto row_bytes = static_cast<std::size_t>(packed_row_bytes(width)) + 1;
    const int lines = static_cast<int>(std::max<std::size_t>(1, band_bytes / row_bytes));
    const int band_count = (height + lines - 1) / lines;
    const int cores = static_cast<int>(std::max(1U, std::thread::hardware_concurrency()));
    return {lines, std::clamp(std::min(cores, band_count), 1, most_threads)};
}

bool worth_banding(int width, int height) {
    const int lines = png_banding(width, height).lines_per_band;
    return (height + lines - 1) / lines >= fewest_bands;
}

bool write_png_in_bands(int width, int height, const PictureBandSource& bands,
                        const PngByteSink& sink, PngBanding banding) {
    if (width <= 0 || height <= 0 || banding.lines_per_band <= 0 || banding.threads <= 0) {
        return false;
    }
    PngWriter writer(sink);
    if (!writer.made() || !writer.write_header(width, height)) {
        return false;
    }
    const int band_count = (height + banding.lines_per_band - 1) / banding.lines_per_band;
    OrderedBands<PngBand> work(band_count, banding.threads, banding.threads * slots_per_thread,
                               [&](int number, PngBand& band) {
                                   return make_band(bands, width, height, banding, number, band);
                               });
    uLong adler = adler32(0, nullptr, 0);
    const bool written = work.take_all([&](int number, PngBand& band) {
        adler = adler32_combine(adler, band.adler, static_cast<z_off_t>(band.filtered.size()));
        if (number == band_count - 1) {
            append_big_endian(band.deflated, adler);
        }
        return writer.write_chunk("IDAT", band.deflated);
    });
    return written && writer.write_chunk("IEND", {});
}

} // namespace tilvern
