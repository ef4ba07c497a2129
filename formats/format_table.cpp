/*
 * Keeps what the program knows of each format in one row of a table, and answers questions about
 * formats by looking there: by format, by name, by a path's extension or by a file's first bytes.
 * Small adapters give the readers and writers one common signature, each passing on just the
 * choices its format uses, so that read_format and write_format can call them through the row. The
 * table is constant, and searches by extension or signature take the first row that fits.
 */
#include "formats/format_table.h"

#include "formats/ansi_reading.h"
#include "formats/ansi_writing.h"
#include "formats/binary_text.h"
#include "formats/file_extension.h"
#include "formats/png_picture.h"
#include "formats/screen_file_art.h"
#include "formats/terminal_text.h"
#include "formats/xbin.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <string>

namespace tilvern {
namespace {

// Each format's reader and writer as the table calls them.

ArtReading read_screen_row(std::span<const std::uint8_t> file, const ReadingChoices&) {
    return read_screen_art(file);
}
std::optional<FormatBytes> write_screen_row(const Art& art, const WritingChoices&) {
    return FormatBytes{write_screen_art(art)};
}

ArtReading read_ansi_row(std::span<const std::uint8_t> file, const ReadingChoices&) {
    return read_ansi(file);
}
// The one writer here that also reports a count of changed cells beside its bytes.
std::optional<FormatBytes> write_ansi_row(const Art& art, const WritingChoices& choices) {
    AnsiWriting ansi = write_ansi(art, choices.date, choices.details);
    return FormatBytes{std::move(ansi.bytes), ansi.changed_cells};
}

ArtReading read_binary_text_row(std::span<const std::uint8_t> file, const ReadingChoices& choices) {
    // Without a width in the choices, the reader finds one itself, from the SAUCE record or 80.
    return read_binary_text(file, choices.width);
}
std::optional<FormatBytes> write_binary_text_row(const Art& art, const WritingChoices& choices) {
    return FormatBytes{write_binary_text(art, choices.date, choices.details)};
}

ArtReading read_xbin_row(std::span<const std::uint8_t> file, const ReadingChoices&) {
    return read_xbin(file);
}
std::optional<FormatBytes> write_xbin_row(const Art& art, const WritingChoices& choices) {
    return FormatBytes{write_xbin(art, choices.date, choices.details)};
}

std::optional<FormatBytes> write_png_row(const Art& art, const WritingChoices& choices) {
    std::optional<std::vector<std::uint8_t>> png = write_png_picture(art, choices.picture);
    // The one writer here that can come back with nothing; the caller of write_format has to
    // expect it.
    if (!png) {
        return std::nullopt;
    }
    return FormatBytes{std::move(*png)};
}

std::optional<FormatBytes> write_utf8_row(const Art& art, const WritingChoices&) {
    const std::string text = terminal_text(art);
    return FormatBytes{{text.begin(), text.end()}};
}

constexpr std::array<FormatExtension, 1> screen_extensions{{{"scr"}}};
// The first one that counts when writing is what extension_written gives, so "ans" must stay in
// front. "txt" is ANSI art only when read; when written it belongs to the UTF-8 row.
constexpr std::array<FormatExtension, 5> ansi_extensions{{
    {"ans"},
    {"asc"},
    {"diz"},
    {"nfo"},
    {.letters = "txt", .when_writing = false},
}};
constexpr std::array<FormatExtension, 1> binary_text_extensions{{{"bin"}}};
constexpr std::array<FormatExtension, 1> xbin_extensions{{{"xb"}}};
constexpr std::array<FormatExtension, 1> png_extensions{{{"png"}}};
constexpr std::array<FormatExtension, 1> utf8_extensions{
    {{.letters = "txt", .when_reading = false}}};

// Only XBin is known by its first bytes; the other rows leave their signature empty.
constexpr std::array<std::uint8_t, 5> xbin_signature{'X', 'B', 'I', 'N', end_of_file_byte};

// The screen file is given .scr; the converter also reads any name the
// others do not claim as one, and writes a name without an extension as one.
constexpr std::array<FormatRow, 6> rows{{
    // clang-format off
    // format                 name      caption                       extensions              signature       art    exported reader                writer
    {FileFormat::screen,      "screen", "Screen file",                screen_extensions,      {},             false, false,   read_screen_row,      write_screen_row},
    {FileFormat::ansi,        "ansi",   "ANSI art",                   ansi_extensions,        {},             true,  true,    read_ansi_row,        write_ansi_row},
    {FileFormat::binary_text, "bin",    "Binary text",                binary_text_extensions, {},             true,  true,    read_binary_text_row, write_binary_text_row},
    {FileFormat::xbin,        "xbin",   "XBin",                       xbin_extensions,        xbin_signature, true,  true,    read_xbin_row,        write_xbin_row},
    {FileFormat::png,         "png",    "PNG picture",                png_extensions,         {},             false, false,   nullptr,              write_png_row},
    {FileFormat::utf8,        "utf8",   "Text for a terminal, UTF-8", utf8_extensions,        {},             false, true,    nullptr,              write_utf8_row},
    // clang-format on
}};

bool names_in(const FormatExtension& extension, FileDirection direction) {
    return direction == FileDirection::reading ? extension.when_reading : extension.when_writing;
}

} // namespace

// The rows last as long as the program, so the span may be kept.
std::span<const FormatRow> format_table() { return rows; }

const FormatRow& format_row(FileFormat format) {
    const auto found = std::find_if(rows.begin(), rows.end(),
                                    [&](const FormatRow& row) { return row.format == format; });
    // Holds as long as every FileFormat value has its row; a new value needs one before it is
    // asked for.
    assert(found != rows.end());
    return *found;
}

// Matches the whole name with its case: "ansi" is found, "ANSI" is not.
std::optional<FileFormat> format_named(std::string_view name) {
    const auto found = std::find_if(rows.begin(), rows.end(),
                                    [&](const FormatRow& row) { return row.name == name; });
    if (found == rows.end()) {
        return std::nullopt;
    }
    return found->format;
}

std::optional<FileFormat> format_of_name(std::string_view path, FileDirection direction) {
    // Already in lower case, so "art/LOGO.ANS" is looked up as "ans". A name without an extension
    // finds no format.
    const std::string letters = extension_of(path);
    for (const FormatRow& row : rows) {
        for (const FormatExtension& extension : row.extensions) {
            // The direction settles "txt", which stands in two rows: "notes.txt" is ansi when
            // reading and utf8 when writing. An extension that counted twice in one direction
            // would go to the earlier row.
            if (extension.letters == letters && names_in(extension, direction)) {
                return row.format;
            }
        }
    }
    return std::nullopt;
}

std::optional<FileFormat> format_of_signature(std::span<const std::uint8_t> bytes) {
    for (const FormatRow& row : rows) {
        // An empty signature would equal the start of any file, so without the first test the
        // first row would claim them all. The size is tested before the comparison because
        // std::equal reads as many bytes as the signature has; a file of 3 bytes is never
        // compared.
        if (!row.signature.empty() && bytes.size() >= row.signature.size() &&
            std::equal(row.signature.begin(), row.signature.end(), bytes.begin())) {
            return row.format;
        }
    }
    return std::nullopt;
}

std::string_view format_name(FileFormat format) { return format_row(format).name; }

std::string_view format_caption(FileFormat format) { return format_row(format).caption; }

std::string_view extension_written(FileFormat format) {
    // For ansi this is "ans" and for utf8 "txt"; the empty result is for a row with no extension
    // to write.
    for (const FormatExtension& extension : format_row(format).extensions) {
        if (extension.when_writing) {
            return extension.letters;
        }
    }
    return {};
}

// False for png and utf8, whose rows have a null reader.
bool can_read(FileFormat format) { return format_row(format).read != nullptr; }

bool is_art(FileFormat format) { return format_row(format).is_art; }

ArtReading read_format(FileFormat format, std::span<const std::uint8_t> file,
                       const ReadingChoices& choices) {
    const FormatReader read = format_row(format).read;
    // The caller must know that the format can be read, from can_read or from the row itself.
    assert(read != nullptr);
    return read(file, choices);
}

std::optional<FormatBytes> write_format(FileFormat format, const Art& art,
                                        const WritingChoices& choices) {
    // Called without a test for null, as every row has a writer; a new row must have one too.
    return format_row(format).write(art, choices);
}

} // namespace tilvern
