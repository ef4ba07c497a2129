#pragma once
// The memory soak's driver: a main window with the toolkit's own message
// boxes and file dialogs, random actions on its widgets run from the
// application's event loop, every box and dialog answered by a click as
// soon as it is shown, and the process's memory read between runs.

#include "session/screen_session.h"
#include "window/controls/file_dialog_seam.h"
#include "window/controls/message_seam.h"
#include "window/main_window/main_form.h"

#include <array>
#include <cstddef>
#include <optional>
#include <random>
#include <string>

#include <QObject>
#include <QTemporaryDir>

namespace tilvern::bench {

// The kinds of action, in the order they are listed on the command line.
enum class Action {
    warning,
    cell_report,
    load,
    save,
    credits,
    whole_screen,
    pc_look,
    export_png,
    drawing,
    undo_redo,
    import_art,
};
inline constexpr std::size_t action_count = 11;

// Clicks the button of every dialog as it is shown: OK, or Yes for a
// question; a save dialog is given a file name or cancelled by turns, an
// open dialog always given the art file, and the import window imports.
class DialogAnswerer : public QObject {
  public:
    DialogAnswerer(QString picture_path, QString art_path);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void answer(QWidget* dialog);

    const QString picture_path_;
    const QString art_path_;
    bool give_file_name_ = false;
};

class MemorySoak {
  public:
    // kinds: comma-separated names of the actions to draw from; empty for all.
    MemorySoak(unsigned long seed, const std::string& kinds);

    // Whether every kind named was known.
    bool ready() const { return !kinds_.empty(); }

    // Drawings until the undo history is full, so that its growth is not
    // counted as the session's.
    void fill_undo_history();
    // count random actions, each from the event loop, as a user's click comes.
    void run(long count);
    // Whether the main window is still shown, as a user's session has it.
    bool window_open() const { return form_.isVisible(); }
    // How many actions of each kind the last run took, as one line.
    std::string counts() const;

  private:
    void act(Action action);
    void give_warning();
    void click_tile();
    void load_screen();
    void save_screen();
    void open_and_close_whole_screen();
    void toggle_pc_look();
    void export_picture();
    void draw();
    void undo_or_redo();
    void import_art();
    void open_whole_screen();
    int random_below(int bound);

    QTemporaryDir folder_;
    DialogAnswerer answerer_; // before the window, whose start-up may show a box
    ScreenSession session_;
    QtMessageBoxes messages_;
    QtFileDialogs file_dialogs_;
    MainForm form_;
    std::mt19937 random_;
    std::vector<Action> kinds_;
    std::array<long, action_count> done_{};
};

} // namespace tilvern::bench
