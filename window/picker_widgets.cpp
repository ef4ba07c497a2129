/*
 * Creates the picker controls at fixed places and exposes them as pointers; it connects no
 * signals. The form is the parent of the controls and of this object, so it deletes them all.
 */
#include "window/picker_widgets.h"

#include "window/controls.h"
#include "window/fonts.h"
#include "window/outline_shape.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>

namespace tilvern {
namespace {

QLabel* make_preview(QWidget* form) {
    QLabel* preview = make_label(form, "preview", QStringLiteral("K"), {8, 256, 41, 41});
    // make_label has already set top-left alignment and the dialog font, so these overrides must
    // follow it.
    preview->setAlignment(Qt::AlignCenter);
    preview->setFont(preview_font());
    preview->setAutoFillBackground(true);
    return preview;
}

} // namespace

// Both bars run from 0 to 15, one position per colour number, and the boxes hold three characters,
// enough for 255. The two bar labels start empty at size 0 by 0 and need set_auto_caption to grow
// to their text.
PickerWidgets::PickerWidgets(QWidget* form)
    : QObject(form), preview(make_preview(form)),
      shape1(new OutlineShape(form, "shape1", {8, 256, 41, 41})),
      dec_to_chr(make_button(form, "dec_to_chr", QStringLiteral("<---"), {56, 256, 33, 17},
                             QStringLiteral("Get character."))),
      character_box(make_box(form, "character_box", {96, 256, 33, 19}, 3)),
      chr_button(make_button(form, "chr_button", QStringLiteral("chr"), {136, 256, 33, 17},
                             QStringLiteral("Copy value to chr box."))),
      dec_to_clr(make_button(form, "dec_to_clr", QStringLiteral("<---"), {56, 280, 33, 17},
                             QStringLiteral("Split colour value."))),
      colour_box(make_box(form, "colour_box", {96, 280, 33, 19}, 3)),
      clr_button(make_button(form, "clr_button", QStringLiteral("clr"), {136, 280, 33, 17},
                             QStringLiteral("Copy value to clr box."))),
      b_scroll(make_scroll_bar(form, "b_scroll", Qt::Horizontal, {8, 312, 81, 17}, 15)),
      b_label(make_auto_label(form, "b_label", {96, 312})),
      f_scroll(make_scroll_bar(form, "f_scroll", Qt::Horizontal, {8, 336, 81, 17}, 15)),
      f_label(make_auto_label(form, "f_label", {96, 336})) {
    // The outline covers the same rectangle as the preview, whose filled background would hide it
    // if it lay beneath.
    shape1->raise();
}

} // namespace tilvern
