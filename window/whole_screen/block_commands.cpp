/*
 * Keeps the selected block of cells and runs the clipboard, delete and flip commands on it.
 * Changes of the selection pass through select(), which keeps the grid's marking, the enabled
 * actions and the listeners in step. The commands read and change cells through the session, and
 * take the character and colour for clearing or for pasted text from the tool panel. A warning
 * about those values goes to the message seam and stops the command, while a finished copy, cut,
 * delete or paste is announced through noticed().
 */
#include "window/whole_screen/block_commands.h"

#include "tools/block_bytes.h"
#include "tools/block_text.h"
#include "window/main_window/tool_panel_widgets.h"
#include "window/whole_screen/whole_screen_grid.h"

#include <algorithm>
#include <span>

#include <QAction>
#include <QApplication>
#include <QByteArray>
#include <QClipboard>
#include <QMimeData>

namespace tilvern {
namespace {

// The grid owns the action and also lists it, which gives it both its shortcut and its entry in
// the context menu. With the window context the shortcut works wherever the focus is in the grid's
// window, not just on the grid.
QAction* make_action(WholeScreenGrid& grid, const QString& text, const QKeySequence& key) {
    auto* action = new QAction(text, &grid);
    action->setShortcut(key);
    action->setShortcutContext(Qt::WindowShortcut);
    grid.addAction(action);
    return action;
}

// A drag can leave the grid, so a cell beyond an edge becomes the nearest one on it: column -2
// becomes 0, and column screen_width becomes screen_width - 1.
Cell held_to_screen(Cell cell) {
    return {std::clamp(cell.x, 0, screen_width - 1), std::clamp(cell.y, 0, screen_height - 1)};
}

// The two cells may be opposite corners in any order: (5, 2) and (3, 7) give first (3, 2) and last
// (5, 7). The rest of the code counts on first being the top left.
CellArea spanned(Cell a, Cell b) {
    return {{std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)}};
}

// Both corners belong to the area, so (3, 2) to (5, 7) is "3 x 6 cells".
QString size_of(CellArea area) {
    return QStringLiteral("%1 x %2 cells")
        .arg(area.last.x - area.first.x + 1)
        .arg(area.last.y - area.first.y + 1);
}

QString unknown_characters(int count) {
    return count == 1
               ? QStringLiteral("1 character that code page 437 lacks became ?")
               : QStringLiteral("%1 characters that code page 437 lacks became ?").arg(count);
}

const CellArea whole_screen{{0, 0}, {screen_width - 1, screen_height - 1}};

} // namespace

BlockCommands::BlockCommands(WholeScreenGrid& grid, ScreenSession& session,
                             const ToolPanelWidgets& tool_panel, MessageSeam& messages)
    : QObject(&grid), copy_action(make_action(grid, QStringLiteral("Copy"), QKeySequence::Copy)),
      cut_action(make_action(grid, QStringLiteral("Cut"), QKeySequence::Cut)),
      paste_action(make_action(grid, QStringLiteral("Paste"), QKeySequence::Paste)),
      delete_action(make_action(grid, QStringLiteral("Delete"), QKeySequence(Qt::Key_Delete))),
      select_all_action(make_action(grid, QStringLiteral("Select all"), QKeySequence::SelectAll)),
      flip_left_right_action(
          make_action(grid, QStringLiteral("Flip left-right"), QKeySequence(Qt::Key_H))),
      flip_top_bottom_action(
          make_action(grid, QStringLiteral("Flip top-bottom"), QKeySequence(Qt::Key_V))),
      grid_(grid), session_(session), tool_panel_(tool_panel), messages_(messages) {
    // The context menu is built from the actions added to the grid, so make_action alone decides
    // what it shows.
    grid.setContextMenuPolicy(Qt::ActionsContextMenu);
    connect(copy_action, &QAction::triggered, this, &BlockCommands::copy);
    connect(cut_action, &QAction::triggered, this, &BlockCommands::cut);
    connect(paste_action, &QAction::triggered, this, &BlockCommands::paste);
    connect(delete_action, &QAction::triggered, this, &BlockCommands::delete_block);
    connect(select_all_action, &QAction::triggered, this, &BlockCommands::select_all);
    connect(flip_left_right_action, &QAction::triggered, this,
            [this] { flip(BlockFlip::left_right); });
    connect(flip_top_bottom_action, &QAction::triggered, this,
            [this] { flip(BlockFlip::top_bottom); });
    // New actions start enabled; this turns off those that need a block, and so comes after the
    // actions and grid_ are set.
    select(std::nullopt);
}

void BlockCommands::clear_selection() { select(std::nullopt); }

// The anchor is the fixed corner that select_to measures from, so this has to run before a drag is
// followed.
void BlockCommands::start_selecting(Cell cell) {
    anchor_ = held_to_screen(cell);
    select(CellArea{anchor_, anchor_});
}

void BlockCommands::select_to(Cell cell) { select(spanned(anchor_, held_to_screen(cell))); }

