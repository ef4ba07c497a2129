// Reading any bytes as XBin: it succeeds exactly when the header is whole
// and sane, in the header's size (the height capped); and the art written
// back as XBin reads as the same cells.

#include "formats/art_limits.h"
#include "formats/xbin.h"
#include "fuzz/art_check.h"
#include "fuzz/fuzz_input.h"

#include <algorithm>
#include <cstring>
#include <span>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> file(data, size);
    const tilvern::ArtReading reading = tilvern::read_xbin(file);

    const bool whole_header = size >= 11 && std::memcmp(data, "XBIN\x1A", 5) == 0;
    const int width = whole_header ? data[5] | data[6] << 8 : 0;
    const int height = whole_header ? data[7] | data[8] << 8 : 0;
    const int font_height = whole_header ? data[9] : 0;
    const bool sane = whole_header && width >= 1 && width <= tilvern::max_art_width &&
                      height >= 1 && font_height >= 1 && font_height <= 32;
    TILVERN_FUZZ_CHECK(reading.succeeded() == sane);
    if (!sane) {
        TILVERN_FUZZ_CHECK(!reading.why_not().empty());
        return 0;
    }
    const tilvern::Art& art = reading.art();
    tilvern::fuzz::check_art_shape(art);
    TILVERN_FUZZ_CHECK(art.width() == width);
    TILVERN_FUZZ_CHECK(art.height() == std::min(height, tilvern::max_art_height));

    const tilvern::ArtReading again = tilvern::read_xbin(tilvern::write_xbin(art, {2024, 5, 17}));
    TILVERN_FUZZ_CHECK(again.succeeded() && again.art().cells() == art.cells());
    return 0;
}
