#pragma once
// The undo history: each command that changed the screen is one step, kept
// as the screen before it and after it. Those commands are a Do whose
// operation drew and a Load that succeeded; nothing else is a step. Undo and
// Redo put both planes back exactly and set `changed` to whether the screen
// differs from the one last marked saved (by a Save or a Load that
// succeeded); they change nothing else and leave the redraw to the window.
//
// A new step after an undo drops what could have been redone, and when
// undo_limit steps are kept the oldest goes. Steps share their screens: one
// step's screen after is the next one's screen before.
//
// It relies on every writer of the planes after start-up being noted here,
// so that the planes always hold the screen of the history's position.

#include "document/editor_state.h"
#include "document/screen_file.h"
#include "document/screen_snapshot.h"
#include "tools/do_command.h"

#include <memory>

#include <QObject>
#include <QUndoStack>

namespace tilvern {

inline constexpr int undo_limit = 1000;

class UndoHistory : public QObject {
    Q_OBJECT

  public:
    // Starts empty, at the screen the planes hold, as the saved one.
    explicit UndoHistory(EditorState& state, QObject* parent = nullptr);

    // Forgets every step and starts again at the screen the planes hold, as
    // the saved one (start-up's own fill is no step).
    void start_at_current_screen();

    // Each is told what its command did, right after it ran.
    void note_do(const DoOutcome& outcome);     // a step when it drew
    void note_load(const LoadOutcome& outcome); // a step, marked saved, when it succeeded
    void note_save(const SaveOutcome& outcome); // marks the screen saved when it succeeded

    // Each moves one step and returns true, or does nothing and returns false
    // when there is no step to take back or to do again.
    bool undo();
    bool redo();

    bool can_undo() const { return stack_.canUndo(); }
    bool can_redo() const { return stack_.canRedo(); }
    int step_count() const { return stack_.count(); }

  signals:
    void can_undo_changed(bool can_undo);
    void can_redo_changed(bool can_redo);

  private:
    void add_step();
    void set_changed_by_saved_mark();

    EditorState& state_;
    // The screen of the history's position: what the planes hold.
    std::shared_ptr<const ScreenSnapshot> shown_;
    QUndoStack stack_;
};

} // namespace tilvern
