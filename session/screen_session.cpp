/*
 * Runs each command that changes the screen by building a whole new snapshot and pushing it as a
 * step. The push calls the step's redo() at once, which goes through show() to copy the snapshot
 * into the state and point shown_ at it, so the two stay equal; undo takes the same path with the
 * earlier snapshot. Commands call announce() last, so listeners hear of a change only when the
 * screen, the history and the saved mark agree.
 */
#include "session/screen_session.h"

#include "document/filling.h"
#include "tools/stroke_cells.h"

#include <algorithm>

#include <QUndoCommand>

namespace tilvern {

// One step: the screen before and after one command. redo() puts the screen
// after in place, first as the step is pushed, and undo() the one before.
// A step of a paint stroke takes in the stroke's next steps as they are
// pushed, so that the whole stroke is one step.
class ScreenSession::ScreenStep final : public QUndoCommand {
  public:
    // The screen before is whatever the session shows now, so a step has to be pushed before any
    // other change is made.
    ScreenStep(ScreenSession& session, const QString& name, SharedScreen after, int stroke)
        : QUndoCommand(name), session_(session), before_(session.shown_), after_(std::move(after)),
          stroke_(stroke) {}

    void undo() override { session_.show(before_); }
    void redo() override { session_.show(after_); }

    // An id of -1 tells QUndoStack not to merge. Strokes share one id, so mergeWith is only
    // offered another stroke step, on which its cast relies, and the numbers decide: a step of
    // stroke 3 does not join one of stroke 2.
    int id() const override { return stroke_ == 0 ? -1 : stroke_step_id; }
    bool mergeWith(const QUndoCommand* next) override {
        const auto* step = static_cast<const ScreenStep*>(next);
        if (step->stroke_ != stroke_) {
            return false;
        }
        // The next step's redo() has already run, so only the record changes. before_ stays, and
        // one undo goes back to the screen before the stroke.
        after_ = step->after_;
        return true;
    }

  private:
    static constexpr int stroke_step_id = 1;

