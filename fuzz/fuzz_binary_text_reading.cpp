// Reading any bytes as binary text, with or without SAUCE: it always
// succeeds in bounded size; each cell is the pair of bytes at its place in
// the art's bytes, and the cells past their end are unwritten.

#include "formats/binary_text.h"
#include "formats/sauce.h"
#include "fuzz/art_check.h"
#include "fuzz/fuzz_input.h"

#include <span>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> file(data, size);
    const tilvern::ArtReading reading = tilvern::read_binary_text(file);
    TILVERN_FUZZ_CHECK(reading.succeeded());
    const tilvern::Art& art = reading.art();
    tilvern::fuzz::check_art_shape(art);

    const std::span<const std::uint8_t> cells = tilvern::split_sauce(file).data;
    const std::size_t row_size = 2 * static_cast<std::size_t>(art.width());
    if (art.height() < tilvern::max_art_height) {
        TILVERN_FUZZ_CHECK(static_cast<std::size_t>(art.height()) ==
                           (cells.size() + row_size - 1) / row_size);
    }
    for (std::size_t i = 0; i < art.cells().size(); ++i) {
        const tilvern::ArtCell cell = art.cells()[i];
        const tilvern::ArtCell expected{
            2 * i < cells.size() ? cells[2 * i] : tilvern::unwritten_cell.character,
            2 * i + 1 < cells.size() ? cells[2 * i + 1] : tilvern::unwritten_cell.attribute};
        TILVERN_FUZZ_CHECK(cell == expected);
    }
    return 0;
}
