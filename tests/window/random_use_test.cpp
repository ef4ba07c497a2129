// Random use of the editor: a bounded run of random clicks on every control,
// random texts typed into every box and random keys, with every message box
// and the credits window answered at random. Clicks and keys go in through
// the window, as the window system delivers them, so they are hit-tested and
// held back by a modal window as a user's are. The editor must never crash
// or hang, show only its own messages, keep the tiles equal to the screen in
// memory, and close normally; a close answered Yes starts the next run of
// the program on the same folder. A model of the undo history, kept by the
// test, gives the screen and the changed flag due after every event, Undo
// and Redo (by button and by key) among them.
//
// TILVERN_RANDOM_SEED=<seed> replays a run (the seed is printed at the start
// and in every failure); TILVERN_RANDOM_EVENTS=<count> sets its length.

#include "document/attribute.h"
#include "document/editor_state.h"
#include "document/screen_snapshot.h"
#include "document/viewport_cells.h"
#include "document/windows_1252.h"
#include "files/setup_file.h"
#include "session/screen_session.h"
#include "support/recording_messages.h"
#include "tools/tool_table.h"
#include "window/accessibility/accessibility.h"
#include "window/controls/controls.h"
#include "window/main_window/credits_form.h"
#include "window/main_window/main_form.h"
#include "window/main_window/picker_widgets.h"
#include "window/main_window/tile_grid.h"
#include "window/main_window/tool_panel_widgets.h"
#include "window/main_window/undo_controls.h"
#include "window/main_window/viewport.h"
#include "window/pictures/tile_palette.h"
#include "window/whole_screen/whole_screen_form.h"

#include <algorithm>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <vector>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace tilvern;

namespace {

// A fixed seed makes an ordinary run repeat the same events each time; another run has to be asked
// for through the environment.
constexpr std::uint64_t default_seed = 20240611;
constexpr int default_events = 4000;

// An unset variable gives an empty text, which does not parse, so it falls back to the default
// just as a malformed one does. A seed of 0 parses and is used.
std::uint64_t seed_from_environment() {
    const QByteArray text = qgetenv("TILVERN_RANDOM_SEED");
    bool ok = false;
    const std::uint64_t seed = text.toULongLong(&ok);
    return ok ? seed : default_seed;
}

// Zero and negative counts are refused along with text that is no number, so the loop in the test
// runs at least one event.
int events_from_environment() {
    bool ok = false;
    const int events = qEnvironmentVariableIntValue("TILVERN_RANDOM_EVENTS", &ok);
    return ok && events > 0 ? events : default_events;
}

// The system's own messages, each with the one icon and buttons it comes with.
struct OwnMessage {
    MessageIcon icon;
    MessageButtons buttons;
};

const QString setup_file_failure = QStringLiteral("Couldn't get the setup file loaded!");
const QString save_changes_question =
    QStringLiteral("Save changes?\r\nSelect 'Yes' if you want to quit, or 'No' to go back and "
                   "do saving or something.");

// Built once, on the first call. The keys are the exact texts, so a message with a changed space
// or exclamation mark is reported as not the editor's own.
const std::map<QString, OwnMessage>& own_messages() {
    static const std::map<QString, OwnMessage> messages = [] {
        std::map<QString, OwnMessage> all;
        const auto add = [&](MessageIcon icon, std::initializer_list<const char*> texts) {
            for (const char* text : texts) {
                all[QString::fromLatin1(text)] = {icon, MessageButtons::ok};
            }
        };
        // The differences are deliberate parts of the keys: "Wrong x 1 value! " ends in a space,
        // and "Error: y 1 > y 2" exists both with and without its exclamation marks, from
        // different tools.
        add(MessageIcon::warning,
            {"Wrong chr value!", "Wrong clr value!", "Wrong x 1 value! ", "Wrong x 2 value!",
             "Wrong y 1 value!", "Wrong y 2 value!", "Error: x 1 > x 2!!", "Error: x 1 = x 2!!",
             "Error: y 1 > y 2", "Error: y 1 = y 2!!", "Error: y 1 > y 2!!",
             "Error: text's missing!", "Wrong character value!", "Wrong colour value!"});
        add(MessageIcon::error, {"Couldn't load the file!", "Error with loading!",
                                 "Couldn't save the file!", "Couldn't get the setup file loaded!"});
        add(MessageIcon::information, {"All loaded!", "Stuff saved!"});
        all[save_changes_question] = {MessageIcon::question, MessageButtons::yes_no_default_no};
        return all;
    }();
    return messages;
}

// The drawing operations' own refusals, by the tool whose operation gives them.
bool refusal_fits_tool(const QString& text, Tool tool) {
    static const std::map<QString, std::vector<Tool>> tools_of = {
        {QStringLiteral("Error: x 1 > x 2!!"), {Tool::h_line, Tool::rectangle, Tool::f_rectangle}},
        {QStringLiteral("Error: x 1 = x 2!!"), {Tool::h_line, Tool::rectangle, Tool::f_rectangle}},
        {QStringLiteral("Error: y 1 > y 2"), {Tool::v_line}},
        {QStringLiteral("Error: y 1 = y 2!!"), {Tool::v_line, Tool::rectangle, Tool::f_rectangle}},
        {QStringLiteral("Error: y 1 > y 2!!"), {Tool::rectangle, Tool::f_rectangle}},
        {QStringLiteral("Error: text's missing!"), {Tool::text}},
    };
    // A text that is not in the table may come from any tool, so it fits; the table limits just
    // the refusals it lists.
    const auto found = tools_of.find(text);
    return found == tools_of.end() ||
           std::find(found->second.begin(), found->second.end(), tool) != found->second.end();
}

// The text has to match report_pattern in check_messages, which tells a cell report from the other
// messages by its form.
QString cell_report_text(const EditorState& state, Cell cell) {
    return QStringLiteral("x = %1\r\ny = %2\r\nchr = %3\r\nclr = %4")
        .arg(cell.x)
        .arg(cell.y)
        .arg(state.screen_chr(cell.x, cell.y))
        .arg(state.screen_clr(cell.x, cell.y));
}

// Answers every Yes/No question at random and records every box.
class RandomAnswers final : public MessageSeam {
  public:
    // Shares the generator that picks the events, so the answers are part of the sequence a seed
    // replays. The generator must outlive this object.
    explicit RandomAnswers(std::mt19937_64& random) : random_(random) {}

    MessageAnswer show(MessageIcon icon, const QString& text, MessageButtons buttons) override {
        // Recorded before it is answered, so a question is in shown whichever answer it gets.
        shown.append({icon, text, buttons});
        if (buttons == MessageButtons::ok) {
            return MessageAnswer::ok;
        }
        // With always_yes set no random number is drawn; otherwise Yes and No are equally likely.
        const bool yes = always_yes || random_() % 2 == 0;
        yes ? ++yes_answers : ++no_answers;
        return yes ? MessageAnswer::yes : MessageAnswer::no;
    }

    QList<RecordedMessage> shown; // since the last event began
    bool always_yes = false;
    int yes_answers = 0;
    int no_answers = 0;