// The commands on a block wait for one to be selected.
void BlockCommands::select(std::optional<CellArea> area) {
    // Compared before selection_ is overwritten; a drag that stays within one cell thus emits
    // nothing.
    const bool changed = area != selection_;
    selection_ = area;
    grid_.set_selection(area);
    for (QAction* action :
         {copy_action, cut_action, delete_action, flip_left_right_action, flip_top_bottom_action}) {
        action->setEnabled(area.has_value());
    }
    // Emitted last, so that a listener finds the selection, the grid and the actions already
    // agreeing.
    if (changed) {
        emit selection_changed();
    }
}

void BlockCommands::put_on_clipboard(CellArea area) {
    // The block goes out in two forms: text for other programs, and bytes under the program's own
    // type, which paste() looks for first.
    const CellBlock block = copy_block(session_.screen(), area);
    const std::vector<std::uint8_t> bytes = bytes_of_block(block);
    auto* data = new QMimeData;
    data->setText(QString::fromStdString(text_of_block(block)));
    data->setData(QString::fromLatin1(block_mime_type),
                  QByteArray(reinterpret_cast<const char*>(bytes.data()),
                             static_cast<qsizetype>(bytes.size())));
    // The clipboard takes ownership of data, so it is not deleted here.
    QApplication::clipboard()->setMimeData(data);
}

void BlockCommands::copy() {
    if (selection_) {
        put_on_clipboard(*selection_);
        emit noticed(QStringLiteral("copied ") + size_of(*selection_));
    }
}

// The clear is checked first, so that a refused one leaves the clipboard as
// it was too.
void BlockCommands::cut() {
    if (!selection_) {
        return;
    }
    const ChrClrReading reading = read_chr_and_clr(tool_panel_.texts());
    if (warned(reading.warning)) {
        return;
    }
    // Copied before the clear, since the block is read from the session's screen and would
    // otherwise already be blanked.
    put_on_clipboard(*selection_);
    // The result can be dropped because the same tool panel values were checked above, and the
    // user would have been warned there.
    static_cast<void>(
        session_.clear_block(ScreenSession::Clear::cut, *selection_, tool_panel_.texts()));
    emit noticed(QStringLiteral("cut ") + size_of(*selection_));
}

void BlockCommands::delete_block() {
    // Without a selection the test stops at its first half, so nothing is cleared and no warning
    // is shown.
    if (selection_ && !warned(session_.clear_block(ScreenSession::Clear::delete_block, *selection_,
                                                   tool_panel_.texts()))) {
        emit noticed(QStringLiteral("cleared ") + size_of(*selection_));
    }
}

// A selection's top left cell comes first, then the cell pointed at, then the session's origin, so
// a paste from the keyboard has a place even with the pointer elsewhere.
Cell BlockCommands::paste_cell() const {
    if (selection_) {
        return selection_->first;
    }
    return pointed_cell_.value_or(session_.origin());
}

// The program's own cells first; else the text, whoever put it there.
void BlockCommands::paste() {
    const QMimeData* data = QApplication::clipboard()->mimeData();
    if (data == nullptr) {
        return;
    }
    // When the clipboard lacks this type the array is empty, and the text is tried if no block
    // comes of it.
    const QByteArray bytes = data->data(QString::fromLatin1(block_mime_type));
    std::optional<CellBlock> block =
        block_of_bytes(std::span(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                                 static_cast<std::size_t>(bytes.size())));
    int unknown_count = 0;
    if (!block && data->hasText()) {
        // Text carries no colours, so it takes the tool panel's; the program's own cells bring
        // theirs and are pasted whatever the panel holds.
        const ChrClrReading reading = read_chr_and_clr(tool_panel_.texts());
        if (warned(reading.warning)) {
            return;
        }
        TextBlock text = block_of_text(data->text().toStdString(), reading.clr);
        block = std::move(text.block);
        unknown_count = text.unknown_count;
    }
    if (!block || block->empty()) {
        emit noticed(QStringLiteral("the clipboard holds nothing to paste"));
        return;
    }
    // paste_cell() reads the old selection, so it must be called before select() replaces it with
    // the pasted area.
    const std::optional<CellArea> pasted = session_.paste_block(*block, paste_cell());
    emit selecting_asked();
    // An empty result clears the selection, and no notice follows.
    select(pasted);
    if (pasted) {
        QString notice = QStringLiteral("pasted ") + size_of(*pasted);
        if (unknown_count > 0) {
            notice += QStringLiteral("; ") + unknown_characters(unknown_count);
        }
        emit noticed(notice);
    }
}

void BlockCommands::select_all() {
    emit selecting_asked();
    // The anchor moves too, so a later select_to stretches from the top left corner and not from
    // where an earlier drag began.
    anchor_ = whole_screen.first;
    select(whole_screen);
}

void BlockCommands::flip(BlockFlip flip) {
    if (selection_) {
        // The selection stays on the same cells, so the flip can be repeated or followed by the
        // other one.
        session_.flip_block(flip, *selection_);
    }
}

// Shows the warning if there is one and returns true when the caller must stop.
bool BlockCommands::warned(const std::optional<std::string>& warning) {
    if (warning) {
        messages_.warn(QString::fromStdString(*warning));
    }
    return warning.has_value();
}

} // namespace tilvern
