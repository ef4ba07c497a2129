// Paint and blocks in the whole-screen window: the three modes, a paint
// stroke, the selection, and each block command with its step of the
// history, what the session announces and what the clipboard holds.

#include "support/form_fixture.h"
#include "tools/block_bytes.h"
#include "tools/cell_block.h"
#include "window/main_window/tool_panel_widgets.h"
#include "window/whole_screen/block_commands.h"
#include "window/whole_screen/whole_screen_form.h"
#include "window/whole_screen/whole_screen_grid.h"

#include <functional>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>

using namespace tilvern;

namespace {

// The start-up screen's cell: code 111 in attribute 42 (setup's defaults).
constexpr std::uint8_t start_chr = 111;
constexpr std::uint8_t start_clr = 42;

struct BlocksFixture : FormFixture {
    BlocksFixture() {
        start();
        form->show();
        QTest::mouseClick(form->whole_screen_button, Qt::LeftButton);
        view = form->whole_screen();
        view->activateWindow();
        active = QTest::qWaitFor([this] { return QApplication::activeWindow() == view; });
        QApplication::clipboard()->clear();
    }
    WholeScreenGrid* grid() const { return view->grid; }
    ToolPanelWidgets& panel() const { return *form->tool_panel; }
    void set_boxes(const char* chr, const char* clr) {
        panel().chr_box->setText(QString::fromLatin1(chr));
        panel().clr_box->setText(QString::fromLatin1(clr));
    }
    BlockCell cell(int x, int y) const {
        return {state().screen_chr(x, y), state().screen_clr(x, y)};
    }
    // Writes a cell through the session, as a command would.
    void put(int x, int y, BlockCell cell) {
        change_screen([=](ScreenSnapshot& screen) {
            screen.screen_chr(x, y) = cell.chr;
            screen.screen_clr(x, y) = cell.clr;
        });
    }
    // A drag in the mode from a through the far cells to the last, let go.
    void drag(QRadioButton* mode, const std::vector<Cell>& cells) {
        QTest::mouseClick(mode, Qt::LeftButton);
        QTest::mousePress(grid(), Qt::LeftButton, {}, middle_of(cells.front()));
        for (std::size_t i = 1; i < cells.size(); ++i) {
            move_to(middle_of(cells[i]), Qt::LeftButton);
        }
        QTest::mouseRelease(grid(), Qt::LeftButton, {}, middle_of(cells.back()));
    }
    void select(Cell a, Cell b) { drag(view->select_mode_radio, {a, b}); }
    void key(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
        QTest::keyClick(view, key, modifiers);
    }
    QString status() const { return view->status_line->text(); }
    // Moves go to the grid itself: a move of the pointer would go to the
    // main window where it lies over the grid.
    void move_to(QPoint point, Qt::MouseButtons buttons = Qt::NoButton) {
        QMouseEvent event(QEvent::MouseMove, point, grid()->mapToGlobal(point), Qt::NoButton,
                          buttons, Qt::NoModifier);
        QApplication::sendEvent(grid(), &event);
    }
    void point_at(Cell cell) { move_to(middle_of(cell)); }

    QPoint middle_of(Cell cell) const { return grid()->cell_rect(cell).center(); }

    WholeScreenForm* view = nullptr;
    bool active = false;
};

BlockCell start_cell() { return {start_chr, start_clr}; }

std::optional<CellBlock> clipboard_cells() {
    const QByteArray bytes =
        QApplication::clipboard()->mimeData()->data(QString::fromLatin1(block_mime_type));
    return block_of_bytes(std::span(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                                    static_cast<std::size_t>(bytes.size())));
}

} // namespace

class PaintAndBlocksTest : public QObject {
    Q_OBJECT

