#pragma once
// The keyboard's focus order of a window, made from its layout table's focus
// column, the same way for every window of the program.

#include "window/controls/control_layout.h"

#include <span>

class QWidget;

namespace tilvern {

// Each control of the layout that takes the focus, in the order of its place
// there; every one is a child of window by the name the table gives it.
void set_focus_order(QWidget* window, std::span<const ControlLayout> layout);

} // namespace tilvern
