#pragma once
// The whole-screen window's layout, in one table, as the main window has
// its own: the grid, and below it the rows of controls. The table lays out
// the grid of 640 x 368; where PC text mode's cells make it wider or taller,
// the window grows by as much, as it shrinks for a small screen.
//
// Where the screen is smaller than the window, the window shrinks: the grid
// scrolls inside what is left of it, the rows below keep their distance from
// the window's bottom, and the controls right of the free room keep theirs
// from its right edge (see whole_screen_place in the form).

#include "window/controls/control_layout.h"

#include <array>

namespace tilvern {

inline constexpr auto whole_screen_layout = std::to_array<ControlLayout>({
    // clang-format off
    // name                kind                      left top  width height caption                                       tool tip  limit focus
    {"whole_screen_grid",  ControlKind::screen_grid,    8,   8, 640, 368, "",                                          "",        0, no_focus},
    {"pc_text_check",      ControlKind::check_box,      8, 384, 373,  25, "PC text mode (code page 437, VGA colours)", "",        0, 0},
    {"export_art_button",  ControlKind::button,       389, 384,  81,  25, "Export art...",                             "Save the screen as ANSI art, binary text, XBin or text for a terminal.", 0, 1},
    {"import_art_button",  ControlKind::button,       478, 384,  81,  25, "Import art...",                             "Bring in ANSI art, binary text or XBin.", 0, 2},
    {"export_button",      ControlKind::button,       567, 384,  81,  25, "Export PNG...",                             "",        0, 3},
    {"status_line",        ControlKind::label,          8, 416, 640,  17, "",                                          "",        0, no_focus},
    {"blink_check",        ControlKind::check_box,      8, 441, 250,  25, "Blink (attribute bit 7)",                   "",        0, 4},
    {"charts_button",      ControlKind::button,       567, 441,  81,  25, "Charts...",                                 "",        0, 6},
    {"nine_dot_check",     ControlKind::check_box,      8, 474, 250,  25, "9-pixel cells (720 x 400 text mode)",       "",        0, 7},
    {"aspect_check",       ControlKind::check_box,    266, 474, 200,  25, "Aspect of a 4:3 screen",                    "",        0, 8},
    {"big_text_button",    ControlKind::button,       478, 441,  81,  25, "Big text...",                               "Write a text in big letters of a FIGlet or TheDraw font, or of the PC's own.", 0, 5},
    // What a press and a drag on the grid do, and the flips of a selected block.
    {"point_mode_radio",   ControlKind::radio_button,   8, 507,  60,  25, "Point",                                     "A click shows the cell in the viewport; a drag sets the selected tool's x and y boxes, and a Shift+click its x 1 and y 1.", 0, 9},
    {"paint_mode_radio",   ControlKind::radio_button,  72, 507,  60,  25, "Paint",                                     "A press paints the cell with chr and clr; a drag paints every cell it passes.", 0, 10},
    {"select_mode_radio",  ControlKind::radio_button, 136, 507,  64,  25, "Select",                                    "A press selects the cell; a drag selects a block. Ctrl+C copies it, Ctrl+X cuts it, Ctrl+V pastes, Delete clears it, H and V flip it.", 0, 11},
    {"flip_left_right_button", ControlKind::button,   446, 507,  97,  25, "Flip left-right",                           "Mirror the selected block left to right (H).", 0, 12},
    {"flip_top_bottom_button", ControlKind::button,   551, 507,  97,  25, "Flip top-bottom",                           "Mirror the selected block top to bottom (V).", 0, 13},
    // clang-format on
});
static_assert(is_well_formed(whole_screen_layout));

// The client area the table fills, with a margin of 8 all round.
inline constexpr int whole_screen_client_width = 656;
inline constexpr int whole_screen_client_height = 540;

// The first column of the controls that keep their distance from the right
// edge when the window is narrowed.
inline constexpr int whole_screen_right_group_left = 389;

constexpr const ControlLayout& whole_screen_control(std::string_view name) {
    return control_named(whole_screen_layout, name);
}

} // namespace tilvern
