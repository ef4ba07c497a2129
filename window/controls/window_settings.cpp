/*
 * Keeps window places and check marks as entries of one QSettings object, under keys joined from a
 * window's name and an entry's name. With an empty path that object is null, and then the readers
 * answer nothing and the writers do nothing.
 */
#include "window/controls/window_settings.h"

#include <QSettings>

namespace tilvern {
namespace {

const QString place_key = QStringLiteral("place");

// "whole_screen" and "place" give "whole_screen/place", which QSettings files as place under
// [whole_screen]. A box named "place" would share the window's own entry.
QString key_of(const QString& window, const QString& entry) { return window + u'/' + entry; }

} // namespace

QString window_settings_path(const QString& config_folder) {
    return config_folder.isEmpty() ? QString() : config_folder + QStringLiteral("/tilvern.conf");
}

WindowSettings::WindowSettings(const QString& path)
    : settings_(path.isEmpty() ? nullptr
                               : std::make_unique<QSettings>(path, QSettings::IniFormat)) {}

// Defaulted here, where QSettings is a complete type, as unique_ptr needs to delete it.
WindowSettings::~WindowSettings() = default;

std::optional<QRect> WindowSettings::place(const QString& window) const {
    if (settings_ == nullptr) {
        return std::nullopt;
    }
    const QVariant value = settings_->value(key_of(window, place_key));
    const QRect place = value.toRect();
    return value.canConvert<QRect>() && place.isValid() ? std::optional(place) : std::nullopt;
}

// Written at once, so that a run that ends without a close keeps it too.
void WindowSettings::keep_place(const QString& window, QRect place) {
    if (settings_ != nullptr) {
        settings_->setValue(key_of(window, place_key), place);
        settings_->sync();
    }
}

std::optional<bool> WindowSettings::checked(const QString& window, const QString& box) const {
    if (settings_ == nullptr) {
        return std::nullopt;
    }
    const QVariant value = settings_->value(key_of(window, box));
    // An entry never written is an invalid QVariant, so it stays distinct from a kept false.
    return value.isValid() ? std::optional(value.toBool()) : std::nullopt;
}

void WindowSettings::keep_checked(const QString& window, const QString& box, bool checked) {
    if (settings_ != nullptr) {
        settings_->setValue(key_of(window, box), checked);
        settings_->sync();
    }
}

} // namespace tilvern