  private:
    std::mt19937_64& random_;
};

// The undo history as the user sees it, kept apart from the editor's: the
// screen of each step, where the user stands and which screen was last saved.
class HistoryModel {
  public:
    // A program that has just started has nothing to undo and nothing unsaved, so its first screen
    // counts as the saved one.
    void start(const ScreenSnapshot& screen) {
        screens_ = {screen};
        position_ = 0;
        saved_ = 0;
    }

    // A new step drops the redo part, and with it a saved screen there; the
    // oldest goes once undo_limit steps are kept.
    void add_step(const ScreenSnapshot& after) {
        // Must come before position_ moves. Say the save was at 3 and the user undid to 1: the new
        // step takes index 2 and the saved screen is gone. Keeping 3 would make a later, different
        // screen at that index look saved.
        if (saved_ && *saved_ > position_) {
            saved_.reset();
        }
        screens_.resize(position_ + 1);
        screens_.push_back(after);
        ++position_;
        // One more than undo_limit, because the front entry is the screen before the oldest step
        // and not a step itself.
        if (screens_.size() > static_cast<std::size_t>(undo_limit) + 1) {
            screens_.pop_front();
            --position_;
            // Dropping the front shifts the other indices down by one, so a save at 4 is now at 3.
            // A save at 0 was the screen just dropped; no undo can reach it again, and changed()
            // holds until the next save.
            saved_ = saved_ && *saved_ > 0 ? std::optional(*saved_ - 1) : std::nullopt;
        }
    }
    void undo() {
        // Undo can be asked for with nothing left to undo, by its key or by a click on the
        // disabled button, and then the model must stay where it is.
        if (can_undo()) {
            --position_;
        }
    }
    void redo() {
        if (can_redo()) {
            ++position_;
        }
    }
    void mark_saved() { saved_ = position_; }

    bool can_undo() const { return position_ > 0; }
    bool can_redo() const { return position_ + 1 < screens_.size(); }
    // An empty saved_ differs from every position, so with no saved screen left the answer is true
    // even after undoing everything.
    bool changed() const { return saved_ != position_; }
    const ScreenSnapshot& screen() const { return screens_[position_]; }

  private:
    std::deque<ScreenSnapshot> screens_; // [0]: the screen before the oldest step kept
    std::size_t position_ = 0;
    std::optional<std::size_t> saved_;
};

// The commands an event can give; every other event leaves the screen alone.
enum class Command { none, do_command, load, save, undo, redo };

// What a modal credits window must keep while it holds the main window back.
struct Snapshot {
    // The two planes are the characters and the attributes of the screen; together with the flag
    // and the box texts they would show an effect of a click that got through.
    Plane chr;
    Plane clr;
    bool changed;
    QStringList texts;
    friend bool operator==(const Snapshot&, const Snapshot&) = default;
};

class RandomUse {
  public:
    // Draws from random_ here as well, for the files' bytes and the setup file. Adding or
    // reordering a draw therefore changes every event that follows for the same seed.
    RandomUse(std::uint64_t seed, const QString& root) : seed_(seed), random_(seed), root_(root) {
        QDir(root).mkpath(QStringLiteral("program"));
        QDir(root).mkpath(QStringLiteral("screens"));
        // One screen is 80 * 23 cells of 2 bytes, 3680 in all. The other files are too short,
        // empty and too long, so that loading has to fill up or cut off.
        write_screen_file(QStringLiteral("pattern.bin"), 3680);
        write_screen_file(QStringLiteral("short.bin"), 1);
        write_screen_file(QStringLiteral("empty.bin"), 0);
        write_screen_file(QStringLiteral("long.bin"), 5000);
        // The new_ files are not written here, so a Save to one has to create it. The path with an
        // empty name is the folder itself, and missing/ does not exist, so those two make saving
        // fail.
        paths_ = {screens(QStringLiteral("pattern.bin")),
                  screens(QStringLiteral("short.bin")),
                  screens(QStringLiteral("empty.bin")),
                  screens(QStringLiteral("long.bin")),
                  screens(QStringLiteral("new_0.bin")),
                  screens(QStringLiteral("new_1.bin")),
                  screens(QStringLiteral("new_2.bin")),
                  screens(QString()),
                  screens(QStringLiteral("missing/none.bin")),
                  screens(QStringLiteral("none.bin")),
                  QStringLiteral("relative.bin"),
                  QString()};
        // Half the runs begin as a first run, without a setup file.
        if (random_() % 2 == 0) {
            QFile setup(program_folder() + QStringLiteral("/tilvstup.txt"));
            if (setup.open(QIODevice::WriteOnly)) {
                setup.write(QFile::encodeName(pick(paths_)) + "\r\n");
            }
        }
        // The timer keeps running while a modal window holds control in its own event loop.
        // Without it the click that opened the credits would never return, and the test would
        // hang.
        modal_answerer_.setInterval(5);
        QObject::connect(&modal_answerer_, &QTimer::timeout, [this] { answer_modal_window(); });
        modal_answerer_.start();
    }

    // Starts a run of the program: a fresh shared state and main window.
    QString start_program() {
        // The old form refers to the session and has to go before the session is replaced.
        form_.reset();
        session_ = std::make_unique<ScreenSession>();
        answers_.shown.clear();
        const std::string folder = QFile::encodeName(program_folder()).toStdString();
        install_accessibility();
        form_ = std::make_unique<MainForm>(*session_, answers_,
                                           SetupFilePlace{setup_file_path(folder), folder});
        // Start-up may report the setup file, and nothing else.
        for (const RecordedMessage& message : answers_.shown) {
            // The test itself may have written a path that cannot be loaded, or no setup file at
            // all, so this one message is expected here; check_messages refuses it at other times.
            if (message.text != setup_file_failure || message.icon != MessageIcon::error) {
                return QStringLiteral("start-up showed '%1'").arg(message.text);
            }
        }
        answers_.shown.clear();
        form_->show();
        // Clicks and keys are sent to the native window, so events must not start before it is on
        // the screen.
        if (!QTest::qWaitForWindowExposed(form_.get())) {
            return QStringLiteral("the main window was not shown");
        }
        form_->activateWindow();
        ++runs_;
        // Taken after start-up, so a screen loaded through the setup file is the model's first
        // screen and no step of its own.
        history_.start(snapshot_of(session_->state()));
        return check_window();
    }

