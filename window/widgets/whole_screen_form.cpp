/*
 * Runs a separate window that draws the whole screen in one grid. It listens to the session
 * between showEvent(), which connects and draws, and a hideEvent() that comes from closing, which
 * disconnects. A clicked cell goes out through the viewport's scroll bars, whose redraw sets the
 * new origin. The export and art buttons take their suggested name or folder from the main
 * window's file box.
 */
#include "window/widgets/whole_screen_form.h"

#include "document/viewport_cells.h"
#include "window/pictures/fonts.h"
#include "window/pictures/picture_file.h"
#include "window/widgets/art_commands.h"
#include "window/widgets/controls.h"
#include "window/widgets/viewport.h"
#include "window/widgets/whole_screen_grid.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QHideEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>

namespace tilvern {
namespace {

// The 640 x 368 grid at (8, 8), and below it a row of controls 25 high at
// y = 384, with a margin of 8 all round.
constexpr QSize client_size(656, 417);

const QString picture_saved = QStringLiteral("Picture saved!");
const QString picture_not_saved = QStringLiteral("Couldn't save the picture!");

} // namespace

// No session signal is connected here; that waits for showEvent(). The file box is kept by
// reference and read at each click, so a name changed while this window is open is picked up.
WholeScreenForm::WholeScreenForm(QWidget* main_form, ScreenSession& session, Viewport& viewport,
                                 const QLineEdit& file_box, MessageSeam& messages,
                                 FileDialogSeam& file_dialogs)
    : QWidget(main_form, fixed_window_flags), grid(new WholeScreenGrid(this)),
      pc_text_check(make_check_box(this, "pc_text_check",
                                   QStringLiteral("PC text mode (code page 437, VGA colours)"),
                                   {8, 384, 373, 25})),
      export_button(
          make_button(this, "export_button", QStringLiteral("Export PNG..."), {567, 384, 81, 25})),
      export_art_button(make_button(this, "export_art_button", QStringLiteral("Export art..."),
                                    {389, 384, 81, 25}, export_art_tool_tip)),
      import_art_button(make_button(this, "import_art_button", QStringLiteral("Import art..."),
                                    {478, 384, 81, 25}, import_art_tool_tip)),
      session_(session), viewport_(viewport), file_box_(file_box), messages_(messages),
      file_dialogs_(file_dialogs) {
    setObjectName(QStringLiteral("whole_screen_form"));
    setWindowTitle(QStringLiteral("Tilvern - whole screen"));
    setFont(dialog_font());
    // The width is 8 + 640 + 8 = 656 and the height 384 + 25 + 8 = 417. The button row ends at 567
    // + 81 = 648, level with the grid's right edge, so moving a control means redoing these sums.
    setFixedSize(client_size);
    grid->move(8, 8);
    export_button->setAccessibleName(QStringLiteral("Export PNG"));
    // The export button is created before the two art buttons but stands to their right; the chain
    // makes Tab follow the row from left to right.
    setTabOrder(pc_text_check, export_art_button);
    setTabOrder(export_art_button, import_art_button);
    setTabOrder(import_art_button, export_button);

    connect(grid, &WholeScreenGrid::cell_clicked, this, &WholeScreenForm::move_viewport_to);
    connect(pc_text_check, &QCheckBox::toggled, this, &WholeScreenForm::show_look);
    connect(export_button, &QPushButton::clicked, this, &WholeScreenForm::export_picture);
    connect(export_art_button, &QPushButton::clicked, this, [this] {
        export_art_command(this, session_, messages_, file_dialogs_, file_box_.text());
    });
    connect(import_art_button, &QPushButton::clicked, this, [this] {
        // Import needs only a folder to start in. A relative "maps/a" with /home as the current
        // directory gives "/home/maps".
        import_art_command(this, session_, messages_, file_dialogs_,
                           QFileInfo(file_box_.text()).absolutePath());
    });
}

// Only an open window follows the session: closed, it costs a change
// nothing. On opening it shows the screen as it is now.
void WholeScreenForm::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Centring happens on the first showing only, so a reopened window is not moved from where the
    // user left it.
    if (!shown_before_) {
        shown_before_ = true;
        centre_on_screen(this);
    }
    // Restoring a minimised window sends a show event while the connections still stand. Without
    // this test they would be made twice and each change drawn twice. One handle is enough to ask,
    // as both are made and broken together.
    if (!screen_changes_) {
        screen_changes_ =
            connect(&session_, &ScreenSession::screen_changed, this, &WholeScreenForm::show_screen);
        origin_changes_ =
            connect(&session_, &ScreenSession::origin_changed, this, &WholeScreenForm::show_screen);
        // Changes made while the window was closed were not heard, so the grid has to be drawn
        // afresh.
        show_screen();
    }
}

// The window system hides a window it minimises, which still shows its
// picture in a task switcher; only a close stops the following.
void WholeScreenForm::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    if (!event->spontaneous()) {
        // Once disconnected, the handle tests false, which lets the next showEvent() connect
        // again.
        disconnect(screen_changes_);
        disconnect(origin_changes_);
    }
}

// The keys its controls leave, Escape among them, come here.
void WholeScreenForm::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Cancel)) {
        // Closing leads to hideEvent(), which ends the following.
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void WholeScreenForm::show_screen() {
    const EditorState& state = session_.state();
    grid->show_screen(state.screen_chr, state.screen_clr, session_.origin());
}

// Reads the check box itself, which holds the choice, and leaves the signal's bool unused.
void WholeScreenForm::show_look() {
    grid->set_look(pc_text_check->isChecked() ? ScreenLook::pc_text : ScreenLook::tiles);
}

// Each bar runs its own change handler, which redraws.
void WholeScreenForm::move_viewport_to(int x, int y) {
    // If both values change, the viewport redraws twice, first with the new column and the old
    // row. A bar already at its value sends no signal, so a click that needs no move redraws
    // nothing.
    const Cell origin = origin_showing({x, y});
    viewport_.h_scroll->setValue(origin.x);
    viewport_.v_scroll->setValue(origin.y);
}

void WholeScreenForm::export_picture() {
    const std::optional<QString> path = file_dialogs_.ask_save_path(
        this, QStringLiteral("Export PNG"), picture_path_for(file_box_.text()),
        QStringLiteral("PNG pictures (*.png)"));
    // No path means nothing is written and no message appears; past this point the user is told of
    // success or failure.
    if (!path) {
        return;
    }
    if (grid->export_png(*path)) {
        messages_.inform(picture_saved);
    } else {
        messages_.report_error(picture_not_saved);
    }
}

} // namespace tilvern
