/*
 * Turns a file the user picks into a change of the session's screen, and the screen into an art
 * file. An import goes from path to bytes to parsed art to a chosen placement, and a failure or a
 * cancel on the way returns before the session or the details are touched. An export settles the
 * format from the chosen path and filter, asks for the details where the format keeps them, then
 * writes and reports the outcome. Both commands replace the caller's ArtDetails, which is how an
 * import's details reach the next export.
 */
#include "window/whole_screen/art_commands.h"

#include "art_files/art_export.h"
#include "art_files/art_file_reading.h"
#include "formats/format_table.h"
#include "formats/screen_art.h"
#include "tools/cell_block.h"
#include "window/art_details/art_details_form.h"
#include "window/controls/controls.h"
#include "window/controls/kept_place.h"
#include "window/import_art/import_art_form.h"

#include <string_view>

#include <QDate>
#include <QFile>
#include <QFileInfo>

namespace tilvern {
namespace {

const QString art_not_imported = QStringLiteral("Couldn't import the art!");
const QString art_saved = QStringLiteral("Art saved!");
const QString art_not_saved = QStringLiteral("Couldn't save the art!");

QString art_saved_with_blanks(int cells) {
    return QStringLiteral("Art saved! %1 cells held codes that ANSI art cannot carry; they were "
                          "saved as blanks.")
        .arg(cells);
}

QString pattern_of(std::string_view extension) { return QStringLiteral("*.") + text_of(extension); }

// "ANSI art (*.ans)": the format's caption and the extension its files are
// given.
QString export_filter(FileFormat format) {
    // format_of compares the filter the dialog hands back with strings built here, so the dialog's
    // list and that comparison must both go through this function or no filter would match.
    return text_of(format_caption(format)) + QStringLiteral(" (") +
           pattern_of(extension_written(format)) + QStringLiteral(")");
}

// The extension typed decides; else the filter chosen.
FileFormat format_of(const ChosenFile& chosen) {
    if (const std::optional<FileFormat> named =
            export_format_of_name(QFile::encodeName(chosen.path).toStdString())) {
        return *named;
    }
    // The filter is matched as a whole string, against the same list that export_art_filters
    // offered.
    for (const FileFormat format : exported_formats()) {
        if (chosen.filter == export_filter(format)) {
            return format;
        }
    }
    // Reached when neither the name nor the filter settles a format; the file then holds ANSI art
    // under the path exactly as it was chosen.
    return FileFormat::ansi;
}

CalendarDate today() {
    const QDate date = QDate::currentDate();
    return {date.year(), date.month(), date.day()};
}

// Art without a record gives blank details, not the previous ones, so importing it clears what an
// earlier import or export left behind.
ArtDetails details_of(const Art& art) {
    const std::optional<SauceInfo>& sauce = art.sauce();
    return sauce ? ArtDetails{sauce->title, sauce->author, sauce->group} : ArtDetails{};
}

// The details the user gives for the art, offering details; nothing when
// the user cancels.
std::optional<ArtDetails> ask_details(QWidget* parent, const ArtDetails& details) {
    ArtDetailsForm form(parent, details);
    centre_on_screen(&form);
    if (form.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    return form.details();
}

} // namespace

// Every extension an art format is read by, in one filter.
QStringList import_art_filters() {
    QStringList patterns;
    for (const FormatRow& row : format_table()) {
        for (const FormatExtension& extension : row.extensions) {
            // A row can list extensions that are not for reading, and the table also has rows that
            // are not art; both are left out.
            if (row.is_art && extension.when_reading) {
                patterns.append(pattern_of(extension.letters));
            }
        }
    }
    return {QStringLiteral("Text-mode art (") + patterns.join(QLatin1Char(' ')) +
                QStringLiteral(")"),
            QStringLiteral("All files (*)")};
}

QStringList export_art_filters() {
    QStringList filters;
    for (const FileFormat format : exported_formats()) {
        filters.append(export_filter(format));
    }
    return filters;
}

void import_art_command(QWidget* parent, ScreenSession& session, MessageSeam& messages,
                        FileDialogSeam& file_dialogs, const QByteArray& screen_path,
                        ArtDetails& details, WindowSettings& settings) {
    const std::optional<QString> path = file_dialogs.ask_open_path(
        parent, QStringLiteral("Import art"),
        QFileInfo(QFile::decodeName(screen_path)).absolutePath(), import_art_filters());
    if (!path) {
        return;
    }
    const std::string name = QFile::encodeName(*path).toStdString();
    std::optional<std::vector<std::uint8_t>> file = read_art_file(name);
    if (!file) {
        messages.report_error(art_not_imported);
        return;
    }
    // The format is judged from the name and the bytes together, so this has to come before the
    // bytes are moved into the form.
    ArtReading reading = read_format(art_format_for(name, *file), *file);
    if (!reading.succeeded()) {
        messages.report_error(art_not_imported);
        return;
    }
    // The bytes and the parsed art now belong to the form: file and reading must not be used
    // below, and the art is taken from form.art() instead.
    ImportArtForm form(parent, std::move(*file), std::move(reading).art());
    keep_place(&form, QStringLiteral("import_art"), settings, [&form] { centre_on_screen(&form); });
    if (form.exec() != QDialog::Accepted) {
        return;
    }
    // An accepted form can still have no placement; the screen and the details then stay as they
    // were.
    const std::optional<ArtPlacement> placement = form.placement();
    if (!placement) {
        return;
    }
    // Placed whole on a copy, the art's cells taken go on the screen alone.
    ScreenSnapshot placed = session.screen();
    place_art(form.art(), placement->from, placement->to, placed.screen_chr, placed.screen_clr);
    const ArtArea taken = cells_taken(form.art(), placement->from, placement->to, placement->most);
    const Cell to{placement->to.column, placement->to.row};
    ScreenSnapshot screen = session.screen();
    // A cell area includes both its corners, hence the minus one: 10 by 5 cells taken at column 3,
    // row 2 run to column 12, row 6. Those cells are lifted from the copy and laid at the same
    // place on a fresh snapshot, so the rest of the art never reaches the session.
    paste_block(screen, copy_block(placed, {to, {to.x + taken.width - 1, to.y + taken.height - 1}}),
                to);
    session.replace_screen(screen);
    details = details_of(form.art());
}

void export_art_command(QWidget* parent, const ScreenSession& session, MessageSeam& messages,
                        FileDialogSeam& file_dialogs, const QByteArray& screen_path,
                        ArtDetails& details) {
    const std::optional<ChosenFile> chosen = file_dialogs.ask_save_file(
        parent, QStringLiteral("Export art"), art_path_for(QFile::decodeName(screen_path)),
        export_art_filters());
    if (!chosen) {
        return;
    }
    const FileFormat format = format_of(*chosen);
    // Only the art formats have a record to hold them.
    if (is_art(format)) {
        const std::optional<ArtDetails> given = ask_details(parent, details);
        if (!given) {
            return;
        }
        // Kept before the write, so details typed for an export that then fails are offered again
        // at the next try.
        details = *given;
    }
    const EditorState& state = session.state();
    const ExportOutcome outcome =
        export_art(art_of_screen(state.screen_chr, state.screen_clr), format, today(),
                   QFile::encodeName(chosen->path).toStdString(), details);
    if (!outcome.written) {
        messages.report_error(art_not_saved);
    } else if (outcome.changed_cells > 0) {
        messages.warn(art_saved_with_blanks(outcome.changed_cells));
    } else {
        messages.inform(art_saved);
    }
}

QString art_path_for(const QString& screen_path) {
    const QFileInfo screen(screen_path);
    // Just the last extension goes: "maps/level.one.bin" gives "maps/level.one.ans", while a name
    // that is all extension, such as ".bin", has an empty base and gives "screen.ans".
    const QString base = screen.completeBaseName();
    const QString name =
        (base.isEmpty() ? QStringLiteral("screen") : base) + QStringLiteral(".ans");
    // QFileInfo gives "." as the path of a bare file name, so without this test "level.bin" would
    // be suggested as "./level.ans".
    return screen_path.contains(QLatin1Char('/')) ? screen.path() + QLatin1Char('/') + name : name;
}

} // namespace tilvern