    // One random event and the checks after it; an empty text when all held.
    QString step(int index) {
        event_index_ = index;
        answers_.shown.clear();
        // The expectations of the last event are dropped. The handlers below set them again before
        // they send any input, and the checks compare them with what came of it.
        expected_report_.reset();
        command_ = Command::none;
        const ScreenSnapshot before = snapshot_of(session_->state());
        // The bounds add up to shares of 100: 29 for buttons, 12 tiles, 15 scroll bars, 19 texts,
        // 5 filled-in drawings, 4 paths, 10 keys, 5 clicks anywhere and 1 for closing.
        const int roll = static_cast<int>(random_() % 100);
        if (roll < 29) {
            click_button();
        } else if (roll < 41) {
            click_tile();
        } else if (roll < 56) {
            use_scroll_bar();
        } else if (roll < 75) {
            type_into_box();
        } else if (roll < 80) {
            fill_in_and_do();
        } else if (roll < 84) {
            type_path();
        } else if (roll < 94) {
            press_key();
        } else if (roll < 99) {
            click_anywhere();
        } else {
            // Returns at once because close_program makes its own checks, and because the session
            // and the history may be new afterwards, so that before no longer says anything.
            return close_program(true);
        }
        // The handlers return nothing, and some problems are found inside a nested event loop, so
        // they leave their text in problem_ for this line to report.
        if (!problem_.isEmpty()) {
            return problem_;
        }
        // Messages are checked first because follow_history reads them to decide whether a command
        // succeeded, and it counts on there being at most one.
        if (QString problem = check_messages(); !problem.isEmpty()) {
            return problem;
        }
        follow_history();
        if (QString problem = check_history(); !problem.isEmpty()) {
            return problem;
        }
        // Counts real changes alone: an Undo that went nowhere, or a drawing over equal cells,
        // adds nothing to the coverage.
        if (snapshot_of(session_->state()) != before) {
            ++screen_changes_[command_name()];
        }
        return check_window();
    }

    // Closes the program as the user does until it has closed.
    QString close_at_end() {
        for (int attempt = 0; attempt < 3; ++attempt) {
            // The first two closes are answered at random, so a refused close is tried too; the
            // third gets Yes, so with a working editor the loop ends with the window closed.
            answers_.always_yes = attempt == 2;
            log(QStringLiteral("close at the end"));
            if (QString problem = close_program(false); !problem.isEmpty()) {
                return problem;
            }
            // close_program gives an empty text after a No as well, so the missing form is what
            // tells that the program has closed.
            if (!form_) {
                return {};
            }
        }
        return QStringLiteral("the main window did not close after Yes");
    }

    QString failure(const QString& problem) const {
        // %2 stands twice in the text, and a single arg() fills both places with the seed.
        QString text = QStringLiteral("%1\n  seed %2 (TILVERN_RANDOM_SEED=%2 replays it), event %3 "
                                      "of run %4; the last events:")
                           .arg(problem)
                           .arg(seed_)
                           .arg(event_index_)
                           .arg(runs_);
        for (const QString& event : recent_) {
            text += QStringLiteral("\n    ") + event;
        }
        return text;
    }

    QString coverage() const {
        QString text =
            QStringLiteral("%1 runs of the program, %2 credits windows, %3 Yes and %4 No "
                           "answers; screen changes:")
                .arg(runs_)
                .arg(credits_shown_)
                .arg(answers_.yes_answers)
                .arg(answers_.no_answers);
        for (const auto& [by, count] : screen_changes_) {
            text += QStringLiteral(" %1 by %2").arg(count).arg(by);
        }
        text += QStringLiteral("; messages:");
        for (const auto& [message, count] : message_counts_) {
            text += QStringLiteral("\n  %1 x %2")
                        .arg(count, 5)
                        .arg(QString(message).replace("\r\n", " | "));
        }
        return text;
    }

    int credits_shown() const { return credits_shown_; }
    // A message that never came has no entry and counts as 0; looking it up this way does not add
    // one.
    int message_count(const QString& text) const {
        const auto found = message_counts_.find(text);
        return found == message_counts_.end() ? 0 : found->second;
    }
    // Reports differ from cell to cell, so check_messages counts them all under this one key.
    int cell_reports() const { return message_count(QStringLiteral("cell report")); }
    int screen_changes_by(const QString& command) const {
        const auto found = screen_changes_.find(command);
        return found == screen_changes_.end() ? 0 : found->second;
    }

  private:
    // --- the events --------------------------------------------------------

    void click_button() {
        const ToolPanelWidgets& tools = *form_->tool_panel;
        const PickerWidgets& picks = *form_->pickers;
        std::vector<QWidget*> buttons(tools.tool_button.begin(), tools.tool_button.end());
        // Widgets listed more than once are picked more often: Do three times as often as Load,
        // and Undo twice as often as Redo, which leaves steps to go back through.
        buttons.insert(buttons.end(),
                       {tools.do_button, tools.do_button, tools.do_button, form_->load_button,
                        form_->save_button, form_->credits_button, picks.dec_to_chr,
                        picks.dec_to_clr, picks.chr_button, picks.clr_button, undo_button(),
                        undo_button(), redo_button()});
        QWidget* button = pick(buttons);
        log(QStringLiteral("click %1").arg(button->objectName()));
        // Must come before the click: for Load and Save it also notes the path in file_box that
        // the command is about to use.
        note_command(button);
        click(point_in(button));
    }

    void click_tile() {
        TileGrid* grid = form_->viewport->place;
        // The bars cover the last pixel column and row of the grid.
        const QPoint in_grid(static_cast<int>(random_() % (grid->width() - 1)),
                             static_cast<int>(random_() % (grid->height() - 1)));
        // Between the tiles tile_at gives a negative number. No report is due then, and
        // check_messages takes one that appears as a failure.
        const int tile = TileGrid::tile_at(in_grid);
        if (tile >= 0) {
            // Composed from the screen before the click, so the report has to describe the cell as
            // it was when it was clicked.
            expected_report_ =
                cell_report_text(session_->state(), tile_cell(tile, session_->state().screen_x,
                                                              session_->state().screen_y));
        }
        log(QStringLiteral("click place(%1)").arg(tile));
        click(grid->mapTo(form_.get(), in_grid));
    }

    void use_scroll_bar() {
        const std::vector<QScrollBar*> bars = {form_->viewport->h_scroll, form_->viewport->v_scroll,
                                               form_->pickers->b_scroll, form_->pickers->f_scroll};
        QScrollBar* bar = pick(bars);
        const std::vector<QStyle::SubControl> parts = {
            QStyle::SC_ScrollBarSubLine, QStyle::SC_ScrollBarAddLine, QStyle::SC_ScrollBarSubPage,
            QStyle::SC_ScrollBarAddPage, QStyle::SC_ScrollBarSlider};
        const QStyle::SubControl part = pick(parts);
        const QRect rect = bar_part(bar, part);
        // A part can have no area, such as the page area before a thumb that is already at the
        // start; then the event does nothing.
        if (rect.isEmpty()) {
            log(QStringLiteral("%1: part %2 not shown").arg(bar->objectName()).arg(int(part)));
            return;
        }
        const QPoint from = bar->mapTo(form_.get(), point_in(rect));
        if (part != QStyle::SC_ScrollBarSlider) {
            log(QStringLiteral("click %1 part %2 at %3")
                    .arg(bar->objectName())
                    .arg(int(part))
                    .arg(bar->value()));
            click(from);
            return;
        }
        // Drag the thumb along the bar and let it go.
        const QPoint to = bar->mapTo(form_.get(), point_in(bar->rect()));
        log(QStringLiteral("drag %1 at %2").arg(bar->objectName()).arg(bar->value()));
        QWindow* window = form_->windowHandle();
        QTest::mousePress(window, Qt::LeftButton, {}, from);
        QTest::mouseMove(window, (from + to) / 2);
        QTest::mouseMove(window, to);
        QTest::mouseRelease(window, Qt::LeftButton, {}, to);
    }

