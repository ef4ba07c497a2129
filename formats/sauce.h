#pragma once
// SAUCE 00, the record the scene appends to art: 128 bytes at the very end
// of a file, after an end-of-file byte (SUB) and an optional comment block
// ("COMNT" and 64 bytes a line). Reading finds the record and the art's own
// bytes before it; writing makes the SUB and a record.

#include "formats/art.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace tilvern {

inline constexpr std::uint8_t end_of_file_byte = 26;
inline constexpr std::size_t sauce_record_size = 128;
inline constexpr std::size_t sauce_comment_line_size = 64;

// The data types of the art this program reads and writes.
enum class SauceDataType : std::uint8_t { character = 1, binary_text = 5, xbin = 6 };
// The character type's file type of ANSI art.
inline constexpr std::uint8_t sauce_ansi_file_type = 1;

struct SauceRecord {
    // Text fields as their bytes, without the padding.
    std::string title;
    std::string author;
    std::string group;
    std::string date;
    std::string font;
    std::uint32_t file_size = 0;
    std::uint8_t data_type = 0;
    std::uint8_t file_type = 0;
    std::array<std::uint16_t, 4> type_info{};
    std::uint8_t comment_lines = 0;
    std::uint8_t flags = 0;

    bool non_blink() const { return (flags & 1U) != 0; }
};

struct SaucedBytes {
    // The art's bytes: with a record, those before the comment block (or the
    // record) less the one SUB that ends them; else every byte.
    std::span<const std::uint8_t> data;
    std::optional<SauceRecord> record;
};

// Splits a file into its art and its record. The record is there wherever
// "SAUCE00" starts the last 128 bytes, whatever its fields say; the comment
// block is cut with it only where "COMNT" stands where its count puts it.
// A reader takes the record's width only where art may be that wide.
SaucedBytes split_sauce(std::span<const std::uint8_t> file);

// What the record tells the art's reader: the width and height for its
// type (TInfo1 and TInfo2, or FileType x 2 for binary text).
SauceInfo info_of(const SauceRecord& record);

struct CalendarDate {
    int year = 0;
    int month = 0;
    int day = 0;
};

// The longest title, author and group a record holds, in bytes.
inline constexpr std::size_t sauce_title_length = 35;
inline constexpr std::size_t sauce_author_length = 20;
inline constexpr std::size_t sauce_group_length = 20;

// What a record says of the art's making, as code page 437 bytes; a writer
// takes at most each field's length of them, and pads the field with blanks.
struct ArtDetails {
    std::string title;
    std::string author;
    std::string group;

    friend bool operator==(const ArtDetails&, const ArtDetails&) = default;
};

// The fields a writer fills; the font is "IBM VGA" and there are no
// comments.
struct SauceFields {
    SauceDataType data_type = SauceDataType::character;
    std::uint8_t file_type = 0;
    std::uint16_t width = 0;
    std::uint16_t height = 0;
    bool ice_colours = true;
    std::uint32_t file_size = 0;
    CalendarDate date{};
    ArtDetails details{};
};

// A SUB, then the 128-byte record.
std::vector<std::uint8_t> sauce_trailer(const SauceFields& fields);

// Ends a writer's data with its trailer, whose file size is the data's.
void append_sauce_trailer(std::vector<std::uint8_t>& data, SauceFields fields);

} // namespace tilvern