  private slots:
    // Point at every start; each mode says what a press and a drag do, in
    // its tool tip and on the status line.
    void the_window_starts_in_point_and_each_mode_says_what_it_does() {
        BlocksFixture fixture;
        QVERIFY(fixture.view->point_mode_radio->isChecked());
        QCOMPARE(fixture.grid()->mode(), PointerMode::point);
        QCOMPARE(fixture.status(), QStringLiteral("Point at a cell to name it."));
        for (QRadioButton* radio : {fixture.view->point_mode_radio, fixture.view->paint_mode_radio,
                                    fixture.view->select_mode_radio}) {
            QVERIFY(radio->toolTip().contains(QStringLiteral("press")) ||
                    radio->toolTip().contains(QStringLiteral("click")));
            QVERIFY(radio->toolTip().contains(QStringLiteral("drag")));
        }
        QTest::mouseClick(fixture.view->paint_mode_radio, Qt::LeftButton);
        QCOMPARE(fixture.grid()->mode(), PointerMode::paint);
        QVERIFY(fixture.status().contains(QStringLiteral("a press paints the cell")));
        QTest::mouseClick(fixture.view->select_mode_radio, Qt::LeftButton);
        QCOMPARE(fixture.grid()->mode(), PointerMode::select);
        QVERIFY(fixture.status().contains(QStringLiteral("a drag selects a block")));
        fixture.point_at({3, 4});
        QVERIFY2(fixture.status().startsWith(QStringLiteral("x 3, y 4: ")),
                 qPrintable(fixture.status()));
    }

    // A stroke of far-apart moves paints the line between them too, with
    // chr_box and clr_box, and is one step: one undo takes all of it back.
    void a_paint_stroke_is_one_step_without_gaps() {
        BlocksFixture fixture;
        fixture.set_boxes("219", "30");
        const ScreenSnapshot before = fixture.session.screen();
        const int steps = fixture.session.step_count();
        QSignalSpy changes(&fixture.session, &ScreenSession::screen_changed);
        fixture.drag(fixture.view->paint_mode_radio, {{2, 2}, {12, 2}, {12, 9}});
        for (const Cell cell : {Cell{2, 2}, Cell{7, 2}, Cell{12, 2}, Cell{12, 5}, Cell{12, 9}}) {
            QCOMPARE(fixture.cell(cell.x, cell.y), (BlockCell{219, 30}));
        }
        QCOMPARE(fixture.cell(2, 3), start_cell());
        QCOMPARE(fixture.cell(13, 9), start_cell());
        QCOMPARE(changes.count(), 3); // the press and each move, as they are painted
        QCOMPARE(fixture.session.step_count(), steps + 1);
        QVERIFY(fixture.session.changed());
        QVERIFY(fixture.session.undo());
        QCOMPARE(fixture.session.screen(), before);
    }

    void a_click_paints_one_cell_and_each_stroke_is_its_own_step() {
        BlocksFixture fixture;
        fixture.set_boxes("1", "79");
        const int steps = fixture.session.step_count();
        fixture.drag(fixture.view->paint_mode_radio, {{40, 11}});
        fixture.drag(fixture.view->paint_mode_radio, {{41, 11}});
        QCOMPARE(fixture.cell(40, 11), (BlockCell{1, 79}));
        QCOMPARE(fixture.cell(41, 11), (BlockCell{1, 79}));
        QCOMPARE(fixture.session.step_count(), steps + 2);
        QVERIFY(fixture.session.undo());
        QCOMPARE(fixture.cell(40, 11), (BlockCell{1, 79}));
        QCOMPARE(fixture.cell(41, 11), start_cell());
    }

    // The boxes are read as Do reads them, and a refusal is Do's warning.
    void a_refused_box_paints_nothing_and_says_so_as_do_does_data() {
        QTest::addColumn<QString>("chr");
        QTest::addColumn<QString>("clr");
        QTest::addColumn<QString>("warning");
        QTest::newRow("chr") << "256"
                             << "30"
                             << "Wrong chr value!";
        QTest::newRow("clr") << "65"
                             << "-1"
                             << "Wrong clr value!";
        QTest::newRow("both") << "x"
                              << "y"
                              << "Wrong chr value!";
    }
    void a_refused_box_paints_nothing_and_says_so_as_do_does() {
        QFETCH(QString, chr);
        QFETCH(QString, clr);
        QFETCH(QString, warning);
        BlocksFixture fixture;
        fixture.panel().chr_box->setText(chr);
        fixture.panel().clr_box->setText(clr);
        const ScreenSnapshot before = fixture.session.screen();
        const int steps = fixture.session.step_count();
        fixture.drag(fixture.view->paint_mode_radio, {{5, 5}, {9, 9}});
        QCOMPARE(fixture.messages.texts(), QStringList{warning});
        QCOMPARE(fixture.messages.shown.front().icon, MessageIcon::warning);
        QCOMPARE(fixture.session.screen(), before);
        QCOMPARE(fixture.session.step_count(), steps);
        // The next press, the boxes mended, paints.
        fixture.set_boxes("65", "30");
        fixture.drag(fixture.view->paint_mode_radio, {{5, 5}});
        QCOMPARE(fixture.cell(5, 5), (BlockCell{65, 30}));
    }

