#pragma once
// Windows that open where the user last had them. One call hooks a window:
//
//   keep_place(this, QStringLiteral("charts"), settings,
//              [this] { centre_on_screen(this); });
//
// in its constructor, in place of placing it on its first showing; and
// keep_check(box, name, settings) for each check box of its look.

#include "window/controls/window_settings.h"

#include <functional>

#include <QString>

class QCheckBox;
class QWidget;

namespace tilvern {

// On the window's first showing, puts it where it was when a showing last
// ended, under name in settings, where that place lies whole on a screen,
// and a window that can be resized at the size it had; else first_place
// places it, as on a first run. A place lies on a screen where the window's
// frame lies whole within the screen's work area. Keeps its place each time a showing ends,
// by a close or the program's quit.
void keep_place(QWidget* window, const QString& name, WindowSettings& settings,
                std::function<void()> first_place);

// Checks box as it was kept under the window's name in settings, by the
// box's object name, and keeps each change of it. Call it once the box's
// own handlers are connected, so that they follow the box kept.
void keep_check(QCheckBox* box, const QString& window, WindowSettings& settings);

} // namespace tilvern