    ScreenSession& session_;
    const SharedScreen before_;
    SharedScreen after_;
    const int stroke_;
};

namespace {

// The values a press of Do takes from its boxes, whatever it draws.
void take_do_values(const EditorState& from, EditorState& to) {
    to.chr_val = from.chr_val;
    to.clr_val = from.clr_val;
    to.x1_val = from.x1_val;
    to.x2_val = from.x2_val;
    to.y1_val = from.y1_val;
    to.y2_val = from.y2_val;
    to.txt_val = from.txt_val;
}

} // namespace

ScreenSession::ScreenSession(QObject* parent)
    : QObject(parent), shown_(std::make_shared<const ScreenSnapshot>(snapshot_of(state_))) {
    // QUndoStack accepts a limit only while it is empty, so this comes before any step.
    stack_.setUndoLimit(undo_limit);
    connect(&stack_, &QUndoStack::canUndoChanged, this, &ScreenSession::can_undo_changed);
    connect(&stack_, &QUndoStack::canRedoChanged, this, &ScreenSession::can_redo_changed);
}

void ScreenSession::start_with_filling(std::uint8_t fill_chr, std::uint8_t fill_clr) {
    do_filling(state_, fill_chr, fill_clr);
    shown_ = std::make_shared<const ScreenSnapshot>(screen());
    stack_.clear(); // a cleared stack stands at its saved mark
    // No step ran here, so show() did not set this.
    change_pending_ = true;
    announce();
}

// The Do runs on a copy of the state, whose screen becomes the step's.
DoOutcome ScreenSession::run_do(const ToolBoxTexts& texts) {
    EditorState trial = state_;
    DoOutcome outcome = run_do_command(trial, texts);
    // The box values are kept even when nothing was drawn. Other changes to the copy are dropped,
    // except the screen, which comes back through the step.
    take_do_values(trial, state_);
    if (outcome.drew) {
        add_step(QStringLiteral("Draw"), snapshot_of(trial));
    }
    announce();
    return outcome;
}

ToolPanelSetup ScreenSession::press_tool_button(int index) {
    return tilvern::press_tool_button(state_, index);
}

LoadOutcome ScreenSession::load(const std::string& path) {
    LoadOutcome outcome = load_screen_file(path);
    if (outcome.screen) {
        add_step(QStringLiteral("Load"), *outcome.screen);
        // The mark goes to the history's current position, so it is set after the push; set
        // earlier, it would mark the screen before the load as the saved one.
        stack_.setClean();
    }
    announce();
    return outcome;
}

SaveOutcome ScreenSession::save(const std::string& path) {
    SaveOutcome outcome = save_screen_file(*shown_, path);
    if (outcome.succeeded) {
        stack_.setClean();
    }
    announce();
    return outcome;
}

void ScreenSession::replace_screen(const ScreenSnapshot& screen) {
    add_step(QStringLiteral("Replace the screen"), screen);
    announce();
}

std::optional<std::string> ScreenSession::start_stroke(const ToolBoxTexts& texts, Cell cell) {
    stroke_.reset();
    const ChrClrReading reading = read_chr_and_clr(texts);
    if (reading.warning) {
        return reading.warning;
    }
    // Numbers start at 1, because 0 means a step outside any stroke.
    stroke_ = Stroke{++strokes_, {reading.chr, reading.clr}, cell};
    paint_cells(cell, cell);
    return std::nullopt;
}

void ScreenSession::continue_stroke(Cell cell) {
    if (stroke_ && cell != stroke_->last) {
        paint_cells(stroke_->last, cell);
    }
}

void ScreenSession::end_stroke() { stroke_.reset(); }

void ScreenSession::paint_cells(Cell from, Cell to) {
    ScreenSnapshot after = *shown_;
    for (const Cell cell : stroke_cells(from, to)) {
        // A stroke may run off the screen: cells outside are skipped, yet the last cell still
        // moves there, so the line back in starts from where the pointer really was.
        if (is_on_screen(cell.x, cell.y)) {
            after.screen_chr(cell.x, cell.y) = stroke_->paint.chr;
            after.screen_clr(cell.x, cell.y) = stroke_->paint.clr;
        }
    }
    stroke_->last = to;
    add_step(QStringLiteral("Paint"), std::move(after), stroke_->number);
    announce();
}

std::optional<std::string> ScreenSession::clear_block(Clear clear, CellArea area,
                                                      const ToolBoxTexts& texts) {
    const ChrClrReading reading = read_chr_and_clr(texts);
    if (reading.warning) {
        return reading.warning;
    }
    ScreenSnapshot after = *shown_;
    clear_area(after, area, {reading.chr, reading.clr});
    add_step(clear == Clear::cut ? QStringLiteral("Cut") : QStringLiteral("Delete"),
             std::move(after));
    announce();
    return std::nullopt;
}

std::optional<CellArea> ScreenSession::paste_block(const CellBlock& block, Cell top_left) {
    ScreenSnapshot after = *shown_;
    const std::optional<CellArea> pasted = tilvern::paste_block(after, block, top_left);
    // A paste that wrote nothing pushes no step, which would also have dropped the steps that
    // could be redone.
    if (pasted) {
        add_step(QStringLiteral("Paste"), std::move(after));
        announce();
    }
    return pasted;
}

// The block goes back where it came from: the area's first cell held to the
// screen, as the copy was.
void ScreenSession::flip_block(BlockFlip flip, CellArea area) {
    ScreenSnapshot after = *shown_;
    // An area whose first cell is (-2, 3) is put back at (0, 3).
    tilvern::paste_block(after, flipped(copy_block(after, area), flip),
                         {std::max(area.first.x, 0), std::max(area.first.y, 0)});
    add_step(flip == BlockFlip::left_right ? QStringLiteral("Flip left-right")
                                           : QStringLiteral("Flip top-bottom"),
             std::move(after));
    announce();
}

bool ScreenSession::undo() {
    if (!stack_.canUndo()) {
        return false;
    }
    stack_.undo();
    announce();
    return true;
}

bool ScreenSession::redo() {
    if (!stack_.canRedo()) {
        return false;
    }
    stack_.redo();
    announce();
    return true;
}

// Moving the view is no step and does not wait for a hold: the signal goes out at once. An
// unchanged origin sends none, so a view that sets the same value in answer starts no loop. Both
// coordinates must fit in 16 bits.
void ScreenSession::set_origin(Cell origin) {
    if (origin == this->origin()) {
        return;
    }
    state_.screen_x = static_cast<std::int16_t>(origin.x);
    state_.screen_y = static_cast<std::int16_t>(origin.y);
    emit origin_changed(origin);
}

void ScreenSession::add_step(const QString& name, ScreenSnapshot after, int stroke) {
    // The stack owns the step and deletes it at once if it merges into the one before, so no
    // pointer to it is kept.
    stack_.push(new ScreenStep(*this, name,
                               std::make_shared<const ScreenSnapshot>(std::move(after)), stroke));
}

// Every step that runs is announced, even one that wrote the values its
// cells held: the screen is unsaved after it all the same.
void ScreenSession::show(const SharedScreen& screen) {
    change_pending_ = true;
    restore_screen(state_, *screen);
    shown_ = screen;
}

void ScreenSession::announce() {
    if (holds_ > 0) {
        return;
    }
    if (change_pending_) {
        // Cleared before the signal, so a listener that runs a command does not have this change
        // sent twice.
        change_pending_ = false;
        emit screen_changed();
    }
    // Compared with what was last told: a drawing undone under one hold sends screen_changed but
    // no unsaved_changed.
    if (changed() != announced_unsaved_) {
        announced_unsaved_ = changed();
        emit unsaved_changed(announced_unsaved_);
    }
}

ScreenSession::AnnouncementHold::AnnouncementHold(ScreenSession& session) : session_(session) {
    ++session_.holds_;
}

// Holds nest by count: with two alive, ending one leaves 1 and announce() sends nothing. The
// session must outlive its holds.
ScreenSession::AnnouncementHold::~AnnouncementHold() {
    --session_.holds_;
    session_.announce();
}

} // namespace tilvern