    // A drag selects, outlined in its own colour, held to the screen past
    // the grid's edge; Escape clears the selection first and then closes.
    void a_drag_selects_and_escape_clears_before_it_closes() {
        BlocksFixture fixture;
        fixture.select({70, 20}, {60, 15});
        QCOMPARE(fixture.grid()->selection(), (CellArea{{60, 15}, {70, 20}}));
        QCOMPARE(fixture.view->blocks->selection(), fixture.grid()->selection());
        QVERIFY(fixture.view->flip_left_right_button->isEnabled());
        QVERIFY(fixture.status().contains(QStringLiteral("11 x 6 cells selected from (60, 15)")));
        const QImage image = fixture.grid()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QRect ring = fixture.grid()->area_rect({{60, 15}, {70, 20}});
        QCOMPARE(QColor(image.pixel(ring.topLeft())), QColor(Qt::black));
        QCOMPARE(QColor(image.pixel(ring.topLeft() + QPoint(1, 1))), QColor(0x00, 0xE0, 0xFF));

        QTest::mousePress(fixture.grid(), Qt::LeftButton, {}, fixture.middle_of({78, 21}));
        fixture.move_to(QPoint(700, 500), Qt::LeftButton); // past the bottom right corner
        QTest::mouseRelease(fixture.grid(), Qt::LeftButton, {}, QPoint(700, 500));
        QCOMPARE(fixture.grid()->selection(), (CellArea{{78, 21}, {79, 22}}));

        fixture.key(Qt::Key_Escape);
        QVERIFY(!fixture.grid()->selection());
        QVERIFY(!fixture.view->flip_left_right_button->isEnabled());
        QVERIFY(fixture.view->isVisible());
        fixture.key(Qt::Key_Escape);
        QVERIFY(!fixture.view->isVisible());
    }

    void ctrl_a_selects_the_whole_screen_in_select_mode() {
        BlocksFixture fixture;
        QVERIFY(fixture.active);
        fixture.key(Qt::Key_A, Qt::ControlModifier);
        QVERIFY(fixture.view->select_mode_radio->isChecked());
        QCOMPARE(fixture.grid()->selection(), (CellArea{{0, 0}, {79, 22}}));
        // Another mode drops it.
        QTest::mouseClick(fixture.view->point_mode_radio, Qt::LeftButton);
        QVERIFY(!fixture.grid()->selection());
    }

    // Each command through its key: whether it is a step, that the session
    // says the screen changed, and that an undo gives the screen back.
    void each_command_is_one_step_and_announced_data() {
        QTest::addColumn<Qt::Key>("key");
        QTest::addColumn<bool>("ctrl");
        QTest::addColumn<bool>("step");
        QTest::newRow("copy") << Qt::Key_C << true << false;
        QTest::newRow("cut") << Qt::Key_X << true << true;
        QTest::newRow("delete") << Qt::Key_Delete << false << true;
        QTest::newRow("paste") << Qt::Key_V << true << true;
        QTest::newRow("flip left-right") << Qt::Key_H << false << true;
        QTest::newRow("flip top-bottom") << Qt::Key_V << false << true;
    }
    void each_command_is_one_step_and_announced() {
        QFETCH(Qt::Key, key);
        QFETCH(bool, ctrl);
        QFETCH(bool, step);
        BlocksFixture fixture;
        QVERIFY(fixture.active);
        fixture.put(10, 3, {'(', 0x1F});
        fixture.put(12, 5, {'A', 0x2E});
        fixture.put(11, 4, {'<', 0x2E});
        fixture.set_boxes("32", "7");
        fixture.select({10, 3}, {12, 5});
        fixture.key(Qt::Key_C, Qt::ControlModifier); // something to paste
        fixture.select({11, 4}, {13, 6});
        const ScreenSnapshot before = fixture.session.screen();
        const int steps = fixture.session.step_count();
        QSignalSpy changes(&fixture.session, &ScreenSession::screen_changed);

        fixture.key(key, ctrl ? Qt::ControlModifier : Qt::NoModifier);

        QCOMPARE(fixture.session.step_count(), steps + (step ? 1 : 0));
        QCOMPARE(changes.count(), step ? 1 : 0);
        QCOMPARE(fixture.session.screen() != before, step);
        QVERIFY(fixture.messages.shown.isEmpty());
        if (step) {
            const ScreenSnapshot after = fixture.session.screen();
            for (int y = 0; y < screen_height; ++y) {
                for (int x = 0; x < screen_width; ++x) {
                    const bool in_block = x >= 11 && x <= 13 && y >= 4 && y <= 6;
                    if (!in_block) {
                        QCOMPARE(after.screen_chr(x, y), before.screen_chr(x, y));
                        QCOMPARE(after.screen_clr(x, y), before.screen_clr(x, y));
                    }
                }
            }
            QVERIFY(fixture.session.undo());
            QCOMPARE(fixture.session.screen(), before);
        }
    }

