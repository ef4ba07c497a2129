#include "session/undo_history.h"

#include <QUndoCommand>

namespace tilvern {
namespace {

using SharedScreen = std::shared_ptr<const ScreenSnapshot>;

SharedScreen share(const EditorState& state) {
    return std::make_shared<const ScreenSnapshot>(snapshot_of(state));
}

// One step: the screen before and after one command. Undo and Redo put the
// planes back to one of them and make it the history's shown screen.
class ScreenStep final : public QUndoCommand {
  public:
    ScreenStep(EditorState& state, SharedScreen& shown, SharedScreen after)
        : state_(state), shown_(shown), before_(shown), after_(std::move(after)) {}

    void undo() override { show(before_); }
    // The stack runs this once as the step is pushed, when the planes already
    // hold after_; rewriting them with what they hold keeps the code plain.
    void redo() override { show(after_); }

  private:
    void show(const SharedScreen& screen) {
        restore_screen(state_, *screen);
        shown_ = screen;
    }

    EditorState& state_;
    SharedScreen& shown_;
    const SharedScreen before_;
    const SharedScreen after_;
};

} // namespace

UndoHistory::UndoHistory(EditorState& state, QObject* parent)
    : QObject(parent), state_(state), shown_(share(state)) {
    stack_.setUndoLimit(undo_limit);
    connect(&stack_, &QUndoStack::canUndoChanged, this, &UndoHistory::can_undo_changed);
    connect(&stack_, &QUndoStack::canRedoChanged, this, &UndoHistory::can_redo_changed);
}

void UndoHistory::start_at_current_screen() {
    stack_.clear();
    shown_ = share(state_);
}

void UndoHistory::note_do(const DoOutcome& outcome) {
    if (outcome.drew) {
        add_step();
    }
}

void UndoHistory::note_load(const LoadOutcome& outcome) {
    if (outcome.succeeded) {
        add_step();
        stack_.setClean();
    }
}

void UndoHistory::note_save(const SaveOutcome& outcome) {
    if (outcome.succeeded) {
        stack_.setClean();
    }
}

bool UndoHistory::undo() {
    if (!stack_.canUndo()) {
        return false;
    }
    stack_.undo();
    set_changed_by_saved_mark();
    return true;
}

bool UndoHistory::redo() {
    if (!stack_.canRedo()) {
        return false;
    }
    stack_.redo();
    set_changed_by_saved_mark();
    return true;
}

void UndoHistory::add_step() { stack_.push(new ScreenStep(state_, shown_, share(state_))); }

// The stack's clean index is the step last marked saved; it is gone (never
// clean again) once that step was dropped as the oldest or with the redo part.
void UndoHistory::set_changed_by_saved_mark() { state_.changed = !stack_.isClean(); }

} // namespace tilvern
