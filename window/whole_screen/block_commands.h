#pragma once
// The whole-screen window's commands on blocks of cells: the selection that
// a press and a drag make in Select mode, and Copy (Ctrl+C), Cut (Ctrl+X),
// Paste (Ctrl+V), Delete, Select all (Ctrl+A) and the two flips (H and V),
// as actions with their keys, also in the grid's context menu. Every change
// is one step of the session (tools/cell_block.h has the rules).
//
// A copy puts the block on the clipboard twice: as UTF-8 text by code page
// 437, a row a line, for other programs, and as its cells under the
// program's own type (tools/block_bytes.h), so that a paste here keeps every
// code and attribute. Text of another program is pasted in the attribute
// of clr_box. A paste goes to the selection's top-left cell, or with nothing
// selected to the cell under the pointer (the viewport's first cell when
// the pointer is off the grid), and the cells it wrote become the selection.

#include "session/screen_session.h"
#include "tools/pointing.h"
#include "window/controls/message_seam.h"

#include <optional>

#include <QObject>
#include <QString>

class QAction;
class QWidget;

namespace tilvern {

class ToolPanelWidgets;
class WholeScreenGrid;

class BlockCommands : public QObject {
    Q_OBJECT

  public:
    // The actions go on the grid; Cut, Delete and text pasted read the
    // boxes of tool_panel.
    BlockCommands(WholeScreenGrid& grid, ScreenSession& session, const ToolPanelWidgets& tool_panel,
                  MessageSeam& messages);

    QAction* const copy_action;
    QAction* const cut_action;
    QAction* const paste_action;
    QAction* const delete_action;
    QAction* const select_all_action;
    QAction* const flip_left_right_action;
    QAction* const flip_top_bottom_action;

    std::optional<CellArea> selection() const { return selection_; }
    void clear_selection();

    // A press in Select mode: the block from its first cell to the cell it
    // has reached, held to the screen.
    void start_selecting(Cell cell);
    void select_to(Cell cell);

    // The cell under the pointer, where a paste goes with nothing selected.
    void set_pointed_cell(std::optional<Cell> cell) { pointed_cell_ = cell; }

  signals:
    void selection_changed();
    // What a command did, for the status line.
    void noticed(const QString& notice);
    // A command that makes a selection (Select all, Paste) was given
    // outside Select mode, which the window then takes.
    void selecting_asked();

  private:
    void select(std::optional<CellArea> area);
    void copy();
    void cut();
    void paste();
    void delete_block();
    void select_all();
    void flip(BlockFlip flip);
    // Puts the selected block on the clipboard.
    void put_on_clipboard(CellArea area);
    Cell paste_cell() const;
    bool warned(const std::optional<std::string>& warning);

    WholeScreenGrid& grid_;
    ScreenSession& session_;
    const ToolPanelWidgets& tool_panel_;
    MessageSeam& messages_;
    std::optional<CellArea> selection_;
    Cell anchor_;
    std::optional<Cell> pointed_cell_;
};

} // namespace tilvern