    // What a user bent on drawing does: types a value into each box the
    // tool shows, mostly one in the box's range, and presses Do.
    void fill_in_and_do() {
        const ToolPanelWidgets& tools = *form_->tool_panel;
        struct Box {
            QLineEdit* box;
            // Values run from 0 to limit - 1, so a limit of screen_width gives 0 to 79.
            int limit; // 0: any text
        };
        std::vector<Box> boxes = {{tools.chr_box, byte_value_count},
                                  {tools.clr_box, byte_value_count},
                                  {tools.x1_box, screen_width},
                                  {tools.x2_box, screen_width},
                                  {tools.y1_box, screen_height},
                                  {tools.y2_box, screen_height},
                                  {tools.txt_box, 0}};
        // The boxes are filled in any order, so the editor cannot count on x 1 being typed before
        // x 2.
        std::shuffle(boxes.begin(), boxes.end(), random_);
        log(QStringLiteral("fill in the boxes of tool %1 and press Do")
                .arg(tool_number(session_->state().tool)));
        for (const Box& box : boxes) {
            if (!box.box->isVisible() || !box.box->isEnabled()) {
                continue;
            }
            // Four times in five a numbered box gets a value in its range; otherwise it gets
            // random_text, as the text box does each time. The pairs are not put in order, so
            // refusals such as x 1 > x 2 still come up.
            const QString text = box.limit > 0 && random_() % 5 != 0
                                     ? QString::number(random_() % box.limit)
                                     : random_text();
            log(QStringLiteral("  type '%1' into %2").arg(text, box.box->objectName()));
            // Click, select all and type replaces the old text. An empty text sends no key, so the
            // box then keeps what it had.
            click(point_in(box.box));
            key(Qt::Key_A, Qt::ControlModifier);
            type(text);
        }
        // Noted just once the boxes are filled, since Do is the one command in this event.
        note_command(tools.do_button);
        click(point_in(tools.do_button));
    }

    void type_into_box() {
        const ToolPanelWidgets& tools = *form_->tool_panel;
        const PickerWidgets& picks = *form_->pickers;
        const std::vector<QLineEdit*> boxes = {
            tools.chr_box, tools.clr_box, tools.x1_box,     tools.x2_box,       tools.y1_box,
            tools.y2_box,  tools.txt_box, picks.colour_box, picks.character_box};
        QLineEdit* box = pick(boxes);
        const QString text = random_text();
        log(QStringLiteral("type '%1' into %2").arg(text, box->objectName()));
        click(point_in(box));
        if (form_->focusWidget() != box) {
            return; // hidden or disabled: the click went elsewhere
        }
        // In one case of three the old text is not selected, so the new one goes in where the
        // click put the cursor.
        if (random_() % 3 != 0) {
            key(Qt::Key_A, Qt::ControlModifier);
        }
        if (random_() % 8 == 0) {
            // As an input method hands over a composed text.
            QInputMethodEvent commit;
            commit.setCommitString(text);
            QApplication::sendEvent(box, &commit);
        } else {
            type(text);
        }
    }

    // file_box gets only paths inside the test's folder, or failing ones.
    void type_path() {
        const QString path = pick(paths_);
        log(QStringLiteral("type path '%1'").arg(path));
        click(point_in(form_->file_box));
        if (form_->focusWidget() != form_->file_box) {
            // Typing on without the focus would send the path to some other widget.
            problem_ = QStringLiteral("a click on file_box did not give it the focus");
            return;
        }
        key(Qt::Key_A, Qt::ControlModifier);
        if (path.isEmpty()) {
            // With an empty path there is nothing to type over the selection, so the old path is
            // deleted with a key.
            key(Qt::Key_Backspace);
        } else {
            type(path);
        }
    }

    // A key for whatever has the focus: moving it, pressing a focused button
    // or scroll bar, editing a focused box.
    void press_key() {
        struct Key {
            Qt::Key key;
            Qt::KeyboardModifiers modifiers;
            bool edits;
        };
        // edits marks the keys that could change the text of file_box. Ctrl+Z is listed twice to
        // come up more often than the other keys.
        static const std::vector<Key> keys = {
            {Qt::Key_Tab, {}, false},
            {Qt::Key_Backtab, Qt::ShiftModifier, false},
            {Qt::Key_Space, {}, true},
            {Qt::Key_Return, {}, false},
            {Qt::Key_Left, {}, false},
            {Qt::Key_Right, {}, false},
            {Qt::Key_Up, {}, false},
            {Qt::Key_Down, {}, false},
            {Qt::Key_Home, {}, false},
            {Qt::Key_End, {}, false},
            {Qt::Key_PageUp, {}, false},
            {Qt::Key_PageDown, {}, false},
            {Qt::Key_Backspace, {}, true},
            {Qt::Key_Delete, {}, true},
            {Qt::Key_Z, Qt::ControlModifier, true},
            {Qt::Key_Z, Qt::ControlModifier, true},
            {Qt::Key_Y, Qt::ControlModifier, true},
            {Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier, true},
            {Qt::Key_X, Qt::ControlModifier, true},
            {Qt::Key_C, Qt::ControlModifier, false},
            {Qt::Key_V, Qt::ControlModifier, true},
        };
        const Key chosen = pick(keys);
        // May be null when nothing in the window has the focus; the note functions below accept
        // that and note no widget's command.
        QWidget* focus = form_->focusWidget();
        // The path stays one the test chose.
        if (chosen.edits && focus == form_->file_box) {
            log(QStringLiteral("no edit key for file_box"));
            return;
        }
        log(QStringLiteral("key %1 (modifiers %2) on %3")
                .arg(QKeySequence(chosen.key).toString())
                .arg(int(chosen.modifiers))
                .arg(focus ? focus->objectName() : QStringLiteral("nothing")));
        // A text box needs the character itself to insert a blank, so the space bar carries its
        // text. The other keys are sent without one.
        const bool space = chosen.key == Qt::Key_Space && chosen.modifiers == Qt::NoModifier;
        if (space) {
            note_command(focus); // a focused button takes the space bar as a click
        }
        // Runs after note_command, but the two never compete: one acts on the space bar and the
        // other on Z and Y with Ctrl.
        note_undo_key(QKeyCombination(chosen.modifiers, chosen.key), focus);
        note_enter(chosen.key, focus);
        const QString text = space ? QStringLiteral(" ") : QString();
        QTest::sendKeyEvent(QTest::Click, form_->windowHandle(), chosen.key, text,
                            chosen.modifiers);
    }

    void click_anywhere() {
        const QPoint point(static_cast<int>(random_() % form_->width()),
                           static_cast<int>(random_() % form_->height()));
        // childAt gives null over the bare window, where a click gives no command.
        QWidget* hit = form_->childAt(point);
        // A tile click is a cell report, and click_tile knows which.
        if (hit == form_->viewport->place) {
            // click_tile chooses a point of its own, so the click need not land where this one
            // would have.
            return click_tile();
        }
        log(QStringLiteral("click (%1, %2) on %3")
                .arg(point.x())
                .arg(point.y())
                .arg(hit ? hit->objectName() : QStringLiteral("the window")));
        note_command(hit);
        click(point);
    }

