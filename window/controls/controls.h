#pragma once
// Makers of the window's controls at fixed places, named as the layout names
// them (the name is the control's object name). Every place is in pixels
// within the client area of the parent.

#include "window/controls/control_layout.h"

#include <string_view>

#include <QRect>
#include <QString>

class QCheckBox;
class QRadioButton;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollBar;
class QWidget;

namespace tilvern {

QPushButton* make_button(QWidget* parent, const char* name, const QString& caption, QRect place,
                         const QString& tool_tip = {});

// A text box that starts empty and takes at most max_length characters
// (0: no limit). It keeps the undo keys for its own text (undo_keys.h).
QLineEdit* make_box(QWidget* parent, const char* name, QRect place, int max_length = 0);

// A check box of fixed size, unchecked.
QCheckBox* make_check_box(QWidget* parent, const char* name, const QString& caption, QRect place);

// A label of fixed size with a left-aligned caption.
QLabel* make_label(QWidget* parent, const char* name, const QString& caption, QRect place);

// A label that sizes itself to its caption; see set_auto_caption.
QLabel* make_auto_label(QWidget* parent, const char* name, QPoint place);
void set_auto_caption(QLabel* label, const QString& caption);

// A scroll bar with the range 0..maximum that moves by 1 on an arrow or
// track click or an arrow key and reports a dragged thumb only once it is
// released.
QScrollBar* make_scroll_bar(QWidget* parent, const char* name, Qt::Orientation orientation,
                            QRect place, int maximum);

// The same, each made as its row of a layout table describes it.
QPushButton* make_button(QWidget* parent, const ControlLayout& layout);
QLineEdit* make_box(QWidget* parent, const ControlLayout& layout);
QLabel* make_label(QWidget* parent, const ControlLayout& layout); // a label or an auto-label
QCheckBox* make_check_box(QWidget* parent, const ControlLayout& layout);
// A radio button of fixed size with its tool tip, unchecked.
QRadioButton* make_radio_button(QWidget* parent, const ControlLayout& layout);
QScrollBar* make_scroll_bar(QWidget* parent, const ControlLayout& layout);
QRect place_of(const ControlLayout& layout);
// A table's text (a caption, a tool tip), which is Latin-1, as the toolkit's.
QString text_of(std::string_view latin1);

// Moves a window so that its frame, title bar included, stands in the middle
// of its screen, even before the window manager has framed it. A frame larger
// than the screen starts at its top or left edge instead.
void centre_on_screen(QWidget* window);

// The program's windows of fixed size: a title bar with the system menu and
// the minimise and close buttons, and no maximise button.
inline constexpr Qt::WindowFlags fixed_window_flags =
    Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
    Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint;

} // namespace tilvern
