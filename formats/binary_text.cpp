/*
 * Turns pairs of character and attribute bytes into art and back. Reading splits off the SAUCE
 * record first, since the record may supply the width, and the width decides how many rows the
 * remaining bytes fill. Writing lays the cells out as the same pairs, then appends a SAUCE trailer
 * that states the width in turn.
 */
#include "formats/binary_text.h"

#include "formats/art_limits.h"

#include <algorithm>

namespace tilvern {
namespace {

int width_for(std::optional<int> given, const std::optional<SauceRecord>& record) {
    if (given) {
        return *given;
    }
    // For this data type the file type byte counts pairs of columns: 40 means 80 columns. A byte
    // of 0 gives width 0, which is not sane, so the default is used.
    if (record && record->data_type == static_cast<std::uint8_t>(SauceDataType::binary_text) &&
        is_sane_art_width(2 * record->file_type)) {
        return 2 * record->file_type;
    }
    return default_art_width;
}

} // namespace

ArtReading read_binary_text(std::span<const std::uint8_t> file, std::optional<int> width) {
    if (width && !is_sane_art_width(*width)) {
        return ArtReading::failed("The art's width must be 1 to 1024 cells.");
    }
    const SaucedBytes sauced = split_sauce(file);
    const int art_width = width_for(width, sauced.record);
    const std::size_t row_size = 2 * static_cast<std::size_t>(art_width);
    // Rounds up, so that a part row still gets a row: at width 80, 161 bytes make 2 rows of 160.
    // No bytes make an art of no rows.
    const std::size_t rows = (sauced.data.size() + row_size - 1) / row_size;
    const int height = static_cast<int>(std::min(rows, static_cast<std::size_t>(max_art_height)));

    Art art(art_width, height, FileFormat::binary_text);
    const std::size_t cells =
        std::min(sauced.data.size() / 2, static_cast<std::size_t>(height) * art_width);
    for (std::size_t i = 0; i < cells; ++i) {
        const int x = static_cast<int>(i % static_cast<std::size_t>(art_width));
        const int y = static_cast<int>(i / static_cast<std::size_t>(art_width));
        art.at(x, y) = ArtCell{sauced.data[2 * i], sauced.data[2 * i + 1]};
    }
    // A lone character byte at the end still shows, in its unwritten colour.
    if (sauced.data.size() % 2 == 1 && cells < art.cells().size()) {
        // Here cells is the index of the first cell left unfilled: with 161 bytes at width 80 it
        // is 80, so the byte lands in column 0 of row 1.
        const int x = static_cast<int>(cells % static_cast<std::size_t>(art_width));
        const int y = static_cast<int>(cells / static_cast<std::size_t>(art_width));
        art.at(x, y).character = sauced.data.back();
    }
    if (sauced.record) {
        art.set_sauce(info_of(*sauced.record));
    }
    return ArtReading::read(std::move(art));
}

std::vector<std::uint8_t> binary_text_cells(const Art& art) {
    std::vector<std::uint8_t> bytes;
    bytes.reserve(2 * art.cells().size());
    for (const ArtCell& cell : art.cells()) {
        bytes.push_back(cell.character);
        bytes.push_back(cell.attribute);
    }
    return bytes;
}

std::vector<std::uint8_t> write_binary_text(const Art& art, CalendarDate date,
                                            const ArtDetails& details) {
    std::vector<std::uint8_t> bytes = binary_text_cells(art);
    // TInfo1 holds the width too, where some readers look for it.
    append_sauce_trailer(bytes, {.data_type = SauceDataType::binary_text,
                                 .file_type = static_cast<std::uint8_t>(art.width() / 2),
                                 .width = static_cast<std::uint16_t>(art.width()),
                                 .date = date,
                                 .details = details});
    return bytes;
}

} // namespace tilvern
