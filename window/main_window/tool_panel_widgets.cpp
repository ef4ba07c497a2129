/*
 * Builds the tool panel's controls from the form layout and carries texts between them and the
 * session. A setup reaches the controls through apply(), whether it comes from select_tool() or
 * from the session's answer to a tool button. In the other direction, run_do() gathers the box
 * texts and passes them to the session. The boxes themselves are the sole store of those texts, so
 * whatever they show at that moment is what gets used. Checks made while compiling tie the tool
 * table and the box names to the layout.
 */
#include "window/main_window/tool_panel_widgets.h"

#include "tools/do_command.h"
#include "tools/text_codes.h"
#include "window/controls/controls.h"
#include "window/main_window/main_form_layout.h"

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace tilvern {
namespace {

// The tool table's buttons are the layout's: each with its caption, and no
// tool button in the layout that the table lacks.
constexpr bool tool_buttons_match_layout() {
    const bool each_in_layout =
        std::all_of(tool_table.begin(), tool_table.end(), [](const ToolRow& row) {
            const ControlLayout& button = main_form_control(row.button_name);
            return button.kind == ControlKind::button && button.caption == row.button_caption;
        });
    // The check above goes from table to layout; this count covers the other direction, since a
    // layout button without a table row would otherwise never be created or connected.
    const auto tool_buttons = std::count_if(
        main_form_layout.begin(), main_form_layout.end(),
        [](const ControlLayout& control) { return control.name.starts_with("tool_button("); });
    return each_in_layout && tool_buttons == tool_count;
}
// A mismatch stops the build, so the constructor can look up each row's button by name without a
// check of its own.
static_assert(tool_buttons_match_layout());

// The boxes the tool table resets, shows and hides, each a text box of the
// layout with its label beside it.
constexpr bool is_box_with_label(std::string_view box, std::string_view label) {
    return main_form_control(box).kind == ControlKind::text_box &&
           main_form_control(label).kind == ControlKind::label;
}
static_assert(is_box_with_label("chr_box", "chr_label") &&
              is_box_with_label("clr_box", "clr_label") &&
              is_box_with_label("x1_box", "x1_label") && is_box_with_label("x2_box", "x2_label") &&
              is_box_with_label("y1_box", "y1_label") && is_box_with_label("y2_box", "y2_label") &&
              is_box_with_label("txt_box", "txt_label"));

QString text_of(const std::string& utf8) { return QString::fromStdString(utf8); }
std::string utf8_of(const QLineEdit* box) { return box->text().toStdString(); }

// Hiding a box leaves its text in place, and texts() still reads it.
void show_pair(QLabel* label, QLineEdit* box, bool shown) {
    label->setVisible(shown);
    box->setVisible(shown);
}

} // namespace

// The form owns the controls and this object as their Qt parent. The session and messages are kept
// by reference and must outlive the panel.
ToolPanelWidgets::ToolPanelWidgets(QWidget* form, ScreenSession& session, MessageSeam& messages)
    : QObject(form), tool_label(make_label(form, main_form_control("tool_label"))),
      chr_label(make_label(form, main_form_control("chr_label"))),
      chr_box(make_box(form, main_form_control("chr_box"))),
      x1_label(make_label(form, main_form_control("x1_label"))),
      x1_box(make_box(form, main_form_control("x1_box"))),
      y1_label(make_label(form, main_form_control("y1_label"))),
      y1_box(make_box(form, main_form_control("y1_box"))),
      clr_label(make_label(form, main_form_control("clr_label"))),
      clr_box(make_box(form, main_form_control("clr_box"))),
      x2_label(make_label(form, main_form_control("x2_label"))),
      x2_box(make_box(form, main_form_control("x2_box"))),
      y2_label(make_label(form, main_form_control("y2_label"))),
      y2_box(make_box(form, main_form_control("y2_box"))),
      txt_label(make_label(form, main_form_control("txt_label"))),
      txt_box(make_box(form, main_form_control("txt_box"))),
      do_button(make_button(form, main_form_control("do_button"))), session_(session),
      messages_(messages) {
    for (const ToolRow& row : tool_table) {
        // The tool's number, not the row's position, picks the slot and is what the session later
        // receives, so the two agree whatever the order of the rows.
        const int index = tool_number(row.tool);
        QPushButton* button = make_button(form, main_form_control(row.button_name));
        tool_button[static_cast<std::size_t>(index)] = button;
        connect(button, &QPushButton::clicked, this, [this, index] { press_tool_button(index); });
    }
    connect(do_button, &QPushButton::clicked, this, &ToolPanelWidgets::run_do);
    // Enter in a box runs Do as its button does; the box keeps its text.
    for (QLineEdit* box : {chr_box, clr_box, x1_box, x2_box, y1_box, y2_box, txt_box}) {
        connect(box, &QLineEdit::returnPressed, this, &ToolPanelWidgets::run_do);
    }

    // A screen reader names each box by the caption of its label.
    const std::pair<QLineEdit*, QLabel*> pairs[] = {
        {chr_box, chr_label}, {clr_box, clr_label}, {x1_box, x1_label},   {x2_box, x2_label},
        {y1_box, y1_label},   {y2_box, y2_label},   {txt_box, txt_label},
    };
    // The caption is read once, here; apply() later changes the caption of tool_label only, so
    // these names stay right.
    for (const auto& [box, label] : pairs) {
        box->setAccessibleName(label->text());
    }
}

void ToolPanelWidgets::select_tool(Tool tool) { apply(panel_for_tool(tool)); }

void ToolPanelWidgets::fill(const PointedBoxes& boxes) {
    // Pointers spare copying the optional strings; they are used only during this call, while
    // boxes is alive.
    const std::pair<QLineEdit*, const std::optional<std::string>*> targets[] = {
        {x1_box, &boxes.x1},
        {x2_box, &boxes.x2},
        {y1_box, &boxes.y1},
        {y2_box, &boxes.y2},
    };
    for (const auto& [box, text] : targets) {
        // An empty string counts as a value and clears its box; only an absent one is skipped.
        // With x1 holding "12" and the rest absent, x1_box alone changes.
        if (*text) {
            box->setText(text_of(**text));
        }
    }
}

// setText() writes to a disabled box too, so this works while apply() has chr_box switched off.
void ToolPanelWidgets::copy_to_chr_box(const QString& value) { chr_box->setText(value); }

void ToolPanelWidgets::copy_to_clr_box(const QString& value) { clr_box->setText(value); }

void ToolPanelWidgets::press_tool_button(int index) { apply(session_.press_tool_button(index)); }

// A drawing is shown as the session tells of it; one that was refused
// changed nothing to show.
void ToolPanelWidgets::run_do() {
    const DoOutcome outcome = session_.run_do(texts());
    if (outcome.warning) {
        messages_.warn(text_of(*outcome.warning));
    }
}

void ToolPanelWidgets::apply(const ToolPanelSetup& setup) {
    set_texts(setup.texts);
    chr_box->setEnabled(setup.chr_box_enabled);
    // Without a layout, the texts and the state of chr_box have already been applied, while the
    // visible pairs and the caption stay as the previous setup left them.
    if (!setup.layout) {
        return;
    }
    const PairVisibility& pairs = setup.layout->pairs;
    show_pair(x1_label, x1_box, pairs.x1);
    show_pair(x2_label, x2_box, pairs.x2);
    show_pair(y1_label, y1_box, pairs.y1);
    show_pair(y2_label, y2_box, pairs.y2);
    show_pair(txt_label, txt_box, pairs.txt);
    set_auto_caption(tool_label, text_of(setup.layout->caption));
}

// All seven boxes are overwritten, hidden ones included. QLineEdit drops its undo history on
// setText(), so typed text cannot be brought back with the undo keys. No returnPressed is emitted,
// so this never starts run_do().
void ToolPanelWidgets::set_texts(const ToolBoxTexts& texts) {
    chr_box->setText(text_of(texts.chr));
    clr_box->setText(text_of(texts.clr));
    x1_box->setText(text_of(texts.x1));
    x2_box->setText(text_of(texts.x2));
    y1_box->setText(text_of(texts.y1));
    y2_box->setText(text_of(texts.y2));
    txt_box->setText(text_of(texts.txt));
}

int ToolPanelWidgets::text_length() const {
    return static_cast<int>(codes_of_text(utf8_of(txt_box)).size());
}

ToolBoxTexts ToolPanelWidgets::texts() const {
    // The values go in by position: chr, clr, x1, x2, y1, y2, txt. All are strings, so the
    // compiler would not notice two of them swapped.
    return {utf8_of(chr_box), utf8_of(clr_box), utf8_of(x1_box), utf8_of(x2_box),
            utf8_of(y1_box),  utf8_of(y2_box),  utf8_of(txt_box)};
}

} // namespace tilvern
