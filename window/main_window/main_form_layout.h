/*
 * Holds the layout as a constant array that is checked while compiling and read in three ways: by
 * name through main_form_control, as a whole for the focus order, and row by row when the form
 * paints its lines. Code that makes a control passes its row on, so moving or resizing a control
 * is a change to its row alone. The names are plain strings shared with the callers, so a renamed
 * row needs the same change wherever that name is asked for. The window's own size is not in the
 * table but is set by the form.
 */
#pragma once
// The main window's layout, in one table: every control's name (its object
// name), kind, place and size in pixels of the client area, caption, tool
// tip and limit, in the order the window is laid out, with its place in the
// keyboard's focus order. The widget groups make their controls from it by
// name, the form draws its lines from it, and its focus order is made from
// the focus column. Hidden controls are skipped by the focus as the toolkit
// skips them.

#include "window/controls/control_layout.h"

#include <array>
#include <string_view>

namespace tilvern {

// The focus numbers run from 0 to 30, each used once, and are independent of the row order: the
// focus goes from load_button (1) to v_scroll (2) and h_scroll (3) before save_button (4). A
// control put in between means moving the later numbers up. Some places depend on one another:
// shape1 has the same rectangle as preview, to frame it, and the two scroll bars share one pixel
// at their corner, as h_scroll ends at 192 + 361 = 553 while v_scroll starts at 552. For a scroll
// bar the limit is its highest value, 15 for the colour bars.
inline constexpr auto main_form_layout = std::to_array<ControlLayout>({
    // clang-format off
    // name              kind                       left top  width height caption        tool tip                                      limit focus
    {"file_box",         ControlKind::text_box,       8,   8, 401, 19, "",            "",                                             0,  0},
    {"load_button",      ControlKind::button,         8,  32,  81, 25, "Load screen", "",                                             0,  1},
    {"save_button",      ControlKind::button,        96,  32,  81, 25, "Save screen", "",                                             0,  4},
    {"undo_button",      ControlKind::button,       184,  32,  81, 25, "Undo",        "Undo the last drawing or load. (Ctrl+Z)",      0,  5},
    {"redo_button",      ControlKind::button,       272,  32,  81, 25, "Redo",        "Redo what was undone. (Ctrl+Y)",               0,  6},
    {"whole_screen_button", ControlKind::button,    360,  32,  81, 25, "Whole screen", "Show the whole screen.",                      0,  7},
    {"credits_button",   ControlKind::button,       496,   8,  73, 25, "Credits",     "",                                             0, 29},
    {"line1",            ControlKind::line,           8,  64, 560,  0, "",            "",                                             0, no_focus},
    {"tool_button(0)",   ControlKind::button,         8,  72,  73, 25, "Fill",        "Select filling tool.",                         0, 10},
    {"tool_button(1)",   ControlKind::button,        88,  72,  73, 25, "H-line",      "Select horizontal line tool.",                 0, 11},
    {"tool_button(2)",   ControlKind::button,       168,  72,  73, 25, "V-line",      "Select vertical line tool.",                   0, 12},
    {"tool_button(3)",   ControlKind::button,       248,  72,  73, 25, "Rectangle",   "Select rectangle tool.",                       0, 22},
    {"tool_button(4)",   ControlKind::button,       328,  72,  73, 25, "F-rectangle", "Select filled rectangle tool.",                0, 23},
    {"tool_button(5)",   ControlKind::button,       408,  72,  73, 25, "Text",        "Select text tool.",                            0, 24},
    {"tool_label",       ControlKind::auto_label,     8, 104,   0,  0, "",            "",                                             0, no_focus},
    {"line2",            ControlKind::line,         184, 104, 384,  0, "",            "",                                             0, no_focus},
    {"line3",            ControlKind::line,         184, 104,   0, 264, "",           "",                                             0, no_focus},
    {"chr_label",        ControlKind::label,          8, 128,  15, 13, "chr",         "",                                             0, no_focus},
    {"chr_box",          ControlKind::text_box,      32, 128,  33, 19, "",            "",                                             3, 15},
    {"x1_label",         ControlKind::label,         72, 128,  14, 13, "x 1",         "",                                             0, no_focus},
    {"x1_box",           ControlKind::text_box,      88, 128,  33, 19, "",            "",                                             2,  8},
    {"y1_label",         ControlKind::label,        128, 128,  14, 13, "y 1",         "",                                             0, no_focus},
    {"y1_box",           ControlKind::text_box,     144, 128,  33, 19, "",            "",                                             2,  9},
    {"clr_label",        ControlKind::label,          8, 152,  11, 13, "clr",         "",                                             0, no_focus},
    {"clr_box",          ControlKind::text_box,      32, 152,  33, 19, "",            "",                                             3, 16},
    {"x2_label",         ControlKind::label,         72, 152,  14, 13, "x 2",         "",                                             0, no_focus},
    {"x2_box",           ControlKind::text_box,      88, 152,  33, 19, "",            "",                                             2, 13},
    {"y2_label",         ControlKind::label,        128, 152,  14, 13, "y 2",         "",                                             0, no_focus},
    {"y2_box",           ControlKind::text_box,     144, 152,  33, 19, "",            "",                                             2, 14},
    {"txt_label",        ControlKind::label,          8, 176,  11, 13, "txt",         "",                                             0, no_focus},
    {"txt_box",          ControlKind::text_box,      32, 176, 145, 19, "",            "",                                            80, 18},
    {"do_button",        ControlKind::button,        24, 208, 137, 25, "Do",          "",                                             0, 17},
    {"preview",          ControlKind::label,          8, 256,  41, 41, "K",           "",                                             0, no_focus},
    {"shape1",           ControlKind::outline,        8, 256,  41, 41, "",            "",                                             0, no_focus},
    {"dec_to_chr",       ControlKind::button,        56, 256,  33, 17, "<---",        "Get character.",                               0, 26},
    {"character_box",    ControlKind::text_box,      96, 256,  33, 19, "",            "",                                             3, 25},
    {"chr_button",       ControlKind::button,       136, 256,  33, 17, "chr",         "Copy value to chr box.",                       0, 27},
    {"dec_to_clr",       ControlKind::button,        56, 280,  33, 17, "<---",        "Split colour value.",                          0, 30},
    {"colour_box",       ControlKind::text_box,      96, 280,  33, 19, "",            "",                                             3, 21},
    {"clr_button",       ControlKind::button,       136, 280,  33, 17, "clr",         "Copy value to clr box.",                       0, 28},
    {"b_scroll",         ControlKind::horizontal_bar, 8, 312,  81, 17, "",            "",                                            15, 19},
    {"b_label",          ControlKind::auto_label,    96, 312,   0,  0, "",            "",                                             0, no_focus},
    {"f_scroll",         ControlKind::horizontal_bar, 8, 336,  81, 17, "",            "",                                            15, 20},
    {"f_label",          ControlKind::auto_label,    96, 336,   0,  0, "",            "",                                             0, no_focus},
    {"coords_label",     ControlKind::auto_label,   192, 112,   0,  0, "",            "",                                             0, no_focus},
    {"place",            ControlKind::tile_grid,    192, 128,   0,  0, "",            "",                                             0, no_focus},
    {"v_scroll",         ControlKind::vertical_bar, 552, 128,  17, 225, "",           "",                                            16,  2},
    {"h_scroll",         ControlKind::horizontal_bar, 192, 352, 361, 17, "",          "",                                            65,  3},
    // clang-format on
});

// Checked while compiling, so a table that breaks the rules of is_well_formed stops the build of
// whatever includes this header, before a window is ever made. A size of 0 is usual in some rows:
// lines have no thickness, auto_label rows have no fixed size, and the tile grid works out its own
// size from its tiles.
static_assert(is_well_formed(main_form_layout));

// Finds a row by the string in its first column, with the bracketed number where there is one, as
// in "tool_button(3)". Asked for "load_button", it gives the row with left 8, top 32, width 81,
// height 25 and focus 1. Being constexpr, it can also be used in a static_assert, which is how the
// pickers check that the limits of both colour bars match the number of colours.
constexpr const ControlLayout& main_form_control(std::string_view name) {
    // The reference points into the table itself, which lasts for the whole run, so a caller may
    // keep it. As the table is an inline variable, files that include this header share one copy
    // of it.
    return control_named(main_form_layout, name);
}

} // namespace tilvern
