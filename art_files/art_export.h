#pragma once
// Writing art to a file in one of the formats the scene reads, or as text
// for a terminal: its bytes from the formats' writers, with a SAUCE record
// of the date and details given (text for a terminal has none), written
// whole or not at all by the files floor's safe replace.

#include "formats/art.h"
#include "formats/sauce.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tilvern {

enum class ExportFormat { ansi, binary_text, xbin, terminal_text };

// The format a name's extension stands for: .ans, .bin, .xb or .txt in any
// case; nothing for another extension or none.
std::optional<ExportFormat> export_format_of_name(std::string_view path);

// The extension of the format's files, without its dot.
std::string_view extension_of_format(ExportFormat format);

struct ExportBytes {
    std::vector<std::uint8_t> bytes;
    // ANSI art alone: how many cells held a code it cannot hold, written
    // as a blank.
    int changed_cells = 0;
};

ExportBytes export_bytes(const Art& art, ExportFormat format, CalendarDate date,
                         const ArtDetails& details = {});

struct ExportOutcome {
    bool written = false;
    int changed_cells = 0;
};

// Writes the art to the file at path (its own bytes) in the format.
ExportOutcome export_art(const Art& art, ExportFormat format, CalendarDate date,
                         const std::string& path, const ArtDetails& details = {});

// Whether the format's files carry a SAUCE record, and so the art's details.
bool has_sauce_record(ExportFormat format);

} // namespace tilvern
