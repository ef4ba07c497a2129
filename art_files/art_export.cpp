/*
 * Narrows the format table to its exported rows, and turns art into a file in two steps: the bytes
 * are made whole in memory, then put in place of the file's content. A format that cannot be
 * written therefore returns before the path is touched.
 */
#include "art_files/art_export.h"

#include "files/file_replacement.h"
#include "formats/file_extension.h"
#include "formats/format_table.h"

#include <algorithm>

namespace tilvern {

std::vector<FileFormat> exported_formats() {
    std::vector<FileFormat> formats;
    for (const FormatRow& row : format_table()) {
        if (row.exported) {
            formats.push_back(row.format);
        }
    }
    return formats;
}

std::optional<FileFormat> export_format_of_name(std::string_view path) {
    const std::string extension = extension_of(path);
    const std::vector<FileFormat> formats = exported_formats();
    const auto found = std::find_if(formats.begin(), formats.end(), [&](FileFormat format) {
        return extension_written(format) == extension;
    });
    if (found == formats.end()) {
        return std::nullopt;
    }
    return *found;
}

ExportOutcome export_art(const Art& art, FileFormat format, CalendarDate date,
                         const std::string& path, const ArtDetails& details) {
    const std::optional<FormatBytes> exported =
        write_format(format, art, {.date = date, .picture = {}, .details = details});
    if (!exported) {
        return {};
    }
    // A view into the bytes `exported` holds, so `exported` must outlive the replacement.
    const std::string_view content(reinterpret_cast<const char*>(exported->bytes.data()),
                                   exported->bytes.size());
    // The count of changed cells is given even when the replacement fails, so it describes a file
    // only if `written` is true.
    return {replace_file_content(path, content), exported->changed_cells};
}

} // namespace tilvern
