/*
 * Joins the window's control groups to one ScreenSession and carries the window from start to
 * close. The constructor makes and connects the controls, then runs start_up, which fills the
 * screen, the pickers and the file path. The load and save commands hand the path to the session
 * and show its outcome as a message. The whole-screen window and the recovery keeper come later,
 * if at all, so closeEvent tests for both before it ends them.
 */
#include "window/main_window/main_form.h"

#include "document/screen_file.h"
#include "files/setup_file.h"
#include "window/controls/controls.h"
#include "window/controls/focus_order.h"
#include "window/main_window/credits_form.h"
#include "window/main_window/main_form_layout.h"
#include "window/main_window/picker_widgets.h"
#include "window/main_window/recovery_offer.h"
#include "window/main_window/tool_panel_widgets.h"
#include "window/main_window/undo_controls.h"
#include "window/main_window/viewport.h"
#include "window/pictures/fonts.h"
#include "window/platform/app_icon.h"
#include "window/whole_screen/whole_screen_form.h"

#include <QCloseEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QShortcut>

namespace tilvern {
namespace {

// The rightmost controls end at 569 (v_scroll, 552 + 17) and the lowest at 369 (h_scroll, 352 +
// 17), so 577 by 377 leaves the same 8 pixels there as at the left and top.
constexpr QSize client_size(577, 377);

const QString setup_file_failure = QStringLiteral("Couldn't get the setup file loaded!");
// Yes quits without saving and No keeps the window open; closeEvent does not write the screen file
// itself.
const QString save_changes_question =
    QStringLiteral("Save changes?\r\nSelect 'Yes' if you want to quit, or 'No' to go back and "
                   "do saving or something.");

void show_file_outcome(MessageSeam& messages, const FileOutcome& outcome) {
    const QString text = QString::fromStdString(outcome.text);
    if (outcome.succeeded) {
        messages.inform(text);
    } else {
        messages.report_error(text);
    }
}

} // namespace

MainForm::MainForm(ScreenSession& session, MessageSeam& messages, SetupFilePlace setup_file_place,
                   QWidget* parent)
    : MainForm(session, messages, toolkit_file_dialogs(), std::move(setup_file_place), parent) {}

// Members are made in the order of their declaration, not of this list: file_box has to come
// before file_path, and tool_panel before pickers, which are handed a reference to it.
MainForm::MainForm(ScreenSession& session, MessageSeam& messages, FileDialogSeam& file_dialogs,
                   SetupFilePlace setup_file_place, QWidget* parent)
    : QWidget(parent, fixed_window_flags), file_box(make_box(this, main_form_control("file_box"))),
      file_path(new PathBox(file_box)),
      load_button(make_button(this, main_form_control("load_button"))),
      save_button(make_button(this, main_form_control("save_button"))),
      credits_button(make_button(this, main_form_control("credits_button"))),
      viewport(new Viewport(this, session, messages)),
      tool_panel(new ToolPanelWidgets(this, session, messages)),
      pickers(new PickerWidgets(this, messages, *tool_panel)),
      undo_controls(new UndoControls(this, session)),
      whole_screen_button(make_button(this, main_form_control("whole_screen_button"))),
      session_(session), messages_(messages), file_dialogs_(file_dialogs),
      setup_file_place_(std::move(setup_file_place)) {
    setObjectName(QStringLiteral("main_form"));
    setWindowTitle(QStringLiteral("Tilvern"));
    setWindowIcon(tilvern_icon());
    setFont(dialog_font());
    setFixedSize(client_size);
    file_box->setAccessibleName(QStringLiteral("Screen file path"));
    set_focus_order(this, main_form_layout);

    connect(load_button, &QPushButton::clicked, this, &MainForm::load_screen_command);
    connect(save_button, &QPushButton::clicked, this, &MainForm::save_screen_command);
    connect(credits_button, &QPushButton::clicked, this, &MainForm::show_credits);
    connect(undo_controls, &UndoControls::undo_asked, &session_, &ScreenSession::undo);
    connect(undo_controls, &UndoControls::redo_asked, &session_, &ScreenSession::redo);
    connect(whole_screen_button, &QPushButton::clicked, this, &MainForm::show_whole_screen);
    // A text box has no use of its own for these keys, so they work in
    // every control of the window.
    connect(new QShortcut(QKeySequence::Save, this), &QShortcut::activated, save_button,
            &QPushButton::click);
    // click() goes through the button, so the key takes the same path as the mouse and does
    // nothing while the button is disabled.
    connect(new QShortcut(QKeySequence::Open, this), &QShortcut::activated, load_button,
            &QPushButton::click);

    // Comes after the connections, since start_up changes the session and the bars and relies on
    // their signals being heard.
    start_up();
    centre_on_screen(this);
    file_box->setFocus();
}

void MainForm::start_up() {
    tool_panel->select_tool(Tool::fill);
    // The viewport draws the filled screen, at the bars' origin, as the
    // session tells of it; the start-up screen is the saved one, with no
    // step to take back.
    session_.start_with_filling(111, 42);
    pickers->chr_preview(75);
    // A bar raises valueChanged only when its value really changes; that change colours the
    // preview and writes the bar's label and colour_box.
    pickers->b_scroll->setValue(1);
    pickers->f_scroll->setValue(9);
    load_setup_file();
}

void MainForm::load_setup_file() {
    remove_leftover_setup_files(setup_file_place_);
    if (auto line = read_setup_file(setup_file_place_.setup_file)) {
        // The path goes over as bytes: a QString made from UTF-8 would replace bytes that are not
        // valid in it.
        file_path->show(QByteArray::fromStdString(*line));
        return;
    }
    messages_.report_error(setup_file_failure);
    file_path->show(
        QByteArray::fromStdString(fallback_file_box_path(setup_file_place_.program_folder)));
}

// The keeper is given the present path first, because the signal tells of later changes only. It
// is connected before the offer, so that a path put in by a restored record reaches it too. Its
// address is kept for closeEvent, so keeper has to live until the window has closed.
void MainForm::keep_recovery(RecoveryKeeper& keeper) {
    recovery_ = &keeper;
    keeper.set_path(file_path->path());
    connect(file_path, &PathBox::path_changed, &keeper, &RecoveryKeeper::set_path);
    offer_recovery_files(keeper, messages_, [this](const RecoveryRecord& record) {
        file_path->show(QByteArray::fromStdString(record.path));
        session_.replace_screen(record.screen);
    });
}

void MainForm::show_credits() {
    // exec() returns when the form is closed, and the form is destroyed here, before its parent
    // could delete it.
    CreditsForm credits(this);
    centre_on_screen(&credits);
    credits.exec();
}

// The views show the loaded screen only once the message is closed.
void MainForm::load_screen_command() {
    // The hold needs a name: it then lasts to the end of the function, past the message, where a
    // temporary would end with its own statement.
    const ScreenSession::AnnouncementHold hold(session_);
    show_file_outcome(messages_, session_.load(file_path->path().toStdString()).report);
}

void MainForm::save_screen_command() {
    show_file_outcome(messages_, session_.save(file_path->path().toStdString()));
}

// Made on first use, so that the start-up makes none of its widgets.
void MainForm::show_whole_screen() {
    // The window is made once and shown again after that. It takes the settings in force at this
    // moment, so a later keep_windows_in does not reach it.
    if (whole_screen_ == nullptr) {
        whole_screen_ = new WholeScreenForm(this, session_, *tool_panel, *pickers, *file_path,
                                            messages_, file_dialogs_, *window_settings_);
        // It shows each undo and redo, and takes their keys too.
        undo_controls->take_keys_in(whole_screen_);
    }
    // Raising a minimised window leaves it minimised under most window managers.
    whole_screen_->setWindowState(whole_screen_->windowState() & ~Qt::WindowMinimized);
    whole_screen_->show();
    whole_screen_->raise();
    whole_screen_->activateWindow();
}

void MainForm::closeEvent(QCloseEvent* event) {
    // An unchanged screen closes without a question. With changes, any answer but yes keeps the
    // window open.
    const bool quit = !session_.changed() ||
                      messages_.show(MessageIcon::question, save_changes_question,
                                     MessageButtons::yes_no_default_no) == MessageAnswer::yes;
    // The path is remembered on every close; a setup file that cannot be
    // written does not hold the close up.
    write_setup_file(setup_file_place_, file_path->path().toStdString());
    if (quit) {
        if (whole_screen_ != nullptr) {
            whole_screen_->close();
        }
        // Still null if keep_recovery was never called. After a No this is not reached, so the
        // recovery goes on.
        if (recovery_ != nullptr) {
            recovery_->end();
        }
        event->accept();
    } else {
        event->ignore();
    }
}

void MainForm::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    // Lines are painted on the form itself, from width and height as distances: line3 runs from
    // (184, 104) to (184, 368).
    for (const ControlLayout& control : main_form_layout) {
        if (control.kind == ControlKind::line) {
            painter.drawLine(control.left, control.top, control.left + control.width,
                             control.top + control.height);
        }
    }
}

} // namespace tilvern
