#pragma once
// The import window's layout, in one table as the main window's is: the art
// scrolled at the top, the line that names it, the seven boxes each with
// its label and, beside it, why it is refused, and the two buttons.

#include "window/controls/control_layout.h"

#include <array>

#include <QSize>

namespace tilvern {

// 80 x 23 cells of art seen at once in the scroll area, with its frame and
// scroll bars, and a margin of 8 all round.
inline constexpr QSize import_art_client_size(674, 561);

inline constexpr auto import_art_layout = std::to_array<ControlLayout>({
    // clang-format off
    // name               kind                     left top  width height caption        tool tip limit focus
    {"picture_area",      ControlKind::scroll_area,   8,   8, 658, 386, "",            "",      0, 9},
    {"art_label",         ControlKind::auto_label,    8, 402,   0,   0, "",            "",      0, no_focus},
    {"from_column_label", ControlKind::label,         8, 428,  73,  13, "From column", "",      0, no_focus},
    {"from_column_box",   ControlKind::text_box,     88, 425,  41,  19, "",            "",      8, 0},
    {"from_column_why",   ControlKind::auto_label,  136, 428,   0,   0, "",            "",      0, no_focus},
    {"from_row_label",    ControlKind::label,         8, 452,  73,  13, "From row",    "",      0, no_focus},
    {"from_row_box",      ControlKind::text_box,     88, 449,  41,  19, "",            "",      8, 1},
    {"from_row_why",      ControlKind::auto_label,  136, 452,   0,   0, "",            "",      0, no_focus},
    {"to_column_label",   ControlKind::label,       344, 428,  73,  13, "To column",   "",      0, no_focus},
    {"to_column_box",     ControlKind::text_box,    424, 425,  41,  19, "",            "",      8, 2},
    {"to_column_why",     ControlKind::auto_label,  472, 428,   0,   0, "",            "",      0, no_focus},
    {"to_row_label",      ControlKind::label,       344, 452,  73,  13, "To row",      "",      0, no_focus},
    {"to_row_box",        ControlKind::text_box,    424, 449,  41,  19, "",            "",      8, 3},
    {"to_row_why",        ControlKind::auto_label,  472, 452,   0,   0, "",            "",      0, no_focus},
    {"width_label",       ControlKind::label,         8, 476,  73,  13, "Width",       "",      0, no_focus},
    {"width_box",         ControlKind::text_box,     88, 473,  41,  19, "",            "",      8, 4},
    {"width_why",         ControlKind::auto_label,  136, 476,   0,   0, "",            "",      0, no_focus},
    {"columns_label",     ControlKind::label,       344, 476,  73,  13, "Columns",     "",      0, no_focus},
    {"columns_box",       ControlKind::text_box,    424, 473,  41,  19, "",            "",      8, 5},
    {"columns_why",       ControlKind::auto_label,  472, 476,   0,   0, "",            "",      0, no_focus},
    {"rows_label",        ControlKind::label,       344, 500,  73,  13, "Rows",        "",      0, no_focus},
    {"rows_box",          ControlKind::text_box,    424, 497,  41,  19, "",            "",      8, 6},
    {"rows_why",          ControlKind::auto_label,  472, 500,   0,   0, "",            "",      0, no_focus},
    {"import_button",     ControlKind::button,      496, 528,  81,  25, "Import",      "",      0, 7},
    {"cancel_button",     ControlKind::button,      584, 528,  81,  25, "Cancel",      "",      0, 8},
    // clang-format on
});
static_assert(is_well_formed(import_art_layout));

constexpr const ControlLayout& import_art_control(std::string_view name) {
    return control_named(import_art_layout, name);
}

} // namespace tilvern
