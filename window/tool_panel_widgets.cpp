/*
 * Builds the tool panel's controls on a form at fixed places. The initialiser list makes the
 * labels, the boxes and the do button; the constructor's body then makes the tool buttons from a
 * table. The object is itself a child of the form and goes with it, and it connects no signals.
 */
#include "window/tool_panel_widgets.h"

#include "window/controls.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace tilvern {
namespace {

struct ToolButtonText {
    const char* caption;
    const char* tool_tip;
};

// An entry's position is the tool's index: it sets the button's place in the row, its object name
// and its slot in tool_button. The length must match the loop in the constructor and the array in
// the header.
constexpr std::array<ToolButtonText, 6> tool_button_texts = {{
    {"Fill", "Select filling tool."},
    {"H-line", "Select horizontal line tool."},
    {"V-line", "Select vertical line tool."},
    {"Rectangle", "Select rectangle tool."},
    {"F-rectangle", "Select filled rectangle tool."},
    {"Text", "Select text tool."},
}};

} // namespace

// Members are initialised in the order the header declares them, whatever the order here. That is
// also the order of creation, which Qt takes as the default Tab order.
ToolPanelWidgets::ToolPanelWidgets(QWidget* form)
    : QObject(form), tool_label(make_auto_label(form, "tool_label", {8, 104})),
      chr_label(make_label(form, "chr_label", QStringLiteral("chr"), {8, 128, 15, 13})),
      chr_box(make_box(form, "chr_box", {32, 128, 33, 19}, 3)),
      x1_label(make_label(form, "x1_label", QStringLiteral("x 1"), {72, 128, 14, 13})),
      x1_box(make_box(form, "x1_box", {88, 128, 33, 19}, 2)),
      y1_label(make_label(form, "y1_label", QStringLiteral("y 1"), {128, 128, 14, 13})),
      y1_box(make_box(form, "y1_box", {144, 128, 33, 19}, 2)),
      clr_label(make_label(form, "clr_label", QStringLiteral("clr"), {8, 152, 11, 13})),
      clr_box(make_box(form, "clr_box", {32, 152, 33, 19}, 3)),
      x2_label(make_label(form, "x2_label", QStringLiteral("x 2"), {72, 152, 14, 13})),
      x2_box(make_box(form, "x2_box", {88, 152, 33, 19}, 2)),
      y2_label(make_label(form, "y2_label", QStringLiteral("y 2"), {128, 152, 14, 13})),
      y2_box(make_box(form, "y2_box", {144, 152, 33, 19}, 2)),
      txt_label(make_label(form, "txt_label", QStringLiteral("txt"), {8, 176, 11, 13})),
      txt_box(make_box(form, "txt_box", {32, 176, 145, 19}, 80)),
      do_button(make_button(form, "do_button", QStringLiteral("Do"), {24, 208, 137, 25})) {
    for (int index = 0; index < 6; ++index) {
        const ToolButtonText& text = tool_button_texts[static_cast<std::size_t>(index)];
        // Buttons 73 wide at steps of 80 leave gaps of 7: index 0 starts at 8, index 5 at 408.
        QPushButton* button =
            make_button(form, "tool_button", QString::fromLatin1(text.caption),
                        {8 + 80 * index, 72, 73, 25}, QString::fromLatin1(text.tool_tip));
        // Gives each button a name of its own, tool_button(0) to tool_button(5), so that a lookup
        // by name can tell them apart.
        button->setObjectName(QStringLiteral("tool_button(%1)").arg(index));
        tool_button[static_cast<std::size_t>(index)] = button;
    }
}

} // namespace tilvern
