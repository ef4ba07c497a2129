#include "art_files/art_export.h"

#include "art_files/file_extension.h"
#include "files/file_replacement.h"
#include "formats/ansi_writing.h"
#include "formats/binary_text.h"
#include "formats/terminal_text.h"
#include "formats/xbin.h"

#include <array>

namespace tilvern {
namespace {

struct FormatExtension {
    ExportFormat format;
    std::string_view extension;
};

constexpr std::array<FormatExtension, 4> format_extensions = {{
    {ExportFormat::ansi, "ans"},
    {ExportFormat::binary_text, "bin"},
    {ExportFormat::xbin, "xb"},
    {ExportFormat::terminal_text, "txt"},
}};

std::vector<std::uint8_t> bytes_of(const std::string& text) { return {text.begin(), text.end()}; }

} // namespace

std::optional<ExportFormat> export_format_of_name(std::string_view path) {
    const std::string extension = extension_of(path);
    for (const FormatExtension& known : format_extensions) {
        if (known.extension == extension) {
            return known.format;
        }
    }
    return std::nullopt;
}

std::string_view extension_of_format(ExportFormat format) {
    for (const FormatExtension& known : format_extensions) {
        if (known.format == format) {
            return known.extension;
        }
    }
    return {};
}

ExportBytes export_bytes(const Art& art, ExportFormat format, CalendarDate date,
                         const ArtDetails& details) {
    switch (format) {
    case ExportFormat::ansi: {
        AnsiWriting writing = write_ansi(art, date, details);
        return {std::move(writing.bytes), writing.changed_cells};
    }
    case ExportFormat::binary_text:
        return {write_binary_text(art, date, details), 0};
    case ExportFormat::xbin:
        return {write_xbin(art, date, details), 0};
    case ExportFormat::terminal_text:
        break;
    }
    return {bytes_of(terminal_text(art)), 0};
}

ExportOutcome export_art(const Art& art, ExportFormat format, CalendarDate date,
                         const std::string& path, const ArtDetails& details) {
    const ExportBytes exported = export_bytes(art, format, date, details);
    const std::string_view content(reinterpret_cast<const char*>(exported.bytes.data()),
                                   exported.bytes.size());
    return {replace_file_content(path, content), exported.changed_cells};
}

bool has_sauce_record(ExportFormat format) { return format != ExportFormat::terminal_text; }

} // namespace tilvern
