/*
 * Turns a layout table into a window's tab chain: the entries that take the focus are sorted by
 * their focus number, then each widget, found by its name, is linked behind the one before it.
 */
#include "window/controls/focus_order.h"

#include <algorithm>
#include <cassert>
#include <iterator>
#include <vector>

#include <QString>
#include <QWidget>

namespace tilvern {
namespace {

std::vector<ControlLayout> controls_in_focus_order(std::span<const ControlLayout> layout) {
    std::vector<ControlLayout> order;
    std::copy_if(layout.begin(), layout.end(), std::back_inserter(order),
                 [](const ControlLayout& control) { return control.focus != no_focus; });
    std::sort(order.begin(), order.end(),
              [](const ControlLayout& a, const ControlLayout& b) { return a.focus < b.focus; });
    return order;
}

} // namespace

void set_focus_order(QWidget* window, std::span<const ControlLayout> layout) {
    QWidget* previous = nullptr;
    for (const ControlLayout& control : controls_in_focus_order(layout)) {
        auto* widget = window->findChild<QWidget*>(
            QString::fromLatin1(control.name.data(), static_cast<qsizetype>(control.name.size())));
        assert(widget != nullptr);
        // The first control has none to follow. Focus numbers 3, 1, 2 link 1 to 2, then 2 to 3.
        if (previous != nullptr) {
            QWidget::setTabOrder(previous, widget);
        }
        previous = widget;
    }
}

} // namespace tilvern
