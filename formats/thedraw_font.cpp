/*
 * Parses a font file into TheDrawFont values, checking each length and offset before it is used.
 * After the signature, read_thedraw_fonts walks the records one by one; read_font checks a
 * record's header, cuts out its letter block and has read_letter decode each letter that the
 * offset table points to. The size read_font returns is what moves the walk to the next record.
 * The first failure ends the whole read, and its reason is passed up, with the font and letter
 * added on the way.
 */
#include "formats/thedraw_font.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace tilvern {
namespace {

using Bytes = std::span<const std::uint8_t>;
using FontsReading = Reading<std::vector<TheDrawFont>>;

constexpr std::array<std::uint8_t, 20> signature = {19,  'T', 'h', 'e', 'D', 'r', 'a',
                                                    'w', ' ', 'F', 'O', 'N', 'T', 'S',
                                                    ' ', 'f', 'i', 'l', 'e', 0x1A};
constexpr std::array<std::uint8_t, 4> record_start = {0x55, 0xAA, 0x00, 0xFF};

// Where the fields lie in a font record.
constexpr std::size_t name_length_at = 4;
constexpr std::size_t name_at = 5;
constexpr std::size_t max_name_length = 12;
constexpr std::size_t type_at = 21;
constexpr std::size_t spacing_at = 22;
constexpr std::size_t block_size_at = 23;
constexpr std::size_t offsets_at = 25;
// The offset table starts at 25 and has 94 two-byte entries, so the header ends at 25 + 188 = 213,
// where the letter block begins.
constexpr std::size_t record_header_size = 213;
constexpr int max_spacing = 40;
constexpr std::uint16_t no_letter = 0xFFFF;

constexpr std::uint8_t letter_end = 0x00;
constexpr std::uint8_t row_end = 0x0D;
constexpr std::uint8_t drawn_cells_end = '&';

// Low byte first: 0x34 0x12 reads as 0x1234. The caller makes sure that both bytes exist.
std::uint16_t word_at(Bytes bytes, std::size_t at) {
    return static_cast<std::uint16_t>(bytes[at] | bytes[at + 1] << 8U);
}

// Fonts are counted from 0 in the code and from 1 in messages.
std::string named(std::size_t font) { return "Font " + std::to_string(font + 1); }

// The letter at the start of `bytes`, which run to the end of its block, or
// why not.
Reading<TheDrawLetter> read_letter(Bytes bytes, TheDrawType type) {
    if (bytes.size() < 2) {
        return Reading<TheDrawLetter>::failed("runs past its block's end");
    }
    TheDrawLetter letter;
    letter.width = bytes[0];
    letter.height = bytes[1];
    // Cells start as not present, so places that no byte reaches need no further marking. In a
    // block font of width 3 and height 2, the bytes A, B, 0x0D, C, 0x00 fill cells 0, 1 and 3 and
    // leave 2, 4 and 5 absent.
    letter.cells.resize(static_cast<std::size_t>(letter.width) *
                        static_cast<std::size_t>(letter.height));
    int x = 0;
    int y = 0;
    bool row_drawn = true;
    for (std::size_t at = 2; at < bytes.size();) {
        const std::uint8_t byte = bytes[at++];
        if (byte == letter_end) {
            return Reading<TheDrawLetter>::read(std::move(letter));
        }
        if (byte == row_end) {
            ++y;
            x = 0;
            row_drawn = true;
            continue;
        }
        if (byte == drawn_cells_end) {
            // The rest of the row is still read, for its bytes must be passed over to find the
            // row's end, but none of it is stored.
            row_drawn = false;
            continue;
        }
        TheDrawCell cell{true, byte, 0};
        // The attribute is taken in the same step as its character, so a value such as 0x00 or
        // 0x0D there is a colour and not an end mark. This holds for undrawn cells too, which
        // keeps the pairs aligned.
        if (type == TheDrawType::colour) {
            if (at == bytes.size()) {
                break;
            }
            cell.attribute = bytes[at++];
        }
        // The data may hold more columns or rows than the letter's size gives; those cells are
        // read and dropped, so the index stays inside the vector.
        if (row_drawn && x < letter.width && y < letter.height) {
            letter.cells[static_cast<std::size_t>(y) * static_cast<std::size_t>(letter.width) +
                         static_cast<std::size_t>(x)] = cell;
        }
        ++x;
    }
    // Reached when the block ends before the closing byte, or between a character and its
    // attribute.
    return Reading<TheDrawLetter>::failed("runs past its block's end");
}

// The font whose record starts `bytes`, and the record's size; or why not.
struct ReadFont {
    TheDrawFont font;
    std::size_t size = 0;
};

Reading<ReadFont> read_font(Bytes bytes, std::size_t number) {
    using FontReading = Reading<ReadFont>;
    // This comes first because the fixed fields below are read without further checks.
    if (bytes.size() < record_header_size) {
        return FontReading::failed(named(number) + " of the file is cut short.");
    }
    if (!std::equal(record_start.begin(), record_start.end(), bytes.begin())) {
        return FontReading::failed(named(number) + " of the file does not start as a font.");
    }
    const std::size_t name_length = bytes[name_length_at];
    if (name_length > max_name_length) {
        return FontReading::failed(named(number) + "'s name is longer than 12.");
    }
    // Tested before the cast further down, so the enum holds just its three named values.
    if (bytes[type_at] > static_cast<std::uint8_t>(TheDrawType::colour)) {
        return FontReading::failed(named(number) + "'s type is not 0, 1 or 2.");
    }
    if (bytes[spacing_at] > max_spacing) {
        return FontReading::failed(named(number) + "'s spacing is over 40.");
    }
    const std::size_t block_size = word_at(bytes, block_size_at);
    // The subtraction cannot wrap, since the record is known to hold at least a header.
    if (bytes.size() - record_header_size < block_size) {
        return FontReading::failed(named(number) + "'s letters run past the end of the file.");
    }
    const Bytes block = bytes.subspan(record_header_size, block_size);

    ReadFont read;
    TheDrawFont& font = read.font;
    font.name.assign(bytes.begin() + name_at, bytes.begin() + name_at + name_length);
    font.type = static_cast<TheDrawType>(bytes[type_at]);
    font.spacing = bytes[spacing_at];
    for (std::size_t i = 0; i < thedraw_letter_count; ++i) {
        const std::uint16_t offset = word_at(bytes, offsets_at + 2 * i);
        if (offset == no_letter) {
            // A missing letter still takes its place, because TheDrawFont::letter finds a letter
            // by its position.
            font.letters.emplace_back();
            continue;
        }
        const char letter = static_cast<char>(thedraw_first_code + i);
        if (offset >= block.size()) {
            return FontReading::failed(named(number) + "'s letter " + letter +
                                       " lies outside its block.");
        }
        // The letter gets the block from its offset to the block's end, not to the next offset, so
        // letters may share bytes or lie in any order.
        Reading<TheDrawLetter> letter_read = read_letter(block.subspan(offset), font.type);
        if (!letter_read.succeeded()) {
            return FontReading::failed(named(number) + "'s letter " + letter + ' ' +
                                       letter_read.why_not() + '.');
        }
        font.letters.emplace_back(std::move(letter_read).value());
    }
    read.size = record_header_size + block_size;
    return FontReading::read(std::move(read));
}

} // namespace

