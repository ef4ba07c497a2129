/*
 * Keeps the preview, the two colour bars and the two number boxes in step, and passes their values
 * on to the tool panel. Typed text is judged by the picker rules first; a warning is shown and
 * ends the action with the controls left as they were. A colour travels in a circle: splitting
 * colour_box moves the bars, and a bar that moves recolours the preview and writes colour_box
 * anew. Picks from a chart are put into the boxes and then take the same path as typed text.
 */
#include "window/main_window/picker_widgets.h"

#include "document/attribute.h"
#include "document/windows_1252.h"
#include "tools/picker_rules.h"
#include "window/controls/controls.h"
#include "window/controls/outline_shape.h"
#include "window/controls/spoken_text.h"
#include "window/main_window/main_form_layout.h"
#include "window/main_window/tool_panel_widgets.h"
#include "window/pictures/fonts.h"
#include "window/pictures/tile_palette.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>

namespace tilvern {
namespace {

// Each colour bar runs over the colour numbers.
constexpr int last_colour = colour_count - 1;

// A screen reader hears the preview as it hears a tile: by what it is and
// the character it shows, with its colours as the description. A label's
// own name would be its caption alone, which says nothing of its purpose.
void name_preview(QLabel* preview, char32_t character) {
    preview->setAccessibleName(QStringLiteral("Preview: %1").arg(spoken_character(character)));
}

QLabel* make_preview(QWidget* form) {
    constexpr char32_t first_character = U'K';
    QLabel* preview = make_label(form, main_form_control("preview"));
    preview->setAlignment(Qt::AlignCenter);
    preview->setFont(preview_font());
    // A label does not paint its background by itself; without this the colour of the background
    // bar would not show.
    preview->setAutoFillBackground(true);
    name_preview(preview, first_character);
    return preview;
}

void set_preview_colour(QLabel* preview, QPalette::ColorRole role, int colour) {
    // This is a copy, so the changed colour takes effect only once the palette is set again. The
    // other role keeps its colour.
    QPalette palette = preview->palette();
    palette.setColor(role, tile_palette_colour(colour));
    preview->setPalette(palette);
}

std::string utf8_of(const QLineEdit* box) { return box->text().toStdString(); }

} // namespace

// The controls are children of form, not of this object, while the connections are tied to this
// object and end with it. tool_panel is kept by reference and has to outlive the copy buttons'
// use.
PickerWidgets::PickerWidgets(QWidget* form, MessageSeam& messages, ToolPanelWidgets& tool_panel)
    : QObject(form), preview(make_preview(form)),
      shape1(new OutlineShape(form, "shape1", place_of(main_form_control("shape1")))),
      dec_to_chr(make_button(form, main_form_control("dec_to_chr"))),
      character_box(make_box(form, main_form_control("character_box"))),
      chr_button(make_button(form, main_form_control("chr_button"))),
      dec_to_clr(make_button(form, main_form_control("dec_to_clr"))),
      colour_box(make_box(form, main_form_control("colour_box"))),
      clr_button(make_button(form, main_form_control("clr_button"))),
      b_scroll(make_scroll_bar(form, main_form_control("b_scroll"))),
      b_label(make_label(form, main_form_control("b_label"))),
      f_scroll(make_scroll_bar(form, main_form_control("f_scroll"))),
      f_label(make_label(form, main_form_control("f_label"))), messages_(messages),
      tool_panel_(tool_panel) {
    // A bar's value is used directly as a colour number and as one hex digit, so it must not run
    // past the last colour. Both limits in the table are 15, for 16 colours numbered from 0.
    static_assert(main_form_control("b_scroll").limit == last_colour);
    static_assert(main_form_control("f_scroll").limit == last_colour);
    // The frame and the preview fill the same rectangle, and the preview paints its whole
    // background, so the frame has to lie on top.
    shape1->raise();
    // Names for a screen reader where a control has no caption of its own,
    // or only an arrow.
    character_box->setAccessibleName(QStringLiteral("Character code"));
    colour_box->setAccessibleName(QStringLiteral("Colour value"));
    dec_to_chr->setAccessibleName(QStringLiteral("Get character"));
    dec_to_clr->setAccessibleName(QStringLiteral("Split colour value"));
    b_scroll->setAccessibleName(QStringLiteral("Background colour"));
    f_scroll->setAccessibleName(QStringLiteral("Text colour"));

    connect(b_scroll, &QScrollBar::valueChanged, this, &PickerWidgets::b_scroll_change);
    connect(f_scroll, &QScrollBar::valueChanged, this, &PickerWidgets::f_scroll_change);
    connect(dec_to_chr, &QPushButton::clicked, this, &PickerWidgets::dec_to_chr_click);
    connect(dec_to_clr, &QPushButton::clicked, this, &PickerWidgets::dec_to_clr_click);
    connect(chr_button, &QPushButton::clicked, this, &PickerWidgets::chr_button_click);
    connect(clr_button, &QPushButton::clicked, this, &PickerWidgets::clr_button_click);
}

// Reads both bars whichever of them moved, so the box gets the whole attribute and loses what was
// typed there.
void PickerWidgets::preview_clr() {
    colour_box->setText(QString::fromStdString(colour_text(b_scroll->value(), f_scroll->value())));
}

// Meant for codes 0 to 255: the cast keeps the low eight bits for the preview, while the box gets
// i in full. 75 shows K and writes 75.
void PickerWidgets::chr_preview(int i) {
    show_character(static_cast<std::uint8_t>(i), QString::number(i));
}

// Does not look at the pick's warning; dec_to_chr_click has already turned such text away before
// it calls this.
void PickerWidgets::chr_preview(const QString& i) {
    show_character(pick_character(i.toStdString()).code, i);
}

void PickerWidgets::pick_code(int code) {
    character_box->setText(QString::number(code));
    dec_to_chr_click();
}

// If a bar moves, colour_box is written anew from the bars; if both already hold these colours,
// the number stays as set here.
void PickerWidgets::pick_attribute(int attribute) {
    colour_box->setText(QString::number(attribute));
    dec_to_clr_click();
}

// The copy takes its text from character_box, so the pick has to come first.
void PickerWidgets::copy_code(int code) {
    pick_code(code);
    chr_button_click();
}

void PickerWidgets::copy_attribute(int attribute) {
    pick_attribute(attribute);
    clr_button_click();
}

// Text and spoken name change together here, so a screen reader never hears an earlier character.
// The character is a full code point because Windows-1252 reaches beyond Latin-1: its code 128 is
// the euro sign, U+20AC.
void PickerWidgets::show_character(std::uint8_t code, const QString& box_text) {
    const char32_t character = windows_1252_character(code);
    preview->setText(QString::fromUcs4(&character, 1));
    name_preview(preview, character);
    character_box->setText(box_text);
}

// Each bar's change gives the preview that bar's colour, so from start-up on
// the preview shows the colours the two bars hold.
void PickerWidgets::describe_preview_colours() {
    preview->setAccessibleDescription(spoken_colours(b_scroll->value(), f_scroll->value()));
}

void PickerWidgets::b_scroll_change(int value) {
    set_preview_colour(preview, QPalette::Window, value);
    describe_preview_colours();
    // b_label has no size in the layout table, so its text goes in through set_auto_caption rather
    // than a plain setText.
    set_auto_caption(b_label, QString(QLatin1Char(hex_digit(value))));
    preview_clr();
}

void PickerWidgets::f_scroll_change(int value) {
    set_preview_colour(preview, QPalette::WindowText, value);
    describe_preview_colours();
    set_auto_caption(f_label, QString(QLatin1Char(hex_digit(value))));
    preview_clr();
}

void PickerWidgets::dec_to_chr_click() {
    const CharacterPick pick = pick_character(utf8_of(character_box));
    if (pick.warning) {
        messages_.warn(QString::fromStdString(*pick.warning));
        return;
    }
    chr_preview(character_box->text());
}

void PickerWidgets::dec_to_clr_click() {
    const ColourSplit split = split_colour(utf8_of(colour_box));
    if (split.warning) {
        messages_.warn(QString::fromStdString(*split.warning));
        return;
    }
    // The background bar's change runs to its end before the foreground bar
    // moves; a bar already at its value raises no change at all.
    b_scroll->setValue(split.background);
    // The first bar's change has by now written colour_box with the new background and the old
    // foreground. The foreground is still right, because split was taken from the text before
    // either bar moved; this change then writes the final value.
    f_scroll->setValue(split.foreground);
}

void PickerWidgets::chr_button_click() {
    if (const auto warning = check_chr_copy(utf8_of(character_box))) {
        messages_.warn(QString::fromStdString(*warning));
        return;
    }
    // The text is copied as it stands in the box, not as a number worked out from it.
    tool_panel_.copy_to_chr_box(character_box->text());
}

void PickerWidgets::clr_button_click() {
    if (const auto warning = check_clr_copy(utf8_of(colour_box))) {
        messages_.warn(QString::fromStdString(*warning));
        return;
    }
    tool_panel_.copy_to_clr_box(colour_box->text());
}

} // namespace tilvern
