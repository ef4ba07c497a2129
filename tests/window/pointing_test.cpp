// Pointing in the whole-screen window: a drag fills the selected tool's
// coordinate boxes and outlines what the tool would draw, which Do then
// draws; a Shift+click fills x 1 and y 1; a plain click still scrolls; and
// the status line names the cell under the pointer.

#include "support/form_fixture.h"
#include "support/pointer_moves.h"
#include "window/main_window/tool_panel_widgets.h"
#include "window/main_window/viewport.h"
#include "window/whole_screen/whole_screen_form.h"
#include "window/whole_screen/whole_screen_grid.h"

#include <QAccessible>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

using namespace tilvern;

namespace {

// The whole-screen window beside the main window, on a screen with room for
// both (set by the test's registration): a pointer's events go to the
// window on top where they overlap.
struct PointingFixture : FormFixture {
    // view is read after the click, since the click on whole_screen_button is what opens the
    // window it points to. The main window goes to the screen's corner first, so that the two
    // windows have known places.
    PointingFixture() {
        start();
        form->move(0, 0);
        form->show();
        QTest::mouseClick(form->whole_screen_button, Qt::LeftButton);
        view = form->whole_screen();
    }
    ToolPanelWidgets& panel() const { return *form->tool_panel; }
    // The order is x 1, x 2, y 1, y 2, the same as in the boxes columns of the data tables, so the
    // lists can be compared whole.
    QStringList coordinate_texts() const {
        return {panel().x1_box->text(), panel().x2_box->text(), panel().y1_box->text(),
                panel().y2_box->text()};
    }
    // The tool's button, then every coordinate box set to a mark that
    // shows which of them a pointing leaves alone.
    void select(int tool) {
        // The tool is chosen before the boxes are set, so whatever the click does to the boxes is
        // overwritten by the marks.
        QTest::mouseClick(panel().tool_button[static_cast<std::size_t>(tool)], Qt::LeftButton);
        for (QLineEdit* box : {panel().x1_box, panel().x2_box, panel().y1_box, panel().y2_box}) {
            box->setText(QStringLiteral("5"));
        }
    }
    WholeScreenForm* view = nullptr;
};

QPoint middle_of(QPoint cell) { return ScreenGeometry().cell_rect({cell.x(), cell.y()}).center(); }

// Moves the pointer with no button held, so the grid sees a hover and not a drag; the tests of the
// status line use it.
void point_at(WholeScreenGrid* grid, QPoint cell) {
    move_pointer_across(grid, ScreenGeometry().cell_rect({cell.x(), cell.y()}), middle_of(cell));
}

// The name a screen reader gets for the widget, which may differ from the text painted on it.
QString accessible_name(QWidget* widget) {
    return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name);
}

} // namespace

// A slot whose name ends in _data fills the table for the slot of the same name, which then runs
// once for each row. Each run makes its own PointingFixture, so no drawing or scroll position
// passes from one to the next.
class PointingTest : public QObject {
    Q_OBJECT

