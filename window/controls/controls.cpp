/*
 * Makes the controls in two layers: the makers that take a name and a place do the work, and those
 * that take a ControlLayout unpack a table row and mostly call the first. Each control passes
 * through named, which gives it its object name, font and geometry, before its own settings are
 * added. The parent passed in owns the control, so the returned pointers are not for the caller to
 * delete.
 */
#include "window/controls/controls.h"

#include "window/controls/scroll_bar.h"
#include "window/controls/undo_keys.h"
#include "window/controls/window_placement.h"
#include "window/pictures/fonts.h"

#include <algorithm>
#include <cassert>
#include <string>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>

namespace tilvern {
namespace {

// Every control carries the dialog font from the start, so that a label
// sizes itself to its caption in the font it is shown in.
template <class Control> Control* named(Control* control, const char* name, QRect place) {
    control->setObjectName(QString::fromLatin1(name));
    control->setFont(dialog_font());
    control->setGeometry(place);
    return control;
}

} // namespace

QPushButton* make_button(QWidget* parent, const char* name, const QString& caption, QRect place,
                         const QString& tool_tip) {
    auto* button = named(new QPushButton(caption, parent), name, place);
    button->setToolTip(tool_tip);
    // In a QDialog a push button is auto-default unless told otherwise, and Enter could then press
    // it.
    button->setAutoDefault(false);
    return button;
}

QLineEdit* make_box(QWidget* parent, const char* name, QRect place, int max_length) {
    auto* box = named(new QLineEdit(parent), name, place);
    if (max_length > 0) {
        box->setMaxLength(max_length);
    }
    keep_undo_keys_in(box);
    return box;
}

QCheckBox* make_check_box(QWidget* parent, const char* name, const QString& caption, QRect place) {
    return named(new QCheckBox(caption, parent), name, place);
}

QLabel* make_label(QWidget* parent, const char* name, const QString& caption, QRect place) {
    auto* label = named(new QLabel(parent), name, place);
    // Set before the text, so that a caption with angle brackets is shown as written and not taken
    // for rich text.
    label->setTextFormat(Qt::PlainText);
    label->setText(caption);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

QLabel* make_auto_label(QWidget* parent, const char* name, QPoint place) {
    // The label has no size, and so shows nothing, until set_auto_caption gives it a caption that
    // differs from its empty one.
    return make_label(parent, name, {}, QRect(place, QSize(0, 0)));
}

void set_auto_caption(QLabel* label, const QString& caption) {
    if (label->text() == caption) {
        return;
    }
    label->setText(caption);
    label->adjustSize();
}

QScrollBar* make_scroll_bar(QWidget* parent, const char* name, Qt::Orientation orientation,
                            QRect place, int maximum) {
    auto* bar = named(new ScrollBar(orientation, parent), name, place);
    bar->setRange(0, maximum);
    bar->setSingleStep(1);
    bar->setPageStep(1);
    bar->setTracking(false);
    // A QScrollBar takes no focus by default, and the arrow keys would not reach it.
    bar->setFocusPolicy(Qt::StrongFocus);
    return bar;
}

QRect place_of(const ControlLayout& layout) {
    return {layout.left, layout.top, layout.width, layout.height};
}

QString text_of(std::string_view latin1) {
    // The length is passed because a string_view need not end in a null character.
    return QString::fromLatin1(latin1.data(), static_cast<qsizetype>(latin1.size()));
}

namespace {

// The makers take a null-terminated name, which a string_view does not promise. The temporary
// string lives until the end of the calling expression, long enough because named copies it into a
// QString.
std::string name_of(const ControlLayout& layout) { return std::string(layout.name); }

} // namespace

QPushButton* make_button(QWidget* parent, const ControlLayout& layout) {
    assert(layout.kind == ControlKind::button);
    return make_button(parent, name_of(layout).c_str(), text_of(layout.caption), place_of(layout),
                       text_of(layout.tool_tip));
}

QLineEdit* make_box(QWidget* parent, const ControlLayout& layout) {
    assert(layout.kind == ControlKind::text_box);
    return make_box(parent, name_of(layout).c_str(), place_of(layout), layout.limit);
}

QLabel* make_label(QWidget* parent, const ControlLayout& layout) {
    if (layout.kind == ControlKind::auto_label) {
        // Only the row's name and corner count here; its width, height and caption are ignored.
        return make_auto_label(parent, name_of(layout).c_str(), {layout.left, layout.top});
    }
    assert(layout.kind == ControlKind::label);
    return make_label(parent, name_of(layout).c_str(), text_of(layout.caption), place_of(layout));
}

QCheckBox* make_check_box(QWidget* parent, const ControlLayout& layout) {
    assert(layout.kind == ControlKind::check_box);
    return make_check_box(parent, name_of(layout).c_str(), text_of(layout.caption),
                          place_of(layout));
}

QRadioButton* make_radio_button(QWidget* parent, const ControlLayout& layout) {
    assert(layout.kind == ControlKind::radio_button);
    // Radio buttons with the same parent exclude one another in Qt, so each separate group needs a
    // parent of its own.
    auto* button = named(new QRadioButton(text_of(layout.caption), parent), name_of(layout).c_str(),
                         place_of(layout));
    button->setToolTip(text_of(layout.tool_tip));
    return button;
}

QScrollBar* make_scroll_bar(QWidget* parent, const ControlLayout& layout) {
    assert(layout.kind == ControlKind::horizontal_bar || layout.kind == ControlKind::vertical_bar);
    // The assert above leaves just two kinds, so whatever is not vertical is horizontal.
    const Qt::Orientation orientation =
        layout.kind == ControlKind::vertical_bar ? Qt::Vertical : Qt::Horizontal;
    return make_scroll_bar(parent, name_of(layout).c_str(), orientation, place_of(layout),
                           layout.limit);
}

void centre_on_screen(QWidget* window) {
    const QScreen* screen = window->screen();
    if (screen == nullptr) {
        return;
    }
    const QRect inside = window->geometry();
    const QMargins frame = frame_margins(window);
    const QRect available = screen->availableGeometry();
    // The framed rectangle is centred, not the client area. With a frame of 31 pixels above and 8
    // below, a client area 297 high counts as 336; on an available height of 1040 from 0 the frame
    // starts at 352 and the client area at 383.
    QRect place = inside.marginsAdded(frame);
    place.moveCenter(available.center());
    // A window larger than the screen keeps its title bar, by which it is
    // moved, and its left edge on the screen.
    place.moveTopLeft(
        QPoint(std::max(place.left(), available.left()), std::max(place.top(), available.top())));
    // The place of the client area, which the window manager keeps as given,
    // whatever frame it puts around it.
    window->setGeometry(place.marginsRemoved(frame));
}

} // namespace tilvern