const TheDrawLetter* TheDrawFont::letter(char32_t code) const {
    if (code < thedraw_first_code || code > thedraw_last_code) {
        return nullptr;
    }
    // The index needs all 94 places to be there, as read_font leaves them. The pointer returned
    // belongs to the font and lasts no longer than its letters do.
    const std::optional<TheDrawLetter>& found = letters[code - thedraw_first_code];
    return found ? &*found : nullptr;
}

bool starts_as_thedraw(std::span<const std::uint8_t> bytes) {
    return bytes.size() >= signature.size() &&
           std::equal(signature.begin(), signature.end(), bytes.begin());
}

FontsReading read_thedraw_fonts(std::span<const std::uint8_t> bytes) {
    if (!starts_as_thedraw(bytes)) {
        return FontsReading::failed(
            "It is not a TheDraw font file: it does not start with TheDraw's signature.");
    }
    std::vector<TheDrawFont> fonts;
    // A zero byte where a record would start ends the bundle, and whatever follows it is not
    // looked at.
    for (std::size_t at = signature.size(); at < bytes.size() && bytes[at] != 0;) {
        Reading<ReadFont> read = read_font(bytes.subspan(at), fonts.size());
        if (!read.succeeded()) {
            return FontsReading::failed(read.why_not());
        }
        // The size is read before the next line moves the value out.
        at += read.value().size;
        fonts.push_back(std::move(read).value().font);
    }
    if (fonts.empty()) {
        return FontsReading::failed("The TheDraw font file holds no font.");
    }
    return FontsReading::read(std::move(fonts));
}

} // namespace tilvern
