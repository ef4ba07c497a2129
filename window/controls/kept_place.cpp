/*
 * Puts a window back in its kept place on its first showing and stores the place whenever a
 * showing ends, through an event filter that is the window's child. The show event leads to the
 * kept place or, failing that, to the caller's own placing; the hide event and the quit signal
 * lead to storing. A check box is set once from the settings, then stored at each toggle. The
 * settings are held by reference, so they must outlive the windows and boxes.
 */
#include "window/controls/kept_place.h"

#include "window/controls/window_placement.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace tilvern {
namespace {

bool on_a_screen(QRect frame) {
    const QList<QScreen*> screens = QGuiApplication::screens();
    return std::any_of(screens.begin(), screens.end(), [frame](const QScreen* screen) {
        return screen->availableGeometry().contains(frame);
    });
}

// The window's place, as an event filter of its own that goes with it.
class PlaceKeeper final : public QObject {
  public:
    PlaceKeeper(QWidget* window, QString name, WindowSettings& settings,
                std::function<void()> first_place)
        : QObject(window), window_(window), name_(std::move(name)), settings_(settings),
          first_place_(std::move(first_place)) {
        window->installEventFilter(this);
        // Covers a window still showing at quit; a hidden one was stored as it hid.
        connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, this, [this] {
            if (window_->isVisible()) {
                keep();
            }
        });
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        // Spontaneous events come from the window system, as when the user minimises the window,
        // and end no showing.
        if (watched == window_ && !event->spontaneous()) {
            if (event->type() == QEvent::Show && !placed_) {
                placed_ = true;
                place();
            } else if (event->type() == QEvent::Hide) {
                keep();
            }
        }
        return false;
    }

  private:
    // A window of fixed size keeps the size it has now.
    void place() {
        const std::optional<QRect> kept = settings_.place(name_);
        const bool resizable = window_->minimumSize() != window_->maximumSize();
        if (kept) {
            // Kept as 500 by 400 at (10, 20), a window now fixed at 300 by 200 opens at (10, 20)
            // in its own size.
            const QRect client = resizable ? *kept : QRect(kept->topLeft(), window_->size());
            if (on_a_screen(client.marginsAdded(frame_margins(window_)))) {
                window_->setGeometry(client);
                return;
            }
        }
        first_place_();
    }

    void keep() { settings_.keep_place(name_, window_->geometry()); }

    QWidget* const window_;
    const QString name_;
    WindowSettings& settings_;
    const std::function<void()> first_place_;
    bool placed_ = false;
};

} // namespace

void keep_place(QWidget* window, const QString& name, WindowSettings& settings,
                std::function<void()> first_place) {
    new PlaceKeeper(window, name, settings, std::move(first_place));
}

void keep_check(QCheckBox* box, const QString& window, WindowSettings& settings) {
    const QString name = box->objectName();
    if (const std::optional<bool> checked = settings.checked(window, name)) {
        box->setChecked(*checked);
    }
    // Connected after the restore, so that setting the box does not write the value back.
    QObject::connect(box, &QCheckBox::toggled, box, [&settings, window, name](bool checked) {
        settings.keep_checked(window, name, checked);
    });
}

} // namespace tilvern
