#pragma once
// Writing art to a file in one of the formats the scene reads, or as text
// for a terminal: its bytes from the format table's writers, with a SAUCE
// record of the date and details given (the art formats alone have one),
// written whole or not at all by the files floor's safe replace.

#include "formats/art.h"
#include "formats/file_format.h"
#include "formats/sauce.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tilvern {

// The formats art is exported in, in the format table's order: its rows
// that are exported.
std::vector<FileFormat> exported_formats();

// The exported format whose files a name's extension is given
// (formats/format_table.h's extension_written: .ans for ANSI art, not
// .nfo), in any case; nothing for another extension or none.
std::optional<FileFormat> export_format_of_name(std::string_view path);

struct ExportOutcome {
    bool written = false;
    // ANSI art alone: how many cells held a code it cannot hold, written
    // as a blank.
    int changed_cells = 0;
};

// Writes the art to the file at path (its own bytes) in the format.
ExportOutcome export_art(const Art& art, FileFormat format, CalendarDate date,
                         const std::string& path, const ArtDetails& details = {});

} // namespace tilvern
