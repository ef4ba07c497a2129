#pragma once
// The settings file, where the program's windows keep between runs what the
// user made of them: each window's place and size by the window's name, and
// check boxes of a window's look, each one entry by the box's name. An INI
// file through QSettings, which makes its folder and replaces it whole.
//
//   [whole_screen]
//   place=@Rect(700 263 656 474)
//   pc_text_check=true

#include <memory>
#include <optional>

#include <QRect>
#include <QString>

class QSettings;

namespace tilvern {

// The settings file's path in the user's configuration folder for the
// program, beside where the setup file goes for an installed program.
QString window_settings_path(const QString& config_folder);

class WindowSettings {
  public:
    // Kept in the file at path; with no path (no configuration folder is
    // known) nothing is kept, and nothing was.
    explicit WindowSettings(const QString& path = {});
    ~WindowSettings();
    WindowSettings(const WindowSettings&) = delete;
    WindowSettings& operator=(const WindowSettings&) = delete;

    // The client area the window last had, in screen pixels.
    std::optional<QRect> place(const QString& window) const;
    void keep_place(const QString& window, QRect place);

    // Whether the window's box was last checked.
    std::optional<bool> checked(const QString& window, const QString& box) const;
    void keep_checked(const QString& window, const QString& box, bool checked);

  private:
    std::unique_ptr<QSettings> settings_; // null: nothing kept
};

} // namespace tilvern
