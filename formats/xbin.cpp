/*
 * Reads and writes XBin files. Reading checks the header, steps over a palette and font if the
 * flags announce them, and feeds the cells, plain or compressed, to a CellSink that fills the art
 * row by row. Cell data that ends early is no failure: the cells not reached keep what the new Art
 * gave them. Writing produces the plain form alone, followed by a SAUCE trailer.
 */
#include "formats/xbin.h"

#include "formats/art_limits.h"

#include <algorithm>
#include <string_view>

namespace tilvern {
namespace {

constexpr std::string_view xbin_id = "XBIN\x1A";
constexpr std::size_t header_size = 11;
constexpr int written_font_height = 16;
constexpr int most_font_height = 32;
constexpr std::size_t palette_size = 48;
constexpr std::size_t glyphs_in_font = 256;

enum Flag : std::uint8_t {
    has_palette = 1,
    has_font = 2,
    compressed = 4,
    non_blink = 8,
    has_512_characters = 16,
};

struct Header {
    int width = 0;
    int height = 0;
    int font_height = 0;
    std::uint8_t flags = 0;

    bool has(Flag flag) const { return (flags & flag) != 0; }
    // A font 16 high takes 16 * 256 = 4096 bytes, or 8192 with 512 characters.
    std::size_t font_size() const {
        return static_cast<std::size_t>(font_height) * glyphs_in_font *
               (has(has_512_characters) ? 2 : 1);
    }
};

// Low byte first, as put_word in write_xbin writes it.
int word_at(std::span<const std::uint8_t> bytes, std::size_t offset) {
    return bytes[offset] | bytes[offset + 1] << 8;
}

// Where the cells go next, and whether the art is full.
class CellSink {
  public:
    explicit CellSink(Art& art) : art_(art) {}

    bool full() const { return next_ == art_.cells().size(); }
    void put(ArtCell cell) {
        // Cells past the end are dropped here, so a run may be longer than the room left.
        if (full()) {
            return;
        }
        const auto width = static_cast<std::size_t>(art_.width());
        // At width 80, cell 165 goes to column 5 of row 2.
        art_.at(static_cast<int>(next_ % width), static_cast<int>(next_ / width)) = cell;
        ++next_;
    }

  private:
    Art& art_;
    std::size_t next_ = 0;
};

void read_plain(std::span<const std::uint8_t> bytes, CellSink& sink) {
    // A last byte without a partner is left out.
    for (std::size_t i = 0; i + 1 < bytes.size() && !sink.full(); i += 2) {
        sink.put(ArtCell{bytes[i], bytes[i + 1]});
    }
}

// Each run: a byte whose top two bits give its kind and low six bits its
// length less one; then pairs, or a character and attributes, or an
// attribute and characters, or one pair for the whole run.
void read_compressed(std::span<const std::uint8_t> bytes, CellSink& sink) {
    std::size_t next = 0;
    const auto take = [&](std::uint8_t& byte) {
        if (next >= bytes.size()) {
            return false;
        }
        byte = bytes[next++];
        return true;
    };
    std::uint8_t run = 0;
    while (!sink.full() && take(run)) {
        const int kind = run >> 6;
        // The byte 0x85 is kind 2 with length 6: one attribute, then six characters. The stored
        // length is one less, so a run has 1 to 64 cells.
        const int length = (run & 0x3F) + 1;
        ArtCell cell;
        if (kind == 1 && !take(cell.character)) {
            return;
        }
        if (kind == 2 && !take(cell.attribute)) {
            return;
        }
        if (kind == 3 && !(take(cell.character) && take(cell.attribute))) {
            return;
        }
        // What the run shares was read once above; here only what differs from cell to cell is
        // taken. Runs may cross from one row into the next, since the sink alone keeps the
        // position.
        for (int i = 0; i < length; ++i) {
            if ((kind == 0 || kind == 2) && !take(cell.character)) {
                return;
            }
            if ((kind == 0 || kind == 1) && !take(cell.attribute)) {
                return;
            }
            sink.put(cell);
        }
    }
}

} // namespace

ArtReading read_xbin(std::span<const std::uint8_t> file) {
    // The size test comes first, so that the comparison and the header fields below stay inside
    // the file.
    if (file.size() < header_size || !std::equal(xbin_id.begin(), xbin_id.end(), file.begin())) {
        return ArtReading::failed("The file is no XBin.");
    }
    const Header header{word_at(file, 5), word_at(file, 7), file[9], file[10]};
    if (!is_sane_art_width(header.width) || header.height < 1) {
        return ArtReading::failed("The XBin's size is impossible.");
    }
    // Checked even when no font is in the file.
    if (header.font_height < 1 || header.font_height > most_font_height) {
        return ArtReading::failed("The XBin's font height is impossible.");
    }

    std::size_t cells_start = header_size;
    // Palette and font are only skipped; the art keeps neither.
    cells_start += header.has(has_palette) ? palette_size : 0;
    cells_start += header.has(has_font) ? header.font_size() : 0;
    const SaucedBytes sauced = split_sauce(file);
    // A file that ends inside its palette or font yields an empty span here, as subspan must not
    // start past the end.
    const auto cells = sauced.data.subspan(std::min(cells_start, sauced.data.size()));

    // A taller file is read down to max_art_height; the sink is then full, and the remaining rows
    // are ignored.
    Art art(header.width, std::min(header.height, max_art_height), FileFormat::xbin);
    CellSink sink(art);
    if (header.has(compressed)) {
        read_compressed(cells, sink);
    } else {
        read_plain(cells, sink);
    }
    if (sauced.record) {
        art.set_sauce(info_of(*sauced.record));
    }
    return ArtReading::read(std::move(art));
}

std::vector<std::uint8_t> write_xbin(const Art& art, CalendarDate date, const ArtDetails& details) {
    std::vector<std::uint8_t> bytes(xbin_id.begin(), xbin_id.end());
    const auto put_word = [&bytes](int value) {
        bytes.push_back(static_cast<std::uint8_t>(value & 0xFF));
        bytes.push_back(static_cast<std::uint8_t>(value >> 8 & 0xFF));
    };
    put_word(art.width());
    put_word(art.height());
    bytes.push_back(written_font_height);
    // This is the only flag set, so no palette or font follows and the cells start right after the
    // 11 header bytes, as plain pairs.
    bytes.push_back(non_blink);
    for (const ArtCell& cell : art.cells()) {
        bytes.push_back(cell.character);
        bytes.push_back(cell.attribute);
    }
    append_sauce_trailer(bytes, {.data_type = SauceDataType::xbin,
                                 .width = static_cast<std::uint16_t>(art.width()),
                                 .height = static_cast<std::uint16_t>(art.height()),
                                 .date = date,
                                 .details = details});
    return bytes;
}

} // namespace tilvern