  private slots:
    void a_drag_fills_exactly_its_tools_boxes_and_do_draws_there_data() {
        QTest::addColumn<int>("tool");
        QTest::addColumn<QPoint>("a");
        QTest::addColumn<QPoint>("b");
        QTest::addColumn<QStringList>("boxes"); // x 1, x 2, y 1, y 2
        QTest::addColumn<QPoint>("drawn");      // a cell Do draws; (-1, -1): no Do
        QTest::addColumn<QPoint>("left_alone"); // a cell it does not
        QTest::newRow("fill") << 0 << QPoint(3, 4) << QPoint(10, 12)
                              << QStringList{"5", "5", "5", "5"} << QPoint(-1, -1)
                              << QPoint(-1, -1);
        // The drag runs right to left, from x 10 to x 3, and the boxes still come out ascending as
        // 3 and 10. The row is the one where the button went down, 4; y 2 keeps its mark, and the
        // release row 12 stays undrawn.
        QTest::newRow("h-line") << 1 << QPoint(10, 4) << QPoint(3, 12)
                                << QStringList{"3", "10", "4", "5"} << QPoint(3, 4)
                                << QPoint(3, 12);
        // The counterpart of the row above: the column comes from the press, 20, and the rows from
        // both ends, 2 and 18. The column of the release, 5, is not drawn.
        QTest::newRow("v-line") << 2 << QPoint(20, 2) << QPoint(5, 18)
                                << QStringList{"20", "5", "2", "18"} << QPoint(20, 18)
                                << QPoint(5, 18);
        // Pressed at the lower right and let go at the upper left, so both pairs have to be put in
        // order. The cell to be drawn, (12, 15), is a corner the pointer never stopped on, and
        // (20, 9) lies inside the ring, which stays empty.
        QTest::newRow("rectangle")
            << 3 << QPoint(30, 15) << QPoint(12, 3) << QStringList{"12", "30", "3", "15"}
            << QPoint(12, 15) << QPoint(20, 9);
        // The same corners as the rectangle, but now the inner cell (20, 9) is drawn. The cell
        // left alone, (31, 9), is one column past x 2, which is 30.
        QTest::newRow("filled rectangle")
            << 4 << QPoint(12, 3) << QPoint(30, 15) << QStringList{"12", "30", "3", "15"}
            << QPoint(20, 9) << QPoint(31, 9);
        // Text needs just a starting cell, so the release at (2, 20) has no effect on the boxes.
        QTest::newRow("text") << 5 << QPoint(60, 7) << QPoint(2, 20)
                              << QStringList{"60", "5", "7", "5"} << QPoint(60, 7) << QPoint(2, 20);
    }
    void a_drag_fills_exactly_its_tools_boxes_and_do_draws_there() {
        QFETCH(int, tool);
        QFETCH(QPoint, a);
        QFETCH(QPoint, b);
        QFETCH(QStringList, boxes);
        QFETCH(QPoint, drawn);
        QFETCH(QPoint, left_alone);
        PointingFixture fixture;
        fixture.select(tool);
        // Taken before the press, to show afterwards that the drag neither scrolled the viewport
        // nor made an undo step.
        const int origin_x = fixture.form->viewport->h_scroll->value();
        const int steps = fixture.session.step_count();
        WholeScreenGrid* grid = fixture.view->grid;

        // Press, move and release are sent apart so that the state in the middle of the drag can
        // be checked.
        QTest::mousePress(grid, Qt::LeftButton, {}, middle_of(a));
        QTest::mouseMove(grid, middle_of(b));
        // While dragging: the tool's cells are outlined, nothing is set yet.
        QCOMPARE(grid->tool_area().has_value(), tool != 0);
        QCOMPARE(fixture.coordinate_texts(), (QStringList{"5", "5", "5", "5"}));
        QTest::mouseRelease(grid, Qt::LeftButton, {}, middle_of(b));

        QCOMPARE(fixture.coordinate_texts(), boxes);
        QVERIFY(!grid->tool_area());
        // Nothing drawn, no step, and the viewport did not follow the drag.
        QCOMPARE(fixture.session.step_count(), steps);
        QCOMPARE(fixture.form->viewport->h_scroll->value(), origin_x);
        QVERIFY(fixture.messages.shown.isEmpty());
        // The fill row ends here: it sets no coordinates, so there is no cell that would show
        // where the drag went.
        if (drawn.x() < 0) {
            return;
        }
        // 35 is the code of '#', which tools 1 to 4 draw. For tool 5 a 'T' is due in the starting
        // cell instead.
        fixture.panel().chr_box->setText(QStringLiteral("35"));
        QTest::mouseClick(fixture.panel().do_button, Qt::LeftButton);
        QVERIFY2(fixture.messages.shown.isEmpty(), qPrintable(fixture.messages.texts().join(",")));
        const std::uint8_t expected = tool == 5 ? 'T' : '#';
        QCOMPARE(fixture.state().screen_chr(drawn.x(), drawn.y()), expected);
        // 111 is the character the cell held before Do, so the drawing stayed within the boxes.
        QCOMPARE(fixture.state().screen_chr(left_alone.x(), left_alone.y()), std::uint8_t{111});
    }