    // The user closes the main window (what the window manager asks for);
    // once it has closed, the next run of the program starts when restart.
    QString close_program(bool restart) {
        // Both are read before the close: the flag decides whether a question is due, and the path
        // is what the setup file must hold afterwards.
        const bool changed = session_->changed();
        const QString path = form_->file_box->text();
        log(QStringLiteral("close the main window (changed %1)").arg(changed));
        // close_at_end calls this without going through step, so boxes from an earlier event have
        // to be cleared here.
        answers_.shown.clear();
        const int yes_before = answers_.yes_answers;
        const bool closed = form_->windowHandle()->close();
        // Exactly one box if there were changes and none if there were not. With changed false,
        // one box fails the first half of the condition and two or more fail the second.
        if (changed != (answers_.shown.size() == 1) || answers_.shown.size() > 1) {
            return QStringLiteral("a close with changed %1 showed %2 boxes")
                .arg(changed)
                .arg(answers_.shown.size());
        }
        if (changed) {
            const RecordedMessage& question = answers_.shown.front();
            if (question.text != save_changes_question || question.icon != MessageIcon::question ||
                question.buttons != MessageButtons::yes_no_default_no) {
                return QStringLiteral("the close asked '%1'").arg(question.text);
            }
            // Counted here because check_messages treats this question as a failure in any other
            // event.
            count(question.text);
        }
        // Whether the last answer was Yes is told by the counter having grown; with nothing
        // unsaved the window closes without asking.
        const bool should_close = !changed || answers_.yes_answers > yes_before;
        // The return value of close() and the visibility of the window must both agree with what
        // was due.
        if (closed != should_close || form_->isVisible() == should_close) {
            return QStringLiteral("the close ended with the window %1 (closed %2, due %3)")
                .arg(form_->isVisible() ? "shown" : "hidden")
                .arg(closed)
                .arg(should_close);
        }
        // Both answers and a close without a question write the setup file.
        QFile setup(program_folder() + QStringLiteral("/tilvstup.txt"));
        // The whole file is compared, so text left over from an earlier, longer path would be
        // noticed.
        if (!setup.open(QIODevice::ReadOnly) ||
            setup.readAll() != QFile::encodeName(path) + "\r\n") {
            return QStringLiteral("the setup file does not hold '%1' and CR LF").arg(path);
        }
        // After a No the program goes on, and the window has to be as right as after any other
        // event.
        if (!should_close) {
            return check_window();
        }
        form_.reset();
        if (!restart) {
            return {};
        }
        if (QString problem = start_program(); !problem.isEmpty()) {
            return problem;
        }
        // The next run can know the path only from the setup file, so this checks writing and
        // reading it together.
        if (form_->file_box->text() != path) {
            return QStringLiteral("the next run's file_box reads '%1', not '%2'")
                .arg(form_->file_box->text(), path);
        }
        return {};
    }

    // --- the credits window ------------------------------------------------

    // Runs inside the credits window's own event loop.
    void answer_modal_window() {
        QWidget* modal = QApplication::activeModalWidget();
        // Sending input below can run events, the timer's among them. answering_ keeps such a
        // second call from answering the same window again in the middle of the first.
        if (modal == nullptr || answering_) {
            return;
        }
        answering_ = true;
        auto* credits = qobject_cast<CreditsForm*>(modal);
        if (credits == nullptr) {
            problem_ = QStringLiteral("a modal window '%1' that is no credits window")
                           .arg(modal->objectName());
            // Closing it ends its event loop, so the event that opened it returns and step can
            // report the problem instead of hanging.
            modal->close();
            answering_ = false;
            return;
        }
        // The window may stay open for more than one tick, but the main window is tried once for
        // each. The list holds QPointers, which become null when a window is deleted, so a new one
        // at the same address still counts as new.
        if (!credits_seen_.contains(credits)) {
            credits_seen_.append(credits);
            ++credits_shown_;
            try_main_window_while_modal();
        }
        // Four ways a user can leave the window. If one does not close it, the next tick tries
        // again.
        switch (random_() % 4) {
        case 0:
            log(QStringLiteral("credits: click Ok"));
            QTest::mouseClick(credits->windowHandle(), Qt::LeftButton, {},
                              credits->ok_button->geometry().center());
            break;
        case 1:
            log(QStringLiteral("credits: Return"));
            QTest::keyClick(credits->windowHandle(), Qt::Key_Return);
            break;
        case 2:
            log(QStringLiteral("credits: Escape"));
            QTest::keyClick(credits->windowHandle(), Qt::Key_Escape);
            break;
        default:
            log(QStringLiteral("credits: close button"));
            credits->windowHandle()->close();
            break;
        }
        answering_ = false;
    }

    // A click on the main window behind the credits window does nothing.
    void try_main_window_while_modal() {
        const Snapshot before = snapshot();
        const int shown_before = static_cast<int>(answers_.shown.size());
        // Each target would visibly do something if the click got through, such as draw, load,
        // report a cell or undo. No command is noted, because none is due.
        QWidget* target = pick(std::vector<QWidget*>{
            form_->tool_panel->do_button, form_->load_button, form_->tool_panel->tool_button[3],
            form_->viewport->place, form_->pickers->dec_to_clr, undo_button()});
        log(QStringLiteral("credits open: click %1").arg(target->objectName()));
        QTest::mouseClick(form_->windowHandle(), Qt::LeftButton, {}, point_in(target));
        // The number of boxes is compared as well, since a tile's report would leave the snapshot
        // as it was.
        if (snapshot() != before || answers_.shown.size() != shown_before) {
            problem_ = QStringLiteral("a click on %1 went through while the credits were open")
                           .arg(target->objectName());
        }
    }

    Snapshot snapshot() const {
        // Takes in every text box of the form, so a click on a picker's button that filled one
        // would be noticed too.
        QStringList texts;
        for (const QLineEdit* box : form_->findChildren<QLineEdit*>()) {
            texts.append(box->text());
        }
        return {session_->state().screen_chr, session_->state().screen_clr, session_->changed(),
                texts};
    }

    // The command a click on target gives; Load and Save read file_box.
    void note_command(const QWidget* target) {
        // A target that is none of these, null included, leaves command_ as it was. A disabled
        // Undo or Redo button is noted all the same: the model then has nothing to move to and
        // stays put.
        if (target == form_->tool_panel->do_button) {
            command_ = Command::do_command;
        } else if (target == form_->load_button) {
            command_ = Command::load;
        } else if (target == form_->save_button) {
            command_ = Command::save;
        } else if (target == undo_button()) {
            command_ = Command::undo;
        } else if (target == redo_button()) {
            command_ = Command::redo;
        }
        if (target == form_->load_button || target == form_->save_button) {
            // Kept because check_file_outcome opens this file after the event to compare it with
            // the screen.
            file_path_ = form_->file_box->text();
        }
    }

