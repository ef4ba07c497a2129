#pragma once
// The art details window's layout, in one table as the other windows' are:
// the three boxes, each with its label and, beside it, why it is refused,
// and the two buttons. Each box takes as many characters as its field of
// the SAUCE record holds.

#include "window/controls/control_layout.h"

#include <array>

#include <QSize>

namespace tilvern {

inline constexpr QSize art_details_client_size(473, 113);

inline constexpr auto art_details_layout = std::to_array<ControlLayout>({
    // clang-format off
    // name          kind                     left top width height caption   tool tip limit focus
    {"title_label",  ControlKind::label,         8,  11,  41,  13, "Title",   "",       0, no_focus},
    {"title_box",    ControlKind::text_box,     56,   8, 226,  19, "",        "",      35, 0},
    {"title_why",    ControlKind::auto_label,  290,  11,   0,   0, "",        "",       0, no_focus},
    {"author_label", ControlKind::label,         8,  35,  41,  13, "Author",  "",       0, no_focus},
    {"author_box",   ControlKind::text_box,     56,  32, 136,  19, "",        "",      20, 1},
    {"author_why",   ControlKind::auto_label,  200,  35,   0,   0, "",        "",       0, no_focus},
    {"group_label",  ControlKind::label,         8,  59,  41,  13, "Group",   "",       0, no_focus},
    {"group_box",    ControlKind::text_box,     56,  56, 136,  19, "",        "",      20, 2},
    {"group_why",    ControlKind::auto_label,  200,  59,   0,   0, "",        "",       0, no_focus},
    {"save_button",  ControlKind::button,      296,  80,  81,  25, "Save",    "",       0, 3},
    {"cancel_button",ControlKind::button,      384,  80,  81,  25, "Cancel",  "",       0, 4},
    // clang-format on
});
static_assert(is_well_formed(art_details_layout));

constexpr const ControlLayout& art_details_control(std::string_view name) {
    return control_named(art_details_layout, name);
}

} // namespace tilvern