    // The outline is what the tool will draw: a rectangle's ring, yellow
    // within black, and it goes when the drag comes back to where it began.
    void the_outline_shows_the_tools_cells_while_dragging() {
        PointingFixture fixture;
        fixture.select(3);
        WholeScreenGrid* grid = fixture.view->grid;
        QTest::mousePress(grid, Qt::LeftButton, {}, middle_of({40, 2}));
        QTest::mouseMove(grid, middle_of({44, 5}));
        // Both corners belong to the area: columns 40 to 44 and rows 2 to 5.
        QCOMPARE(grid->tool_area(), (CellArea{{40, 2}, {44, 5}}));
        const QImage image = grid->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QRect ring = grid->area_rect({{40, 2}, {44, 5}});
        // With cells 8 pixels wide and 16 high, the left edge is 40 * 8 = 320 and the top 2 * 16 =
        // 32. Five columns make 40 pixels and four rows 64.
        QCOMPARE(ring, QRect(320, 32, 40, 64));
        QCOMPARE(QColor(image.pixel(ring.topLeft())), QColor(Qt::black));
        QCOMPARE(QColor(image.pixel(ring.topLeft() + QPoint(1, 1))), QColor(Qt::yellow));
        QCOMPARE(QColor(image.pixel(ring.bottomRight() - QPoint(1, 1))), QColor(Qt::yellow));
        // QRect's bottomRight() is the last pixel inside the rectangle, here (359, 95). One pixel
        // further in is the yellow line, and one further out is already the next cell's green
        // background.
        QCOMPARE(QColor(image.pixel(ring.bottomRight() + QPoint(1, 1))), QColor(0, 128, 0));
        QCOMPARE(fixture.view->status_line->text(),
                 QStringLiteral("x 44, y 5: chr 111 o, clr 42 (light green on green); "
                                "sets x 1 40, x 2 44, y 1 2 and y 2 5"));

        QTest::mouseMove(grid, middle_of({40, 2}));
        QVERIFY(!grid->tool_area());
        // Let go on the cell it began on, it is a plain click: the viewport
        // goes there and no box changes.
        QTest::mouseRelease(grid, Qt::LeftButton, {}, middle_of({40, 2}));
        QCOMPARE(fixture.coordinate_texts(), (QStringList{"5", "5", "5", "5"}));
        // The origin lands 7 columns left of the clicked one: 40 - 7 = 33. Row 2 is close to the
        // top, so the vertical bar stays at 0.
        QCOMPARE(fixture.form->viewport->h_scroll->value(), 33);
        QCOMPARE(fixture.form->viewport->v_scroll->value(), 0);
    }

    // A drag let go past the grid's edge ends on the edge's cell.
    void a_drag_past_the_edge_ends_on_the_last_cell() {
        PointingFixture fixture;
        fixture.select(4);
        WholeScreenGrid* grid = fixture.view->grid;
        QTest::mousePress(grid, Qt::LeftButton, {}, middle_of({70, 20}));
        // The grid is 80 * 8 = 640 pixels wide and 23 * 16 = 368 high, so (700, 400) is outside it
        // both ways. Counted on, it would be cell (87, 25); the boxes get 79 and 22 instead.
        QTest::mouseMove(grid, QPoint(700, 400));
        QTest::mouseRelease(grid, Qt::LeftButton, {}, QPoint(700, 400));
        QCOMPARE(fixture.coordinate_texts(), (QStringList{"70", "79", "20", "22"}));
    }

    void a_plain_click_scrolls_and_sets_no_box() {
        PointingFixture fixture;
        fixture.select(3);
        QTest::mouseClick(fixture.view->grid, Qt::LeftButton, {}, middle_of({79, 22}));
        // The last cell is too near the corner for the 7 columns kept before it elsewhere, 79 - 7
        // = 72; the bars stop at 65 and 16.
        QCOMPARE(fixture.form->viewport->h_scroll->value(), 65);
        QCOMPARE(fixture.form->viewport->v_scroll->value(), 16);
        QCOMPARE(fixture.coordinate_texts(), (QStringList{"5", "5", "5", "5"}));
    }

    void shift_click_sets_x1_and_y1_data() {
        QTest::addColumn<int>("tool");
        QTest::addColumn<QStringList>("boxes");
        QTest::newRow("fill") << 0 << QStringList{"5", "5", "5", "5"};
        // x 1 and y 1 are set for each of these tools, whatever else the tool uses; x 2 and y 2
        // keep their marks.
        for (int tool = 1; tool <= 5; ++tool) {
            QTest::addRow("tool %d", tool) << tool << QStringList{"17", "5", "9", "5"};
        }
    }
    void shift_click_sets_x1_and_y1() {
        QFETCH(int, tool);
        QFETCH(QStringList, boxes);
        PointingFixture fixture;
        fixture.select(tool);
        QTest::mouseClick(fixture.view->grid, Qt::LeftButton, Qt::ShiftModifier,
                          middle_of({17, 9}));
        QCOMPARE(fixture.coordinate_texts(), boxes);
        // It is no click to follow.
        QCOMPARE(fixture.form->viewport->h_scroll->value(), 0);
        QCOMPARE(fixture.form->viewport->v_scroll->value(), 0);
    }

