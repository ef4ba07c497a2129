// Reading any bytes as ANSI art: it always succeeds, in bounded size, as
// wide as a SAUCE record says where art may be that wide, else 80; no more rows than bytes can
// write, and the same art when read twice.

#include "formats/ansi_reading.h"
#include "formats/art_limits.h"
#include "formats/sauce.h"
#include "fuzz/art_check.h"
#include "fuzz/fuzz_input.h"

#include <span>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> file(data, size);
    const tilvern::ArtReading reading = tilvern::read_ansi(file);
    TILVERN_FUZZ_CHECK(reading.succeeded());
    const tilvern::Art& art = reading.art();
    tilvern::fuzz::check_art_shape(art);

    const tilvern::SaucedBytes sauced = tilvern::split_sauce(file);
    TILVERN_FUZZ_CHECK(art.sauce().has_value() == sauced.record.has_value());
    const bool sauce_width = sauced.record && sauced.record->data_type == 1 &&
                             tilvern::is_sane_art_width(sauced.record->type_info[0]);
    TILVERN_FUZZ_CHECK(art.width() == (sauce_width ? sauced.record->type_info[0] : 80));
    // A row is written only by a byte of its own, so an art of no bytes
    // has no rows.
    TILVERN_FUZZ_CHECK(art.height() == 0 || !sauced.data.empty());

    TILVERN_FUZZ_CHECK(tilvern::read_ansi(file).art() == art);
    return 0;
}