    // Ctrl+Z undoes, Ctrl+Y and Ctrl+Shift+Z redo, while the main window or
    // the whole-screen window (which a click may have opened) is active,
    // except in a text box: there the box takes them.
    void note_undo_key(QKeyCombination key, const QWidget* focus) {
        const QWidget* active = QApplication::activeWindow();
        const bool keys_work =
            active != nullptr && (active == form_.get() || active == form_->whole_screen());
        // No focus at all gives null here too, which counts as no text box, so the keys still work
        // then.
        if (qobject_cast<const QLineEdit*>(focus) != nullptr || !keys_work) {
            return;
        }
        // The modifiers must match exactly, so Ctrl+Shift+Z is not taken for Ctrl+Z.
        if (key == QKeyCombination(Qt::ControlModifier, Qt::Key_Z)) {
            command_ = Command::undo;
        } else if (key == QKeyCombination(Qt::ControlModifier, Qt::Key_Y) ||
                   key == QKeyCombination(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_Z)) {
            command_ = Command::redo;
        }
    }

    // Return in any of the tool panel's boxes runs Do, as the Do button does.
    void note_enter(Qt::Key key, const QWidget* focus) {
        const ToolPanelWidgets& tools = *form_->tool_panel;
        // file_box and the pickers' boxes are missing on purpose: Return in them is expected to
        // draw nothing.
        const std::vector<const QWidget*> boxes = {tools.chr_box, tools.clr_box, tools.x1_box,
                                                   tools.x2_box,  tools.y1_box,  tools.y2_box,
                                                   tools.txt_box};
        if (key == Qt::Key_Return && std::find(boxes.begin(), boxes.end(), focus) != boxes.end()) {
            command_ = Command::do_command;
        }
    }

    // Looked up through form_ each time, because every run of the program has a new form with new
    // buttons.
    QPushButton* undo_button() const { return form_->undo_controls->undo_button; }
    QPushButton* redo_button() const { return form_->undo_controls->redo_button; }

    // --- the model of the undo history -------------------------------------

    // A Do that drew shows nothing (a refusal shows its warning); a Load or
    // Save that succeeded says so.
    void follow_history() {
        const bool silent = answers_.shown.isEmpty();
        // Needs the text to be the only box shown; a Load that failed says something else and
        // leaves the model alone.
        const auto said = [this](const char* text) {
            return answers_.shown.size() == 1 &&
                   answers_.shown.front().text == QString::fromLatin1(text);
        };
        switch (command_) {
        case Command::do_command:
            if (silent) {
                // A step is added even when the drawing left every cell as it was, so such a Do
                // can be undone as well.
                history_.add_step(snapshot_of(session_->state()));
            }
            break;
        case Command::load:
            if (said("All loaded!")) {
                // The step comes first, so that the position marked as saved is the loaded screen
                // and not the one before it.
                history_.add_step(snapshot_of(session_->state()));
                history_.mark_saved();
            }
            break;
        case Command::save:
            if (said("Stuff saved!")) {
                history_.mark_saved();
            }
            break;
        case Command::undo:
            history_.undo();
            break;
        case Command::redo:
            history_.redo();
            break;
        case Command::none:
            break;
        }
    }

    QString check_history() const {
        if (command_ == Command::undo || command_ == Command::redo) {
            if (!answers_.shown.isEmpty()) {
                return QStringLiteral("an undo or redo showed '%1'")
                    .arg(answers_.shown.front().text);
            }
        }
        // Holds for every event: after one without a command the model has not moved, so a click
        // that merely scrolled but changed a cell is caught here.
        if (snapshot_of(session_->state()) != history_.screen()) {
            return QStringLiteral("the screen is not the one the history holds after %1")
                .arg(command_name());
        }
        if (session_->changed() != history_.changed()) {
            return QStringLiteral("changed is %1 after %2, where %3 was due")
                .arg(session_->changed())
                .arg(command_name())
                .arg(history_.changed());
        }
        // The buttons are checked after each event, so one that is still enabled at the end of the
        // history fails even if nobody presses it.
        if (undo_button()->isEnabled() != history_.can_undo() ||
            redo_button()->isEnabled() != history_.can_redo()) {
            return QStringLiteral("Undo is %1 and Redo %2 where %3 and %4 were due")
                .arg(undo_button()->isEnabled())
                .arg(redo_button()->isEnabled())
                .arg(history_.can_undo())
                .arg(history_.can_redo());
        }
        return {};
    }

    QString command_name() const {
        switch (command_) {
        case Command::do_command:
            // A Do is named after the tool selected now, so the coverage counts drawings by tool.
            // The tool in the state has to be in the tool table, as the result is used without a
            // check.
            return text_of(find_tool(session_->state().tool)->button_caption);
        case Command::load:
            return QStringLiteral("load");
        case Command::save:
            return QStringLiteral("save");
        case Command::undo:
            return QStringLiteral("undo");
        case Command::redo:
            return QStringLiteral("redo");
        case Command::none:
            break;
        }
        return QStringLiteral("no command");
    }

    // The screen as a screen file holds it: character, attribute, cell by cell.
    QByteArray screen_bytes() const {
        // The session keeps characters and attributes in two planes, while the file alternates
        // them, so cell 0 gives bytes 0 and 1, and cell 1 gives bytes 2 and 3.
        QByteArray bytes;
        for (std::size_t offset = 0; offset < cell_count; ++offset) {
            bytes.append(static_cast<char>(session_->state().screen_chr.bytes()[offset]));
            bytes.append(static_cast<char>(session_->state().screen_clr.bytes()[offset]));
        }
        return bytes;
    }

    QByteArray first_screen_of_file() const {
        QFile file(file_path_);
        if (!file.open(QIODevice::ReadOnly)) {
            // An empty result never equals a full screen, so a file that cannot be opened shows up
            // as a difference.
            return {};
        }
        QByteArray bytes = file.read(2 * cell_count);
        // A short file counts as filled up with zeros: 1 byte gets 3679 more and an empty file
        // 3680. Of the 5000-byte file just the first 3680 were read, and nothing is added.
        bytes.append(QByteArray(2 * cell_count - bytes.size(), '\0'));
        return bytes;
    }

    // After a successful Load the screen is the file's; after a successful
    // Save the file is the screen's; both leave nothing unsaved.
    QString check_file_outcome(const QString& text) const {
        // Other messages pass, since they promise nothing about the file. A relative path is
        // looked up in the current folder, which the test has set to its own.
        const bool loaded = text == QStringLiteral("All loaded!");
        if (!loaded && text != QStringLiteral("Stuff saved!")) {
            return {};
        }
        if (session_->changed()) {
            return QStringLiteral("'%1' left the changed flag set").arg(text);
        }
        if (first_screen_of_file() != screen_bytes()) {
            return QStringLiteral("after '%1' the screen and the file '%2' differ")
                .arg(text, file_path_);
        }
        return {};
    }

    // --- the checks --------------------------------------------------------