    // The clipboard holds the block as code page 437 text, a row a line,
    // and as its cells; the screen is as it was.
    void copy_puts_the_block_on_the_clipboard_as_text_and_as_cells() {
        BlocksFixture fixture;
        QVERIFY(fixture.active);
        fixture.put(0, 0, {201, 0x1E}); // ╔
        fixture.put(1, 0, {205, 0x1E}); // ═
        fixture.put(0, 1, {'E', 0x4F});
        fixture.put(1, 1, {0, 0x4F});
        fixture.select({0, 0}, {1, 1});
        fixture.key(Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("\u2554\u2550\nE "));
        const std::optional<CellBlock> cells = clipboard_cells();
        QVERIFY(cells);
        QCOMPARE(cells->width(), 2);
        QCOMPARE(cells->height(), 2);
        QCOMPARE((*cells)(0, 0), (BlockCell{201, 0x1E}));
        QCOMPARE((*cells)(1, 1), (BlockCell{0, 0x4F}));
        QVERIFY(fixture.status().contains(QStringLiteral("copied 2 x 2 cells")));
    }

    // Cut copies, then clears with chr_box and clr_box as Fill would;
    // Delete only clears; a refused box leaves the screen and the clipboard.
    void cut_and_delete_clear_with_chr_and_clr() {
        BlocksFixture fixture;
        QVERIFY(fixture.active);
        fixture.put(30, 10, {'Z', 0x70});
        fixture.set_boxes("177", "19");
        fixture.select({30, 10}, {31, 11});
        fixture.key(Qt::Key_X, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("Zo\noo"));
        for (const Cell cell : {Cell{30, 10}, Cell{31, 11}}) {
            QCOMPARE(fixture.cell(cell.x, cell.y), (BlockCell{177, 19}));
        }
        QCOMPARE(fixture.cell(32, 10), start_cell());

        fixture.set_boxes("65", "300");
        fixture.select({0, 0}, {3, 3});
        const ScreenSnapshot before = fixture.session.screen();
        fixture.key(Qt::Key_X, Qt::ControlModifier);
        fixture.key(Qt::Key_Delete);
        QCOMPARE(fixture.messages.texts(), (QStringList{"Wrong clr value!", "Wrong clr value!"}));
        QCOMPARE(fixture.session.screen(), before);
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("Zo\noo"));

