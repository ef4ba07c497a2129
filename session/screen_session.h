#pragma once
// The screen session: the one owner of the editor state, of its undo history
// and of the saved mark. Every command that changes the screen runs here, and
// each that did is one step of the history, whose redo() makes the change and
// whose undo() takes it back. Those commands are a Do whose operation drew, a
// Load that succeeded and a screen put in place whole (imported art, a
// recovered screen); nothing else is a step.
//
// "Unsaved" is one fact: the history does not stand at its saved mark, which
// a Save or a Load that succeeded sets, and which at start is the start-up
// screen. Listeners hear of every change through the signals: the views
// redraw on screen_changed, and none of them calls another to keep it up to
// date.
//
// A new step after an undo drops what could have been redone, and when
// undo_limit steps are kept the oldest goes. Steps share their screens: one
// step's screen after is the next one's screen before.

#include "document/editor_state.h"
#include "document/screen_file.h"
#include "document/screen_snapshot.h"
#include "document/viewport_cells.h"
#include "tools/cell_block.h"
#include "tools/do_command.h"
#include "tools/tool_box_texts.h"
#include "tools/tool_panel.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include <QObject>
#include <QUndoStack>

namespace tilvern {

inline constexpr int undo_limit = 1000;

class ScreenSession : public QObject {
    Q_OBJECT

  public:
    explicit ScreenSession(QObject* parent = nullptr);

    const EditorState& state() const { return state_; }
    ScreenSnapshot screen() const { return snapshot_of(state_); }

    // Start-up's screen: fills every cell, forgets every step and marks the
    // screen as the saved one. No step.
    void start_with_filling(std::uint8_t fill_chr, std::uint8_t fill_clr);

    // The commands, each returning what happened for the window to show.
    [[nodiscard]] DoOutcome run_do(const ToolBoxTexts& texts);
    [[nodiscard]] ToolPanelSetup press_tool_button(int index);
    [[nodiscard]] LoadOutcome load(const std::string& path);
    [[nodiscard]] SaveOutcome save(const std::string& path);
    // Puts a whole screen in place as one step, unsaved.
    void replace_screen(const ScreenSnapshot& screen);

    // A paint stroke, one step from its start to its end. The start reads
    // chr_box and clr_box as Do reads them and paints the cell with them, or
    // paints nothing and gives the warning of the box refused. Each move
    // paints every cell from the last one painted to cell, so that the
    // stroke leaves no gap (tools/stroke_cells.h); without a stroke started
    // it does nothing. After the end, the next stroke is a step of its own.
    [[nodiscard]] std::optional<std::string> start_stroke(const ToolBoxTexts& texts, Cell cell);
    void continue_stroke(Cell cell);
    void end_stroke();

    // The block commands (tools/cell_block.h), one step each. A clear
    // fills the area with chr_box and clr_box as Fill would, or gives the
    // warning of the box refused and changes nothing; a Cut is a clear of
    // the block its caller has copied. A paste gives the cells it wrote.
    enum class Clear { cut, delete_block };
    [[nodiscard]] std::optional<std::string> clear_block(Clear clear, CellArea area,
                                                         const ToolBoxTexts& texts);
    std::optional<CellArea> paste_block(const CellBlock& block, Cell top_left);
    void flip_block(BlockFlip flip, CellArea area);
    // Each moves one step and returns true, or does nothing and returns
    // false when there is no step to take back or to do again.
    bool undo();
    bool redo();

    // The viewport's origin. set_origin is its one writer, from the
    // viewport's scroll bars or a click in the whole-screen window, and
    // tells every view of a move once, the bars among them.
    void set_origin(Cell origin);
    Cell origin() const { return {state_.screen_x, state_.screen_y}; }

    // `changed`: whether the screen has changes that were not saved.
    bool changed() const { return !stack_.isClean(); }
    bool can_undo() const { return stack_.canUndo(); }
    bool can_redo() const { return stack_.canRedo(); }
    int step_count() const { return stack_.count(); }

    // While a hold lives, screen_changed and unsaved_changed wait; once the
    // last hold ends, each goes out once with everything that happened. A
    // command's message is shown under a hold, so the views show what a Load
    // read only once its message is closed.
    class AnnouncementHold {
      public:
        explicit AnnouncementHold(ScreenSession& session);
        ~AnnouncementHold();
        AnnouncementHold(const AnnouncementHold&) = delete;
        AnnouncementHold& operator=(const AnnouncementHold&) = delete;

      private:
        ScreenSession& session_;
    };

  signals:
    void screen_changed();
    void origin_changed(tilvern::Cell origin);
    void unsaved_changed(bool unsaved);
    void can_undo_changed(bool can_undo);
    void can_redo_changed(bool can_redo);

  private:
    class ScreenStep;
    using SharedScreen = std::shared_ptr<const ScreenSnapshot>;

    // A stroke's step joins the one before it when both are of the same
    // stroke, by its number.
    void add_step(const QString& name, ScreenSnapshot after, int stroke = 0);
    void paint_cells(Cell from, Cell to);
    void show(const SharedScreen& screen);
    void announce();

    EditorState state_;
    // The screen of the history's position: what the planes hold.
    SharedScreen shown_;
    QUndoStack stack_;
    int holds_ = 0;
    bool change_pending_ = false;
    bool announced_unsaved_ = false;

    // The stroke under way: its number, values and the last cell painted.
    struct Stroke {
        int number = 0;
        BlockCell paint;
        Cell last;
    };
    std::optional<Stroke> stroke_;
    int strokes_ = 0;
};

} // namespace tilvern