    QString check_messages() {
        // No event in step is due more than one box, and the checks below look at the first alone.
        if (answers_.shown.size() > 1) {
            return QStringLiteral("one event showed %1 boxes: %2")
                .arg(answers_.shown.size())
                .arg(texts_of(answers_.shown));
        }
        // Asked before the empty case returns, because for a tile click silence is itself a
        // failure.
        if (expected_report_ && answers_.shown.isEmpty()) {
            return QStringLiteral("a tile click showed no cell report");
        }
        if (answers_.shown.isEmpty()) {
            return {};
        }
        const RecordedMessage& message = answers_.shown.front();
        static const QRegularExpression report_pattern(
            QStringLiteral("^x = \\d+\r\ny = \\d+\r\nchr = \\d+\r\nclr = \\d+$"));
        if (report_pattern.match(message.text).hasMatch()) {
            if (message.icon != MessageIcon::information || message.buttons != MessageButtons::ok) {
                return QStringLiteral("a cell report with the wrong icon or buttons");
            }
            // Matching the form is not enough: the report must name the clicked cell with its own
            // values, and it must come from a click on a tile.
            if (!expected_report_ || message.text != *expected_report_) {
                return QStringLiteral("the cell report '%1' where '%2' was due")
                    .arg(message.text, expected_report_.value_or(QStringLiteral("none")));
            }
            count(QStringLiteral("cell report"));
            return {};
        }
        if (expected_report_) {
            return QStringLiteral("a tile click showed '%1'").arg(message.text);
        }
        const auto own = own_messages().find(message.text);
        if (own == own_messages().end()) {
            return QStringLiteral("a message that is not the editor's own: '%1'").arg(message.text);
        }
        if (own->second.icon != message.icon || own->second.buttons != message.buttons) {
            return QStringLiteral("'%1' with the wrong icon or buttons").arg(message.text);
        }
        // Both texts are the editor's own, but they belong to start_program and close_program,
        // which check them there.
        if (message.text == save_changes_question || message.text == setup_file_failure) {
            return QStringLiteral("'%1' outside start-up and shut-down").arg(message.text);
        }
        // Uses the tool selected after the event, which is the one that drew, because a Do does
        // not change the tool.
        if (!refusal_fits_tool(message.text, session_->state().tool)) {
            return QStringLiteral("'%1' from tool %2")
                .arg(message.text)
                .arg(tool_number(session_->state().tool));
        }
        // Counted just after the checks on its icon, buttons and tool, so the coverage lists
        // messages that were in order.
        count(message.text);
        return check_file_outcome(message.text);
    }

    // The tiles show the screen in memory at the origin of the bars.
    QString check_window() const {
        // The credits should have been answered while the event ran. One still open would swallow
        // the clicks of the events to come.
        if (QApplication::activeModalWidget() != nullptr) {
            return QStringLiteral("a modal window stayed open");
        }
        if (!form_->isVisible()) {
            return QStringLiteral("the main window is gone");
        }
        const Viewport& viewport = *form_->viewport;
        // Scrolling changes both the bars and the state; if they drifted apart, the comparison of
        // the tiles below would use the wrong cells.
        if (session_->state().screen_x != viewport.h_scroll->value() ||
            session_->state().screen_y != viewport.v_scroll->value()) {
            return QStringLiteral("the origin (%1, %2) is not the bars' (%3, %4)")
                .arg(session_->state().screen_x)
                .arg(session_->state().screen_y)
                .arg(viewport.h_scroll->value())
                .arg(viewport.v_scroll->value());
        }
        const QString coords = QStringLiteral("screen x = %1, screen y = %2")
                                   .arg(session_->state().screen_x)
                                   .arg(session_->state().screen_y);
        if (viewport.coords_label->text() != coords) {
            return QStringLiteral("coords_label reads '%1'").arg(viewport.coords_label->text());
        }
        for (int tile = 0; tile < tile_count; ++tile) {
            const Cell cell =
                tile_cell(tile, session_->state().screen_x, session_->state().screen_y);
            // The due look is worked out from memory and not from what was painted last, so a tile
            // that missed its repaint after a drawing, an undo or a scroll is found.
            const std::uint8_t attribute = session_->state().screen_clr(cell.x, cell.y);
            const TileLook due{
                tile_palette_rgb(background_of(attribute)),
                tile_palette_rgb(foreground_of(attribute)),
                windows_1252_character(session_->state().screen_chr(cell.x, cell.y))};
            if (!(viewport.place->tile(tile) == due)) {
                return QStringLiteral("place(%1) does not show cell (%2, %3)")
                    .arg(tile)
                    .arg(cell.x)
                    .arg(cell.y);
            }
        }
        return {};
    }

    // --- input -------------------------------------------------------------

    void click(QPoint in_form) {
        // Sent to the window and not to a widget, so Qt decides which widget lies under the point
        // and whether a modal window blocks it.
        QTest::mouseClick(form_->windowHandle(), Qt::LeftButton, {}, in_form);
    }

    void key(Qt::Key code, Qt::KeyboardModifiers modifiers = {}) {
        // Carries no text, so it suits commands and editing keys; characters go through type.
        QTest::sendKeyEvent(QTest::Click, form_->windowHandle(), code, QString(), modifiers);
    }

    // One key press for each character, carrying its text, as a keyboard
    // layout for that script would send it.
    void type(const QString& text) {
        // Goes by code points, so a character outside the basic plane, such as 😀, comes as one key
        // press and not as two halves. An emoji made of several code points comes as several
        // presses.
        for (const char32_t character : text.toUcs4()) {
            QTest::sendKeyEvent(QTest::Click, form_->windowHandle(), Qt::Key_unknown,
                                QString::fromUcs4(&character, 1), Qt::NoModifier);
        }
    }

    QString random_text() {
        // Two of the four are empty, so half of the numbers built with them have no sign.
        static const QStringList signs = {"", "", "+", "-"};
        // Words in several scripts, and digits and numerals that Unicode knows but that are not 0
        // to 9, to see what the number boxes make of them.
        static const QStringList foreign = {"Привет", "日本語", "עברית", "ελληνικά", "١٢٣", "٣",
                                            "１２",   "ｆ",     "ß",     "€",        "ÿ",   "Ω",
                                            "½",      "²",      "Ⅻ",     "𝟗",        "ǅ"};
        static const QStringList emoji = {
            "😀", "👍🏽", "👨‍👩‍👧", "🇫🇮", "1️⃣", "❤️", "🀄"};
        // Texts close to numbers: combining and invisible characters, odd blanks, other notations,
        // and exponents too large or too small for a double.
        static const QStringList odd = {"e\u0301", "\u00a05", "\u200b", "5\u2009", "\ufeff7",
                                        "\t3",     "1,5",     "0x1F",   "1_0",     "--1",
                                        "+-1",     ".",       "e",      "1e",      "1e+",
                                        "inf",     "nan",     "1e400",  "1e-400",  "0e0"};
        // Half are whole numbers that some box takes, so that Do draws.
        if (random_() % 2 == 0) {
            // Three times in four the number is 0 to 22, which fits a row as well as a column;
            // otherwise it may be any value of a byte.
            return QString::number(random_() % (random_() % 4 == 0 ? byte_value_count : 23));
        }
        switch (random_() % 12) {
        case 0:
            // From -5 to 300, so it passes both ends of what a byte can hold.
            return QString::number(static_cast<int>(random_() % 306) - 5);
        case 1:
        case 2:
            // From 0 to 80: the last column is 79, so the highest value is just outside.
            return QString::number(random_() % 81);
        case 3:
            return pick(signs) + QString::number(random_() % 300) + QStringLiteral(".") +
                   QString::number(random_() % 10);
        case 4:
            return pick(signs) + QStringLiteral(".") + QString::number(random_() % 100);
        case 5:
            // Gives texts such as 3e1 or -12E+2, which a parser of floating point numbers reads as
            // whole numbers.
            return pick(signs) + QString::number(random_() % 30) + pick(QStringList{"e", "E"}) +
                   pick(signs) + QString::number(random_() % 4);
        case 6:
            return QString(static_cast<int>(random_() % 3), ' ') +
                   QString::number(random_() % byte_value_count) +
                   QString(static_cast<int>(random_() % 3), ' ');
        case 7:
            return random_() % 2 ? QString() : QStringLiteral("TEXT..");
        case 8: {
            QString letters;
            const int length = static_cast<int>(random_() % 120);
            for (int i = 0; i < length; ++i) {
                // Codes 32 to 126, the printable ASCII characters. With up to 119 of them the text
                // can be longer than a row of 80 cells.
                letters += QChar(static_cast<char16_t>(32 + random_() % 95));
            }
            return letters;
        }
        case 9:
            return pick(foreign) + (random_() % 2 ? pick(emoji) : QString());
        case 10:
            return pick(emoji);
        default:
            return pick(odd);
        }
    }

