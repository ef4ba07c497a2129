#pragma once
// A window's layout as a table: each row a control's name (its object
// name), kind, place and size in pixels of the client area, caption, tool
// tip and limit, with its place in the keyboard's focus order. Every window
// of the program is laid out from one such table; the makers of
// window/controls/controls.h make a control from its row.

#include <algorithm>
#include <cassert>
#include <string_view>

namespace tilvern {

enum class ControlKind {
    button,
    text_box,
    label,      // fixed size, the caption at its top left
    auto_label, // sized to its caption, which the program sets
    horizontal_bar,
    vertical_bar,
    line,      // drawn on the form: from (left, top) to (left + width, top + height)
    outline,   // a one-pixel frame drawn over the control beneath it
    tile_grid, // the 15 x 7 tiles, sized by themselves
    check_box,
    radio_button, // one of the radio buttons of its parent, of which one is checked
    screen_grid,  // the whole screen's cells, scrolled where the window is too small for them
    // a picture larger than its place, scrolled
    scroll_area,
    drop_down, // a list of choices, the one chosen shown
};

inline constexpr int no_focus = -1;

struct ControlLayout {
    std::string_view name;
    ControlKind kind;
    int left;
    int top;
    int width;
    int height;
    std::string_view caption;
    std::string_view tool_tip;
    // Text boxes: the most characters they take (0: no limit); bars: their
    // largest value.
    int limit;
    int focus; // the place in the focus order, from 0, or no_focus
};

// Every place in the focus order, from 0 up, is taken by exactly one
// control, and no two controls share a name.
constexpr bool is_well_formed(const auto& layout) {
    int focused = 0;
    for (const ControlLayout& control : layout) {
        focused += control.focus == no_focus ? 0 : 1;
    }
    for (int place = 0; place < focused; ++place) {
        if (std::count_if(layout.begin(), layout.end(),
                          [place](const ControlLayout& c) { return c.focus == place; }) != 1) {
            return false;
        }
    }
    return std::all_of(layout.begin(), layout.end(), [&layout](const ControlLayout& control) {
        return std::count_if(layout.begin(), layout.end(), [&control](const ControlLayout& c) {
                   return c.name == control.name;
               }) == 1;
    });
}
// The control of that name in a layout table; every name asked for is in it.
constexpr const ControlLayout& control_named(const auto& layout, std::string_view name) {
    const auto* found = std::find_if(layout.begin(), layout.end(),
                                     [name](const ControlLayout& c) { return c.name == name; });
    assert(found != layout.end());
    return *found;
}

} // namespace tilvern