        fixture.set_boxes("65", "3");
        fixture.key(Qt::Key_Delete);
        QCOMPARE(fixture.cell(3, 3), (BlockCell{65, 3}));
        QCOMPARE(fixture.cell(4, 3), start_cell());
    }

    // A paste of the program's own cells keeps every code and attribute,
    // goes to the selection's top-left, is cut at the screen's edge and
    // becomes the selection.
    void paste_of_cells_keeps_them_and_is_cut_at_the_edge() {
        BlocksFixture fixture;
        QVERIFY(fixture.active);
        fixture.put(0, 0, {1, 0x9C});
        fixture.put(2, 1, {255, 0x01});
        fixture.select({0, 0}, {2, 1});
        fixture.key(Qt::Key_C, Qt::ControlModifier);
        fixture.select({78, 22}, {78, 22});
        fixture.key(Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(fixture.cell(78, 22), (BlockCell{1, 0x9C}));
        QCOMPARE(fixture.cell(79, 22), start_cell());
        QCOMPARE(fixture.grid()->selection(), (CellArea{{78, 22}, {79, 22}}));
        QVERIFY(fixture.status().contains(QStringLiteral("pasted 2 x 1 cells")));
        fixture.select({40, 5}, {41, 5});
        fixture.key(Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(fixture.cell(40, 5), (BlockCell{1, 0x9C}));
        QCOMPARE(fixture.cell(42, 6), (BlockCell{255, 0x01}));
    }

    // Another program's text: codes by code page 437 in clr_box's
    // attribute, a '?' for what it lacks, counted on the status line; with
    // nothing selected it goes to the cell under the pointer.
    void paste_of_text_takes_code_page_437_and_counts_what_it_lacks() {
        BlocksFixture fixture;
        QVERIFY(fixture.active);
        fixture.set_boxes("65", "75");
        QApplication::clipboard()->setText(QStringLiteral("\u2554\u2550\u2557\r\n\u20AC\u2014"));
        QTest::mouseClick(fixture.view->select_mode_radio, Qt::LeftButton);
        fixture.point_at({20, 7});
        fixture.key(Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(fixture.cell(20, 7), (BlockCell{201, 75}));
        QCOMPARE(fixture.cell(21, 7), (BlockCell{205, 75}));
        QCOMPARE(fixture.cell(22, 7), (BlockCell{187, 75}));
        QCOMPARE(fixture.cell(20, 8), (BlockCell{'?', 75}));
        QCOMPARE(fixture.cell(21, 8), (BlockCell{'?', 75}));
        QCOMPARE(fixture.cell(22, 8), (BlockCell{' ', 75}));
        QVERIFY2(fixture.status().contains(
                     QStringLiteral("2 characters that code page 437 lacks became ?")),
                 qPrintable(fixture.status()));
    }

    // Paste and Select all take Select mode where they are given outside it.
    void paste_in_point_mode_goes_under_the_pointer_and_selects() {
        BlocksFixture fixture;
        QVERIFY(fixture.active);
        QApplication::clipboard()->setText(QStringLiteral("hi"));
        fixture.point_at({5, 6});
        fixture.key(Qt::Key_V, Qt::ControlModifier);
        QVERIFY(fixture.view->select_mode_radio->isChecked());
        QCOMPARE(fixture.cell(5, 6).chr, std::uint8_t{'h'});
        QCOMPARE(fixture.grid()->selection(), (CellArea{{5, 6}, {6, 6}}));
    }

    // Each flip, by its button, mirrors the block and turns each character
    // with a mirror partner into it.
    void the_flip_buttons_mirror_the_block_with_its_partners() {
        BlocksFixture fixture;
        fixture.put(0, 0, {218, 0x10}); // ┌
        fixture.put(1, 0, {'A', 0x20});
        fixture.put(0, 1, {'/', 0x30});
        fixture.select({0, 0}, {1, 1});
        QTest::mouseClick(fixture.view->flip_left_right_button, Qt::LeftButton);
        QCOMPARE(fixture.cell(1, 0), (BlockCell{191, 0x10})); // ┐
        QCOMPARE(fixture.cell(0, 0), (BlockCell{'A', 0x20}));
        QCOMPARE(fixture.cell(1, 1), (BlockCell{'\\', 0x30}));
        QTest::mouseClick(fixture.view->flip_top_bottom_button, Qt::LeftButton);
        QCOMPARE(fixture.cell(1, 1), (BlockCell{217, 0x10})); // ┘
        QCOMPARE(fixture.cell(0, 1), (BlockCell{'A', 0x20}));
        QCOMPARE(fixture.cell(1, 0), (BlockCell{'/', 0x30}));
    }

    // Without a selection the block keys do nothing.
    void the_block_keys_wait_for_a_selection() {
        BlocksFixture fixture;
        QVERIFY(fixture.active);
        QTest::mouseClick(fixture.view->select_mode_radio, Qt::LeftButton);
        const int steps = fixture.session.step_count();
        for (const Qt::Key key : {Qt::Key_H, Qt::Key_V, Qt::Key_Delete}) {
            fixture.key(key);
        }
        fixture.key(Qt::Key_X, Qt::ControlModifier);
        QCOMPARE(fixture.session.step_count(), steps);
        QVERIFY(!fixture.view->blocks->copy_action->isEnabled());
        QVERIFY(fixture.view->isVisible());
    }
};

QTEST_MAIN(PaintAndBlocksTest)
#include "paint_and_blocks_test.moc"