    // --- helpers -----------------------------------------------------------

    template <class Item> const Item& pick(const std::vector<Item>& items) {
        // The list must not be empty, since its size is the divisor. The result refers into the
        // list, so from a temporary list it has to be copied or used within the same statement.
        return items[static_cast<std::size_t>(random_() % items.size())];
    }
    const QString& pick(const QStringList& items) {
        return items[static_cast<qsizetype>(random_() % static_cast<std::uint64_t>(items.size()))];
    }

    // A random point inside a widget, in the main window's coordinates.
    QPoint point_in(const QWidget* widget) {
        return widget->mapTo(form_.get(), point_in(widget->rect()));
    }
    QPoint point_in(const QRect& rect) {
        // The offset runs from 0 to width - 1, so the point stays inside. An empty rectangle
        // counts as one pixel wide and high, which avoids a division by zero.
        return {rect.left() + static_cast<int>(random_() % std::max(1, rect.width())),
                rect.top() + static_cast<int>(random_() % std::max(1, rect.height()))};
    }

    static QRect bar_part(const QScrollBar* bar, QStyle::SubControl part) {
        // Filled in by hand because QScrollBar keeps its own initStyleOption protected. The
        // rectangle that comes back is in the bar's coordinates, so callers map it to the form.
        QStyleOptionSlider option;
        option.initFrom(bar);
        option.subControls = QStyle::SC_All;
        option.orientation = bar->orientation();
        if (bar->orientation() == Qt::Horizontal) {
            option.state |= QStyle::State_Horizontal;
        }
        option.minimum = bar->minimum();
        option.maximum = bar->maximum();
        // The style places the thumb by this value, and the page areas on both sides of it follow
        // from that.
        option.sliderPosition = bar->sliderPosition();
        option.sliderValue = bar->value();
        option.singleStep = bar->singleStep();
        option.pageStep = bar->pageStep();
        return bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, part, bar);
    }

    QString program_folder() const { return root_ + QStringLiteral("/program"); }
    QString screens(const QString& name) const {
        return root_ + QStringLiteral("/screens/") + name;
    }

    void write_screen_file(const QString& name, int size) {
        QFile file(screens(name));
        if (file.open(QIODevice::WriteOnly)) {
            QByteArray bytes(size, '\0');
            for (int i = 0; i < size; ++i) {
                // The bytes come from the seeded generator, so a replayed run loads the same
                // screens.
                bytes[i] = static_cast<char>(random_() % byte_value_count);
            }
            file.write(bytes);
        }
    }

    static QString texts_of(const QList<RecordedMessage>& messages) {
        QStringList texts;
        for (const RecordedMessage& message : messages) {
            texts.append(QStringLiteral("'%1'").arg(message.text));
        }
        return texts.join(QStringLiteral(", "));
    }

    void log(const QString& event) {
        recent_.push_back(QStringLiteral("%1: %2").arg(event_index_).arg(event));
        // Keeps the last 25 entries, enough for failure() to show what led up to a problem without
        // printing the whole run.
        if (recent_.size() > 25) {
            recent_.pop_front();
        }
    }

    void count(const QString& message) { ++message_counts_[message]; }

    const std::uint64_t seed_;
    // Declared before answers_, which keeps a reference to it and draws from it.
    std::mt19937_64 random_;
    const QString root_;
    QStringList paths_;
    RandomAnswers answers_{random_};
    std::unique_ptr<ScreenSession> session_;
    // Declared after session_ and answers_, so it is destroyed before both of them, which it
    // refers to.
    std::unique_ptr<MainForm> form_;
    QTimer modal_answerer_;
    bool answering_ = false;
    QList<QPointer<CreditsForm>> credits_seen_;
    std::optional<QString> expected_report_;
    // Set from the input before it is sent, and read after the event by the history and the
    // coverage.
    Command command_ = Command::none;
    HistoryModel history_;
    QString file_path_;
    std::map<QString, int> screen_changes_;
    // Once set it is never cleared, as the run ends with the first problem.
    QString problem_;
    int event_index_ = 0;
    int runs_ = 0;
    int credits_shown_ = 0;
    std::map<QString, int> message_counts_;
    std::deque<QString> recent_;
};

} // namespace

class RandomUseTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() {
        // A run of the program ends with its window; the test goes on.
        QApplication::setQuitOnLastWindowClosed(false);
    }

    void random_use_keeps_the_editor_working() {
        const std::uint64_t seed = seed_from_environment();
        const int events = events_from_environment();
        qInfo("random use: seed %llu, %d events (TILVERN_RANDOM_SEED=%llu replays this run)",
              static_cast<unsigned long long>(seed), events, static_cast<unsigned long long>(seed));

        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        // Relative paths land in the test's folder too.
        const QString previous_folder = QDir::currentPath();
        QVERIFY(QDir::setCurrent(folder.path()));
        // Declared after folder, so on leaving, even through a failed check, the current folder is
        // changed back before the temporary one is deleted.
        const auto restore = qScopeGuard([&] { QDir::setCurrent(previous_folder); });

        RandomUse use(seed, folder.path());
        QString problem = use.start_program();
        QVERIFY2(problem.isEmpty(), qPrintable(use.failure(problem)));
        for (int event = 1; event <= events; ++event) {
            problem = use.step(event);
            // Stops at the first problem, while the last events in the message are still the ones
            // that led to it.
            QVERIFY2(problem.isEmpty(), qPrintable(use.failure(problem)));
        }
        problem = use.close_at_end();
        QVERIFY2(problem.isEmpty(), qPrintable(use.failure(problem)));
        qInfo("%s", qPrintable(use.coverage()));

        // The run reached the commands it was meant to use.
        QVERIFY(use.credits_shown() > 0);
        QVERIFY(use.cell_reports() > 0);
        QVERIFY(use.message_count(QStringLiteral("All loaded!")) > 0);
        QVERIFY(use.message_count(QStringLiteral("Stuff saved!")) > 0);
        QVERIFY(use.screen_changes_by(QStringLiteral("undo")) > 0);
        QVERIFY(use.screen_changes_by(QStringLiteral("redo")) > 0);
    }
};

QTEST_MAIN(RandomUseTest)
#include "random_use_test.moc"
