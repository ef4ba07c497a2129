#pragma once
// The format table: one row for each format this program reads or writes,
// through which the editor's art import and export and the converter both
// choose a format and run its reader and writer, and from which the editor
// writes its file dialogs' filters. A new format is a file of its own in
// formats/, its value in file_format.h and one row here.
//
// A format is chosen by its name, by the extension of a file's name (".txt"
// is ANSI art when read and text for a terminal when written), or by the
// signature a file starts with (XBin's), which takes precedence over the
// name wherever a format is not named outright.

#include "formats/art.h"
#include "formats/art_reading.h"
#include "formats/file_format.h"
#include "formats/sauce.h"
#include "text_mode/screen_pixels.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace tilvern {

// Which way a file goes: read as art, or written.
enum class FileDirection { reading, writing };

// An extension, lower case and without its dot, that names the format of
// files read, written or both.
struct FormatExtension {
    std::string_view letters;
    bool when_reading = true;
    bool when_writing = true;
};

// What a reader may be told: the cells a row of binary text holds
// (nothing: its SAUCE record's, else 80). The other readers ignore it.
struct ReadingChoices {
    std::optional<int> width;
};

// What a writer may be told: the date of the art formats' SAUCE records,
// the PNG picture's shape, and the art's details for the records.
struct WritingChoices {
    CalendarDate date;
    PictureShape picture;
    ArtDetails details{}; // blank unless given
};

struct FormatBytes {
    std::vector<std::uint8_t> bytes;
    // ANSI art alone: how many cells held a code it cannot hold, written as
    // code 32.
    int changed_cells = 0;
};

using FormatReader = ArtReading (*)(std::span<const std::uint8_t> file,
                                    const ReadingChoices& choices);
// Nothing only when the bytes cannot be made (out of memory).
using FormatWriter = std::optional<FormatBytes> (*)(const Art& art, const WritingChoices& choices);

struct FormatRow {
    FileFormat format;
    // As the converter's command line names it: "screen", "ansi", "bin",
    // "xbin", "png", "utf8".
    std::string_view name;
    // What the format is called where a user chooses it: the editor's
    // filters follow it with the extensions, "ANSI art (*.ans)".
    std::string_view caption;
    // The first one that names written files is the one a file is given.
    std::span<const FormatExtension> extensions;
    // The bytes every file of the format starts with; empty when none.
    std::span<const std::uint8_t> signature;
    // The art scene's: art of its own size, with a SAUCE record, from which
    // any cell may be taken. The editor's Import art reads these.
    bool is_art;
    // The editor's Export art offers it.
    bool exported;
    // Nothing where the format is only written.
    FormatReader read;
    FormatWriter write;
};

std::span<const FormatRow> format_table();
const FormatRow& format_row(FileFormat format);

std::optional<FileFormat> format_named(std::string_view name);
// The format a file's name stands for, in the direction: by the extension
// of its last part, whatever its case (file_extension.h).
std::optional<FileFormat> format_of_name(std::string_view path, FileDirection direction);
// The format whose signature the bytes start with.
std::optional<FileFormat> format_of_signature(std::span<const std::uint8_t> bytes);

std::string_view format_name(FileFormat format);
std::string_view format_caption(FileFormat format);
// The extension a written file of the format is given, without its dot.
std::string_view extension_written(FileFormat format);
bool can_read(FileFormat format);
bool is_art(FileFormat format);

// The bytes read as art of the format, which must have a reader.
ArtReading read_format(FileFormat format, std::span<const std::uint8_t> file,
                       const ReadingChoices& choices = {});
// The art written in the format.
std::optional<FormatBytes> write_format(FileFormat format, const Art& art,
                                        const WritingChoices& choices);

} // namespace tilvern