    void the_status_line_names_the_cell_under_the_pointer_data() {
        QTest::addColumn<bool>("pc_text");
        QTest::addColumn<bool>("blink");
        QTest::addColumn<int>("tool");
        QTest::addColumn<QPoint>("cell");
        QTest::addColumn<QString>("words");
        // An attribute is background * 16 + foreground: 31 is 1 * 16 + 15, bright white on blue.
        // The character's code stays 201 in both corner rows, but the tiles show it as É and the
        // PC character set as ╔.
        QTest::newRow("frame corner, tiles") << false << false << 0 << QPoint(12, 5)
                                             << "x 12, y 5: chr 201 É, clr 31 (bright white on "
                                                "blue); a drag sets no box";
        QTest::newRow("frame corner, PC") << true << false << 3 << QPoint(12, 5)
                                          << "x 12, y 5: chr 201 ╔, clr 31 (bright white on "
                                             "blue); a drag sets x 1, x 2, y 1 and y 2";
        QTest::newRow("blank") << true << false << 1 << QPoint(0, 0)
                               << "x 0, y 0: chr 32, clr 7 (white on black); a drag sets x 1, "
                                  "x 2 and y 1";
        QTest::newRow("bright background") << true << false << 5 << QPoint(79, 22)
                                           << "x 79, y 22: chr 219 █, clr 159 (bright white on "
                                              "light blue); a drag sets x 1 and y 1";
        // 159 is 9 * 16 + 15. With blink on, the top bit means blinking, not a bright background,
        // so 159 - 128 = 31 leaves bright white on blue.
        QTest::newRow("blinking") << true << true << 2 << QPoint(79, 22)
                                  << "x 79, y 22: chr 219 █, clr 159 (bright white on blue, "
                                     "blinking); a drag sets x 1, y 1 and y 2";
    }
    void the_status_line_names_the_cell_under_the_pointer() {
        QFETCH(bool, pc_text);
        QFETCH(bool, blink);
        QFETCH(int, tool);
        QFETCH(QPoint, cell);
        QFETCH(QString, words);
        PointingFixture fixture;
        // The cells are planted before the pointer moves, so the line is composed from them when
        // the hover arrives.
        fixture.change_screen([](ScreenSnapshot& screen) {
            screen.screen_chr(0, 0) = 32;
            screen.screen_clr(0, 0) = 7;
            screen.screen_chr(12, 5) = 201;
            screen.screen_clr(12, 5) = 31;
            screen.screen_chr(79, 22) = 219;
            screen.screen_clr(79, 22) = 159;
        });
        fixture.select(tool);
        fixture.view->pc_text_check->setChecked(pc_text);
        fixture.view->blink_check->setChecked(blink);
        point_at(fixture.view->grid, cell);
        QCOMPARE(fixture.view->status_line->text(), words);
        QCOMPARE(accessible_name(fixture.view->status_line), words);
        QVERIFY(fixture.messages.shown.isEmpty());
    }

    // The line follows the screen under a pointer that stays still.
    void the_status_line_follows_a_drawing_under_the_pointer() {
        PointingFixture fixture;
        // The pointer is placed before the drawing and not moved over the grid again, so the new
        // text has to come from the change of the screen.
        point_at(fixture.view->grid, {3, 3});
        fixture.panel().chr_box->setText(QStringLiteral("65"));
        QTest::mouseClick(fixture.panel().do_button, Qt::LeftButton);
        // Compares the start alone, because the rest of the line depends on the tool. 255 is 15 *
        // 16 + 15, the same colour for both halves.
        QVERIFY(fixture.view->status_line->text().startsWith(
            QStringLiteral("x 3, y 3: chr 65 A, clr 255 (bright white on bright white)")));
    }
};

QTEST_MAIN(PointingTest)
#include "pointing_test.moc"
