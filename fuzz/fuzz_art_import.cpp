// Importing any bytes as art, as the import window does: the reader chosen
// by a name the input picks, the boxes' cells from its next bytes, then the
// cells taken placed on a screen and drawn. Whatever is read, the cells
// taken lie on both the art and the screen, each screen cell they reach
// holds its art cell afterwards and every other keeps what it held.

#include "art_files/art_file_reading.h"
#include "art_files/art_picture.h"
#include "art_files/import_boxes.h"
#include "formats/format_table.h"
#include "formats/screen_art.h"
#include "fuzz/fuzz_check.h"
#include "fuzz/fuzz_input.h"

#include <array>
#include <span>

namespace {

constexpr std::array<const char*, 4> names = {"art.ans", "art.bin", "art.xb", "art.nfo"};
constexpr std::size_t header_size = 5;

int within(std::uint8_t byte, tilvern::BoxRange range) {
    return range.low + byte % (range.high - range.low + 1);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace tilvern;
    if (size < header_size) {
        return 0;
    }
    const std::span<const std::uint8_t> file(data + header_size, size - header_size);
    const char* name = names[data[0] % names.size()];
    const ArtReading reading = read_format(art_format_for(name, file), file);
    if (!reading.succeeded()) {
        return 0;
    }
    const Art& art = reading.art();
    const CellPosition from{within(data[1], from_column_range(art)),
                            within(data[2], from_row_range(art))};
    const CellPosition to{within(data[3], to_column_range()), within(data[4], to_row_range())};
    const ArtArea taken = cells_taken(art, from, to);
    TILVERN_FUZZ_CHECK(clipped_to_art(art, taken) == taken || taken.width == 0 ||
                       taken.height == 0);
    TILVERN_FUZZ_CHECK(to.column + taken.width <= screen_width);
    TILVERN_FUZZ_CHECK(to.row + taken.height <= screen_height);

    Plane characters;
    Plane attributes;
    characters.bytes().fill(111);
    attributes.bytes().fill(42);
    place_art(art, from, to, characters, attributes);
    for (int y = 0; y < screen_height; ++y) {
        for (int x = 0; x < screen_width; ++x) {
            const int dx = x - to.column;
            const int dy = y - to.row;
            const bool reached = dx >= 0 && dx < taken.width && dy >= 0 && dy < taken.height;
            const ArtCell expected =
                reached ? art.at(from.column + dx, from.row + dy) : ArtCell{111, 42};
            TILVERN_FUZZ_CHECK((ArtCell{characters(x, y), attributes(x, y)}) == expected);
        }
    }
    const ColourPicture picture = draw_art_colours(art, taken);
    TILVERN_FUZZ_CHECK(picture.colours.size() == static_cast<std::size_t>(taken.width) * 8 *
                                                     static_cast<std::size_t>(taken.height) * 16);
    return 0;
}
