/*
 * Takes a SAUCE record off the end of a file, and makes one for a new file. split_sauce works
 * backwards from the last byte, cutting the record, then a comment block, then one SUB; info_of
 * turns the record's fields into a size according to its data type. For writing,
 * append_sauce_trailer measures the data before sauce_trailer lays out the bytes. Both directions
 * use the same offsets, and numbers stand low byte first.
 */
#include "formats/sauce.h"

#include <algorithm>
#include <cassert>
#include <cstdio>
#include <string_view>

namespace tilvern {
namespace {

constexpr std::string_view sauce_id = "SAUCE00";
constexpr std::string_view comment_id = "COMNT";
constexpr std::string_view font_name = "IBM VGA";

// The record's fields, by offset and size.
struct Field {
    std::size_t offset;
    std::size_t size;
};
constexpr Field title_field{7, sauce_title_length};
constexpr Field author_field{42, sauce_author_length};
constexpr Field group_field{62, sauce_group_length};
constexpr Field date_field{82, 8};
constexpr std::size_t file_size_offset = 90;
constexpr std::size_t data_type_offset = 94;
constexpr std::size_t file_type_offset = 95;
constexpr std::size_t type_info_offset = 96;
constexpr std::size_t comments_offset = 104;
constexpr std::size_t flags_offset = 105;
constexpr Field font_field{106, 22};

// The size is compared first, so that std::equal never reads past the end of short bytes.
bool starts_with(std::span<const std::uint8_t> bytes, std::string_view id) {
    return bytes.size() >= id.size() && std::equal(id.begin(), id.end(), bytes.begin());
}

// A text field up to its first NUL, less the blanks that pad it.
std::string text_of(std::span<const std::uint8_t> record, Field field) {
    const auto bytes = record.subspan(field.offset, field.size);
    const auto end = std::find(bytes.begin(), bytes.end(), std::uint8_t{0});
    std::string text(bytes.begin(), end);
    // In a field of blanks alone find_last_not_of gives npos, and npos + 1 is 0, so the whole text
    // goes.
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

std::uint16_t word_at(std::span<const std::uint8_t> bytes, std::size_t offset) {
    return static_cast<std::uint16_t>(bytes[offset] | bytes[offset + 1] << 8);
}

std::uint32_t double_word_at(std::span<const std::uint8_t> bytes, std::size_t offset) {
    return static_cast<std::uint32_t>(word_at(bytes, offset)) |
           static_cast<std::uint32_t>(word_at(bytes, offset + 2)) << 16;
}

// Reads at fixed offsets without checking them: the bytes must hold a whole record, which
// split_sauce makes sure of by the file's size.
SauceRecord record_of(std::span<const std::uint8_t> bytes) {
    SauceRecord record;
    record.title = text_of(bytes, title_field);
    record.author = text_of(bytes, author_field);
    record.group = text_of(bytes, group_field);
    record.date = text_of(bytes, date_field);
    record.font = text_of(bytes, font_field);
    record.file_size = double_word_at(bytes, file_size_offset);
    record.data_type = bytes[data_type_offset];
    record.file_type = bytes[file_type_offset];
    for (std::size_t i = 0; i < record.type_info.size(); ++i) {
        record.type_info[i] = word_at(bytes, type_info_offset + 2 * i);
    }
    record.comment_lines = bytes[comments_offset];
    record.flags = bytes[flags_offset];
    return record;
}

// Fills the whole field with the padding, then lays the text over its start. The text must already
// fit: the details are cut to size before they come here.
void put_text(std::span<std::uint8_t> record, Field field, std::string_view text,
              std::uint8_t padding) {
    assert(text.size() <= field.size);
    std::fill_n(record.begin() + static_cast<long>(field.offset), field.size, padding);
    std::copy(text.begin(), text.end(), record.begin() + static_cast<long>(field.offset));
}

// Keeps the low 16 bits only; a longer number takes two calls.
void put_word(std::span<std::uint8_t> bytes, std::size_t offset, std::uint32_t value) {
    bytes[offset] = static_cast<std::uint8_t>(value & 0xFFU);
    bytes[offset + 1] = static_cast<std::uint8_t>(value >> 8 & 0xFFU);
}

// The asserted ranges keep the text to eight digits, which with the closing NUL fill the nine
// characters. A CalendarDate left at its zeros fails the assertion, as month and day start at 1.
std::string date_text(CalendarDate date) {
    assert(date.year >= 0 && date.year <= 9999 && date.month >= 1 && date.month <= 12 &&
           date.day >= 1 && date.day <= 31);
    char text[9];
    std::snprintf(text, sizeof text, "%04d%02d%02d", date.year, date.month, date.day);
    return text;
}

} // namespace

// The scene's files often carry a FileSize or a comment count that is
// wrong, and its readers go by the id alone: so does this one. A count that
// finds no block leaves the bytes before the record to the art.
SaucedBytes split_sauce(std::span<const std::uint8_t> file) {
    // Also keeps the subtraction below from wrapping around on a short file.
    if (file.size() < sauce_record_size) {
        return {file, std::nullopt};
    }
    const std::size_t record_start = file.size() - sauce_record_size;
    if (!starts_with(file.subspan(record_start), sauce_id)) {
        return {file, std::nullopt};
    }
    SauceRecord record = record_of(file.subspan(record_start));
    std::size_t data_end = record_start;
    // Two comment lines, for example, make a block of 5 + 2 x 64 = 133 bytes.
    const std::size_t block_size =
        comment_id.size() + sauce_comment_line_size * record.comment_lines;
    // The block's size is tested before it is subtracted: a count too large for the file would
    // wrap the offset around.
    if (record.comment_lines > 0 && block_size <= record_start &&
        starts_with(file.subspan(record_start - block_size), comment_id)) {
        data_end -= block_size;
    }
    // Just one SUB goes, so any before it stay in the art. data_end is 0 when nothing precedes the
    // record, and then there is no byte to look at.
    if (data_end > 0 && file[data_end - 1] == end_of_file_byte) {
        --data_end;
    }
    // The data is a view into the file's bytes, which must outlive it; the record owns its texts.
    return {file.first(data_end), std::move(record)};
}

SauceInfo info_of(const SauceRecord& record) {
    SauceInfo info{record.title, record.author, record.group, record.non_blink(), 0, 0};
    switch (static_cast<SauceDataType>(record.data_type)) {
    case SauceDataType::character:
    case SauceDataType::xbin:
        info.width = record.type_info[0];
        info.height = record.type_info[1];
        break;
    case SauceDataType::binary_text:
        // A file type of 80 means 160 columns. The height stays 0 here, and both stay 0 for a data
        // type not listed.
        info.width = 2 * record.file_type;
        break;
    }
    return info;
}

std::vector<std::uint8_t> sauce_trailer(const SauceFields& fields) {
    // Starting from zeros settles what is not written below, such as the comment count and the
    // last two type words.
    std::vector<std::uint8_t> trailer(1 + sauce_record_size, 0);
    trailer[0] = end_of_file_byte;
    const std::span<std::uint8_t> record = std::span(trailer).subspan(1);
    std::copy(sauce_id.begin(), sauce_id.end(), record.begin());
    // The view leads into the string in fields, not into a copy, so it is still good when put_text
    // reads it.
    const auto cut = [](const std::string& text, Field field) {
        return std::string_view(text).substr(0, field.size);
    };
    put_text(record, title_field, cut(fields.details.title, title_field), ' ');
    put_text(record, author_field, cut(fields.details.author, author_field), ' ');
    put_text(record, group_field, cut(fields.details.group, group_field), ' ');
    put_text(record, date_field, date_text(fields.date), ' ');
    // Low word first: 70000 is written as 4464, then 1.
    put_word(record, file_size_offset, fields.file_size & 0xFFFFU);
    put_word(record, file_size_offset + 2, fields.file_size >> 16);
    record[data_type_offset] = static_cast<std::uint8_t>(fields.data_type);
    record[file_type_offset] = fields.file_type;
    put_word(record, type_info_offset, fields.width);
    put_word(record, type_info_offset + 2, fields.height);
    record[flags_offset] = fields.ice_colours ? 1 : 0;
    put_text(record, font_field, font_name, 0);
    return trailer;
}

void append_sauce_trailer(std::vector<std::uint8_t>& data, SauceFields fields) {
    // Taken before the trailer is added, so that the SUB and the record are not counted; a size
    // the caller set is replaced.
    fields.file_size = static_cast<std::uint32_t>(data.size());
    const std::vector<std::uint8_t> trailer = sauce_trailer(fields);
    data.insert(data.end(), trailer.begin(), trailer.end());
}

} // namespace tilvern
