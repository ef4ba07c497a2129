#include "window/controls.h"

#include "window/fonts.h"
#include "window/scroll_bar.h"
#include "window/undo_keys.h"
#include "window/window_manager_frame.h"

#include <algorithm>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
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
    label->setTextFormat(Qt::PlainText);
    label->setText(caption);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

QLabel* make_auto_label(QWidget* parent, const char* name, QPoint place) {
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
    bar->setFocusPolicy(Qt::StrongFocus);
    return bar;
}

void centre_on_screen(QWidget* window) {
    const QScreen* screen = window->screen();
    if (screen == nullptr) {
        return;
    }
    // Until the window manager has framed a window, the toolkit counts its
    // frame as none, and the title bar it adds later would push the window
    // below the middle; so the frame is asked for first.
    const QRect inside = window->geometry();
    const QRect toolkit_frame = window->frameGeometry();
    const QMargins frame = window_manager_frame(window).value_or(
        QMargins(inside.left() - toolkit_frame.left(), inside.top() - toolkit_frame.top(),
                 toolkit_frame.right() - inside.right(), toolkit_frame.bottom() - inside.bottom()));
    const QRect available = screen->availableGeometry();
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
