/*
 * Runs the main window: a fixed-size form that builds the controls, the viewport, the tool panel
 * and the pickers, and hands their commands to one shared screen session. The constructor makes
 * the children, sets the Tab order, connects the buttons and only then starts up, which fills the
 * screen and puts a remembered path in the file box. Loading and saving both take their path from
 * that box and report through the message seam. Closing asks about unsaved changes and writes the
 * path back to the setup file.
 */
#include "window/widgets/main_form.h"

#include "document/screen_file.h"
#include "files/setup_file.h"
#include "window/pictures/fonts.h"
#include "window/platform/app_icon.h"
#include "window/widgets/controls.h"
#include "window/widgets/credits_form.h"
#include "window/widgets/picker_widgets.h"
#include "window/widgets/tool_panel_widgets.h"
#include "window/widgets/undo_controls.h"
#include "window/widgets/viewport.h"
#include "window/widgets/whole_screen_form.h"

#include <QCloseEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>

namespace tilvern {
namespace {

// Leaves a margin of 8 right of the content: the Credits button ends at 496 + 73 = 569, and 569 +
// 8 = 577.
constexpr QSize client_size(577, 377);

const QString setup_file_failure = QStringLiteral("Couldn't get the setup file loaded!");
const QString save_changes_question =
    QStringLiteral("Save changes?\r\nSelect 'Yes' if you want to quit, or 'No' to go back and "
                   "do saving or something.");

// The outcome brings its own text either way; success only decides which kind of message shows it.
void show_file_outcome(MessageSeam& messages, const FileOutcome& outcome) {
    const QString text = QString::fromStdString(outcome.text);
    if (outcome.succeeded) {
        messages.inform(text);
    } else {
        messages.report_error(text);
    }
}

} // namespace

// The default dialogs are a function-local static, so the reference kept in file_dialogs_ stays
// good for the form's whole life.
MainForm::MainForm(ScreenSession& session, MessageSeam& messages, SetupFilePlace setup_file_place,
                   QWidget* parent)
    : MainForm(session, messages, toolkit_file_dialogs(), std::move(setup_file_place), parent) {}

// The pickers are given *tool_panel, so the tool panel has to exist first. Members are initialised
// in the order the class declares them, whatever the order of this list. The session, messages and
// dialogs are kept by reference and must outlive the form.
MainForm::MainForm(ScreenSession& session, MessageSeam& messages, FileDialogSeam& file_dialogs,
                   SetupFilePlace setup_file_place, QWidget* parent)
    : QWidget(parent, fixed_window_flags), file_box(make_box(this, "file_box", {8, 8, 401, 19})),
      load_button(make_button(this, "load_button", QStringLiteral("Load screen"), {8, 32, 81, 25})),
      save_button(
          make_button(this, "save_button", QStringLiteral("Save screen"), {96, 32, 81, 25})),
      credits_button(
          make_button(this, "credits_button", QStringLiteral("Credits"), {496, 8, 73, 25})),
      viewport(new Viewport(this, session, messages)),
      tool_panel(new ToolPanelWidgets(this, session, messages)),
      pickers(new PickerWidgets(this, messages, *tool_panel)),
      undo_controls(new UndoControls(this, session)),
      whole_screen_button(make_button(this, "whole_screen_button", QStringLiteral("Whole screen"),
                                      {360, 32, 81, 25}, QStringLiteral("Show the whole screen."))),
      session_(session), messages_(messages), file_dialogs_(file_dialogs),
      setup_file_place_(std::move(setup_file_place)) {
    setObjectName(QStringLiteral("main_form"));
    setWindowTitle(QStringLiteral("Tilvern"));
    setWindowIcon(tilvern_icon());
    setFont(dialog_font());
    setFixedSize(client_size);
    file_box->setAccessibleName(QStringLiteral("Screen file path"));
    // Reads pointers out of the viewport, tool panel, pickers and undo controls, so it can run
    // only once all of them are made.
    set_focus_order();

    connect(load_button, &QPushButton::clicked, this, &MainForm::load_screen_command);
    connect(save_button, &QPushButton::clicked, this, &MainForm::save_screen_command);
    connect(credits_button, &QPushButton::clicked, this, &MainForm::show_credits);
    connect(undo_controls, &UndoControls::undo_asked, &session_, &ScreenSession::undo);
    connect(undo_controls, &UndoControls::redo_asked, &session_, &ScreenSession::redo);
    connect(whole_screen_button, &QPushButton::clicked, this, &MainForm::show_whole_screen);

    start_up();
    centre_on_screen(this);
    file_box->setFocus();
}

void MainForm::draw_screen() { viewport->draw_screen(); }

void MainForm::start_up() {
    tool_panel->select_tool(fill_tool);
    // The viewport draws the filled screen as the session tells of it; the
    // start-up screen is the saved one, with no step to take back.
    session_.start_with_filling(111, 42);
    pickers->chr_preview(75);
    pickers->b_scroll->setValue(1);
    pickers->f_scroll->setValue(9);
    draw_screen();
    // Comes last because a failure brings up a message, and by then the screen and pickers have
    // their starting values.
    load_setup_file();
}

// Only fills the file box; the screen file it names is not loaded until the user asks. Without a
// readable line the box gets the program's folder instead, ready for a name to be typed after it.
void MainForm::load_setup_file() {
    remove_leftover_setup_files(setup_file_place_);
    if (auto line = read_setup_file(setup_file_place_.setup_file)) {
        show_path(PathText(QByteArray::fromStdString(*line)));
        return;
    }
    messages_.report_error(setup_file_failure);
    show_path(PathText(
        QByteArray::fromStdString(fallback_file_box_path(setup_file_place_.program_folder))));
}

// The box is filled before the move, which may leave path empty. Both must be set together, since
// file_box_path compares the box's text with shown_path_.
void MainForm::show_path(PathText path) {
    file_box->setText(path.text());
    shown_path_ = std::move(path);
}

// The bytes of the path in file_box: those it was given while the user has
// not changed it, so a name that is not UTF-8 still opens.
QByteArray MainForm::file_box_path() const { return shown_path_.bytes_of(file_box->text()); }

// The Tab key's path through the form. It crosses between groups, so a new control has to be put
// in at its place here.
void MainForm::set_focus_order() {
    const ToolPanelWidgets& tools = *tool_panel;
    const PickerWidgets& picks = *pickers;
    const QWidget* const order[] = {
        file_box,
        load_button,
        viewport->v_scroll,
        viewport->h_scroll,
        save_button,
        undo_controls->undo_button,
        undo_controls->redo_button,
        whole_screen_button,
        tools.x1_box,
        tools.y1_box,
        tools.tool_button[0],
        tools.tool_button[1],
        tools.tool_button[2],
        tools.x2_box,
        tools.y2_box,
        tools.chr_box,
        tools.clr_box,
        tools.do_button,
        tools.txt_box,
        picks.b_scroll,
        picks.f_scroll,
        picks.colour_box,
        tools.tool_button[3],
        tools.tool_button[4],
        tools.tool_button[5],
        picks.character_box,
        picks.dec_to_chr,
        picks.chr_button,
        picks.clr_button,
        credits_button,
        picks.dec_to_clr,
    };
    // Links each widget to the one before it, 30 links for the 31 entries. They must be made from
    // first to last, as each builds on the previous one.
    for (std::size_t i = 1; i < std::size(order); ++i) {
        setTabOrder(const_cast<QWidget*>(order[i - 1]), const_cast<QWidget*>(order[i]));
    }
}

// The form lives on the stack, so exec has to block until it is closed.
void MainForm::show_credits() {
    CreditsForm credits(this);
    centre_on_screen(&credits);
    credits.exec();
}

// The views show the loaded screen only once the message is closed.
void MainForm::load_screen_command() {
    // Lives to the end of the function, past the message shown below; as a temporary it would end
    // at once and hold nothing back.
    const ScreenSession::AnnouncementHold hold(session_);
    show_file_outcome(messages_, session_.load(file_box_path().toStdString()).report);
}

void MainForm::save_screen_command() {
    show_file_outcome(messages_, session_.save(file_box_path().toStdString()));
}

// Made on first use, so that the start-up makes none of its widgets.
void MainForm::show_whole_screen() {
    if (whole_screen_ == nullptr) {
        whole_screen_ =
            new WholeScreenForm(this, session_, *viewport, *file_box, messages_, file_dialogs_);
        // It shows each undo and redo, and takes their keys too.
        undo_controls->take_keys_in(whole_screen_);
    }
    // Raising a minimised window leaves it minimised under most window managers.
    whole_screen_->setWindowState(whole_screen_->windowState() & ~Qt::WindowMinimized);
    whole_screen_->show();
    // Showing does nothing to a window already open, so one that lies behind others has to be
    // raised and activated too.
    whole_screen_->raise();
    whole_screen_->activateWindow();
}

// An unchanged session quits without a question. After a change, any answer but yes keeps the
// window open.
void MainForm::closeEvent(QCloseEvent* event) {
    const bool quit =
        !session_.changed() || messages_.show(MessageIcon::question, save_changes_question,
                                              MessageButtons::yes_no) == MessageAnswer::yes;
    // The path is remembered on every close; a setup file that cannot be
    // written does not hold the close up.
    write_setup_file(setup_file_place_, file_box_path().toStdString());
    if (quit) {
        // Null when the whole screen was never asked for.
        if (whole_screen_ != nullptr) {
            whole_screen_->close();
        }
        event->accept();
    } else {
        event->ignore();
    }
}

void MainForm::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawLine(8, 64, 568, 64);     // line1
    painter.drawLine(184, 104, 568, 104); // line2
    painter.drawLine(184, 104, 184, 368); // line3
}

} // namespace tilvern
