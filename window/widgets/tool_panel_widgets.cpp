/*
 * Builds the tool panel on a form and carries data between its boxes and the session. Pressing a
 * tool button sends its index to the session, which answers with a setup that apply() writes into
 * the widgets. The Do button works the other way: the box texts are gathered as typed and handed
 * to the session, and a warning in the outcome goes to the message seam. No text is parsed or
 * checked here.
 */
#include "window/widgets/tool_panel_widgets.h"

#include "tools/do_command.h"
#include "window/widgets/controls.h"

#include <utility>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace tilvern {
namespace {

// Plain char pointers let the table be constexpr. The constructor turns them into strings with
// fromLatin1, so entries must stay within Latin-1.
struct ToolButtonText {
    const char* caption;
    const char* tool_tip;
};

// A row's position is its tool index: row 0 labels tool_button[0], whose click sends 0 to the
// session. Moving a row therefore puts its caption on another tool. Too many rows fail to compile,
// but too few leave null captions without an error.
constexpr std::array<ToolButtonText, tool_count> tool_button_texts = {{
    {"Fill", "Select filling tool."},
    {"H-line", "Select horizontal line tool."},
    {"V-line", "Select vertical line tool."},
    {"Rectangle", "Select rectangle tool."},
    {"F-rectangle", "Select filled rectangle tool."},
    {"Text", "Select text tool."},
}};

// Both directions convert as UTF-8, so one typed character may become several bytes: "é" leaves a
// box as two.
QString text_of(const std::string& utf8) { return QString::fromStdString(utf8); }
std::string utf8_of(const QLineEdit* box) { return box->text().toStdString(); }

void show_pair(QLabel* label, QLineEdit* box, bool shown) {
    label->setVisible(shown);
    box->setVisible(shown);
}

} // namespace

// The form, as parent, deletes this object. No setup is applied here, so the tool's caption and
// the choice of visible boxes wait for select_tool() or a button press.
ToolPanelWidgets::ToolPanelWidgets(QWidget* form, ScreenSession& session, MessageSeam& messages)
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
      do_button(make_button(form, "do_button", QStringLiteral("Do"), {24, 208, 137, 25})),
      session_(session), messages_(messages) {
    // Buttons are 73 wide at steps of 80, which leaves gaps of 7: index 2 spans x = 168 to 241 and
    // index 3 starts at 248.
    for (int index = 0; index < tool_count; ++index) {
        const ToolButtonText& text = tool_button_texts[static_cast<std::size_t>(index)];
        QPushButton* button =
            make_button(form, "tool_button", QString::fromLatin1(text.caption),
                        {8 + 80 * index, 72, 73, 25}, QString::fromLatin1(text.tool_tip));
        // Replaces the shared name given above with an indexed one, such as "tool_button(2)", so
        // that a lookup by name can tell the buttons apart.
        button->setObjectName(QStringLiteral("tool_button(%1)").arg(index));
        tool_button[static_cast<std::size_t>(index)] = button;
        // The index is captured by value because the loop variable is gone by the time of a click.
        connect(button, &QPushButton::clicked, this, [this, index] { press_tool_button(index); });
    }
    connect(do_button, &QPushButton::clicked, this, &ToolPanelWidgets::run_do);

    // A screen reader names each box by the caption of its label.
    const std::pair<QLineEdit*, QLabel*> pairs[] = {
        {chr_box, chr_label}, {clr_box, clr_label}, {x1_box, x1_label},   {x2_box, x2_label},
        {y1_box, y1_label},   {y2_box, y2_label},   {txt_box, txt_label},
    };
    // The caption is read once, here; a label whose text changed later would leave the old
    // accessible name behind.
    for (const auto& [box, label] : pairs) {
        box->setAccessibleName(label->text());
    }
}

// Takes its setup from panel_for_tool() and makes no call to the session itself, unlike
// press_tool_button().
void ToolPanelWidgets::select_tool(int i) { apply(panel_for_tool(i)); }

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
    // A setup without a layout still refills the boxes and sets whether chr is enabled, but keeps
    // the visible pairs and the caption as they were. The chr and clr pairs have no visibility
    // flag, so no layout hides them.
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

// Overwrites whatever was typed, in hidden boxes too. setText also clears a line edit's own undo
// history, so the box cannot bring the old text back.
void ToolPanelWidgets::set_texts(const ToolBoxTexts& texts) {
    chr_box->setText(text_of(texts.chr));
    clr_box->setText(text_of(texts.clr));
    x1_box->setText(text_of(texts.x1));
    x2_box->setText(text_of(texts.x2));
    y1_box->setText(text_of(texts.y1));
    y2_box->setText(text_of(texts.y2));
    txt_box->setText(text_of(texts.txt));
}

ToolBoxTexts ToolPanelWidgets::texts() const {
    // The values are matched by position, x1 and x2 before y1 and y2. All are strings, so a
    // swapped pair would compile and send coordinates to the wrong field. Hidden boxes are read as
    // well.
    return {utf8_of(chr_box), utf8_of(clr_box), utf8_of(x1_box), utf8_of(x2_box),
            utf8_of(y1_box),  utf8_of(y2_box),  utf8_of(txt_box)};
}

} // namespace tilvern
