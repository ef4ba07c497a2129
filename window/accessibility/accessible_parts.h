#pragma once
// Building blocks for describing a painted widget to a screen reader as
// parts (tiles, rows) that are no objects of their own:
//  - WidgetPartAccessible: one part, with no children, alive as long as its
//    widget;
//  - PressablePartAccessible: one part that can be pressed, as clicked;
//  - PartInterfaces: a widget's parts, each registered with the
//    accessibility layer when first asked for and released with the owner;
//  - install_accessible_factory: the widget's own description, made for
//    every widget of its class.

#include <array>
#include <cstddef>

#include <QAccessible>
#include <QAccessibleInterface>
#include <QPointer>
#include <QStringList>
#include <QWidget>
#include <QWindow>

namespace tilvern {

// One part of widget Owner. A subclass gives its text, place, role and state.
template <class Owner> class WidgetPartAccessible : public QAccessibleInterface {
  public:
    WidgetPartAccessible(Owner* owner, int index) : owner_(owner), index_(index) {}

    bool isValid() const override { return !owner_.isNull(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return owner_ ? owner_->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(owner_.data());
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    void setText(QAccessible::Text, const QString&) override {}

  protected:
    // Null once the widget is gone.
    Owner* owner() const { return owner_.data(); }
    int index() const { return index_; }

    // A rectangle of the widget in the screen's coordinates.
    QRect on_screen(const QRect& local) const {
        return owner_ ? QRect(owner_->mapToGlobal(local.topLeft()), local.size()) : QRect();
    }

  private:
    QPointer<Owner> owner_;
    int index_;
};

// The count parts of one widget, made by make(index) when first asked for.
template <int count> class PartInterfaces {
  public:
    PartInterfaces() = default;
    PartInterfaces(const PartInterfaces&) = delete;
    PartInterfaces& operator=(const PartInterfaces&) = delete;
    ~PartInterfaces() {
        for (const QAccessible::Id id : ids_) {
            if (id != 0) {
                QAccessible::deleteAccessibleInterface(id);
            }
        }
    }

    // The part at index, or null for an index out of range.
    template <class Make> QAccessibleInterface* part(int index, Make make) const {
        if (index < 0 || index >= count) {
            return nullptr;
        }
        QAccessible::Id& id = ids_[static_cast<std::size_t>(index)];
        if (id == 0) {
            id = QAccessible::registerAccessibleInterface(make(index));
        }
        return QAccessible::accessibleInterface(id);
    }

    // The index of a part made here, or -1.
    int index_of(const QAccessibleInterface* part) const {
        for (int index = 0; index < count; ++index) {
            const QAccessible::Id id = ids_[static_cast<std::size_t>(index)];
            if (id != 0 && QAccessible::accessibleInterface(id) == part) {
                return index;
            }
        }
        return -1;
    }

  private:
    mutable std::array<QAccessible::Id, static_cast<std::size_t>(count)> ids_{};
};

// A part that a screen reader presses as a click on it does: the press
// emits the owner's signal with the part's index.
template <class Owner, void (Owner::*pressed)(int)>
class PressablePartAccessible : public WidgetPartAccessible<Owner>,
                                public QAccessibleActionInterface {
  public:
    using WidgetPartAccessible<Owner>::WidgetPartAccessible;

    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                    : nullptr;
    }
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& name) override {
        if (this->owner() != nullptr && name == pressAction()) {
            (this->owner()->*pressed)(this->index());
        }
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }
};

// Makes the accessibility layer describe every Widget by an Accessible made
// for it; safe to call more than once.
template <class Widget, class Accessible> void install_accessible_factory() {
    static const bool installed = [] {
        QAccessible::installFactory(
            [](const QString& class_name, QObject* object) -> QAccessibleInterface* {
                if (class_name != QLatin1String(Widget::staticMetaObject.className()) ||
                    !object->isWidgetType()) {
                    return nullptr;
                }
                return new Accessible(static_cast<Widget*>(object));
            });
        return true;
    }();
    Q_UNUSED(installed);
}

} // namespace tilvern
