#pragma once
// The big text window's layout, in one table as the other windows have
// theirs: the preview of the screen at the top with the line under it that
// gives the lettering's size, the font and its file, the text, the colour
// and outline style, where the lettering goes, the note, and the two
// buttons.

#include "window/controls/control_layout.h"

#include <array>

#include <QSize>

namespace tilvern {

// The screen's 640 x 368 pixels and a margin of 8 all round.
inline constexpr QSize big_text_client_size(656, 557);

inline constexpr auto big_text_layout = std::to_array<ControlLayout>({
    // clang-format off
    // name                 kind                     left top  width height caption          tool tip                                   limit focus
    {"preview",             ControlKind::screen_grid,   8,   8, 640, 368, "",              "",                                           0, no_focus},
    {"size_line",           ControlKind::auto_label,    8, 384,   0,   0, "",              "",                                           0, no_focus},
    {"font_label",          ControlKind::label,         8, 411,  57,  13, "Font",          "",                                           0, no_focus},
    {"font_list",           ControlKind::drop_down,    72, 407, 304,  22, "",              "",                                           0, 0},
    {"font_file_button",    ControlKind::button,      384, 405,  81,  25, "Font file...",  "Read a FIGlet font (.flf) or TheDraw fonts (.tdf).", 0, 1},
    {"text_label",          ControlKind::label,         8, 443,  57,  13, "Text",          "",                                           0, no_focus},
    {"text_box",            ControlKind::text_box,     72, 440, 576,  19, "",              "",                                         200, 2},
    {"colour_label",        ControlKind::label,         8, 471,  57,  13, "Colour",        "",                                           0, no_focus},
    {"colour_box",          ControlKind::text_box,     72, 468,  41,  19, "",              "The attribute, 0 to 255, as in the tool boxes.", 8, 3},
    {"outline_label",       ControlKind::label,       128, 471,  73,  13, "Outline style", "",                                           0, no_focus},
    {"outline_box",         ControlKind::text_box,    208, 468,  41,  19, "",              "0 to 18, for TheDraw's outline fonts.",      8, 4},
    {"to_column_label",     ControlKind::label,       344, 471,  57,  13, "To column",     "",                                           0, no_focus},
    {"to_column_box",       ControlKind::text_box,    408, 468,  41,  19, "",              "Shift+click in the whole-screen window to set both.", 8, 5},
    {"to_row_label",        ControlKind::label,       464, 471,  41,  13, "To row",        "",                                           0, no_focus},
    {"to_row_box",          ControlKind::text_box,    512, 468,  41,  19, "",              "Shift+click in the whole-screen window to set both.", 8, 6},
    {"note",                ControlKind::auto_label,    8, 499,   0,   0, "",              "",                                           0, no_focus},
    {"place_button",        ControlKind::button,      480, 524,  81,  25, "Place",         "",                                           0, 7},
    {"cancel_button",       ControlKind::button,      567, 524,  81,  25, "Cancel",        "",                                           0, 8},
    // clang-format on
});
static_assert(is_well_formed(big_text_layout));

constexpr const ControlLayout& big_text_control(std::string_view name) {
    return control_named(big_text_layout, name);
}

} // namespace tilvern
