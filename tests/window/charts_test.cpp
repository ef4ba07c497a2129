// The charts window: every character and attribute in the PC look, a click
// that picks through the pickers, a double-click that also copies into the
// tool panel, the status lines and what a screen reader finds.

#include "support/form_fixture.h"
#include "window/charts/chart_grid.h"
#include "window/charts/charts_form.h"
#include "window/main_window/picker_widgets.h"
#include "window/main_window/tool_panel_widgets.h"
#include "window/pictures/vga_rgb.h"
#include "window/whole_screen/whole_screen_form.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QSet>
#include <QTest>

using namespace tilvern;

namespace {

// Drives the two charts from outside, by clicks, sent events, grabbed pixels and accessibility
// queries, and checks what comes out at the other end. Each test builds its own fixture, which
// opens the main window, from it the whole-screen window, and from that the charts. A click in a
// chart travels back to the main form's pickers, and a double-click on to its tool panel too, so
// those tests read their results there and not in the chart. Drawing is judged by the set of
// colours found in one cell, compared with palette numbers brought to the same opaque form.
struct ChartsFixture : FormFixture {
    ChartsFixture() {
        // The order matters: each window is opened by a button of the one before it, and view and
        // charts are read only after the click that opens them.
        start();
        form->show();
        QTest::mouseClick(form->whole_screen_button, Qt::LeftButton);
        view = form->whole_screen();
        QTest::mouseClick(view->charts_button, Qt::LeftButton);
        charts = view->charts();
    }
    WholeScreenForm* view = nullptr;
    ChartsForm* charts = nullptr;
};

QPoint middle(const ChartGrid* chart, int value) { return chart->cell_rect(value).center(); }

// The pointer moved onto the cell of value. The event goes to the chart
// itself: the offscreen platform passes the moves of only one widget of a
// window on.
void point_at(ChartGrid* chart, int value) {
    const QPointF point = middle(chart, value);
    // A move carries no button of its own, and the empty set of held buttons makes it a hover and
    // not a drag. The global position is derived from the same point, so both agree.
    QMouseEvent move(QEvent::MouseMove, point, chart->mapToGlobal(point), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(chart, &move);
}

// The pointer left the chart.
void leave(ChartGrid* chart) {
    QEvent leaving(QEvent::Leave);
    QApplication::sendEvent(chart, &leaving);
}

// The colours of a chart cell's pixels, as the chart is drawn.
QSet<QRgb> cell_colours(ChartGrid* chart, int value) {
    // One fixed pixel format, so that the colours read do not depend on what the platform grabs
    // in.
    const QImage image = chart->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRect cell = chart->cell_rect(value);
    QSet<QRgb> colours;
    // QRect's bottom and right are the last pixels inside the cell, hence <= in both loops; with <
    // a row and a column would go unread.
    for (int y = cell.top(); y <= cell.bottom(); ++y) {
        for (int x = cell.left(); x <= cell.right(); ++x) {
            // The top byte is forced to opaque here and in vga(), since the sets compare whole
            // 32-bit values and a differing alpha would make equal colours unequal.
            colours.insert(image.pixel(x, y) | 0xFF000000u);
        }
    }
    return colours;
}

// Being a set, the result ignores order and how many pixels have a colour: vga({0, 7}) matches a
// cell with both colours and no third one.
QSet<QRgb> vga(std::initializer_list<int> numbers) {
    QSet<QRgb> colours;
    for (const int number : numbers) {
        colours.insert(vga_rgb(number) | 0xFF000000u);
    }
    return colours;
}

} // namespace

class ChartsTest : public QObject {
    Q_OBJECT

  private slots:
    void the_button_opens_one_window_of_both_charts() {
        ChartsFixture fixture;
        ChartsForm& charts = *fixture.charts;
        QCOMPARE(fixture.view->charts_button->text(), QStringLiteral("Charts..."));
        QVERIFY(charts.isVisible());
        QVERIFY(charts.isWindow());
        QCOMPARE(charts.windowTitle(), QStringLiteral("Tilvern - charts"));
        QCOMPARE(charts.windowModality(), Qt::NonModal);
        // Sizes are checked in units of the chart's own zoom: 16 columns of 8 pixels make 128, 16
        // rows of 16 make 256.
        const int zoom = charts.character_chart->zoom();
        QCOMPARE(charts.character_chart->size(), QSize(128, 256) * zoom);
        QCOMPARE(charts.attribute_chart->size(), QSize(128, 256) * zoom);
        QVERIFY(!charts.character_chart->geometry().intersects(charts.attribute_chart->geometry()));
        // A second click must bring back the window already open. Looking among the view's
        // children as well catches a second window that charts() would not return.
        QTest::mouseClick(fixture.view->charts_button, Qt::LeftButton);
        QCOMPARE(fixture.view->charts(), &charts);
        QCOMPARE(fixture.view->findChildren<ChartsForm*>().size(), 1);
    }

    // Each code as the game shows it: a full block all light grey, a blank
    // all black, the frame corner both; code 16 x row + column.
    void characters_are_drawn_in_the_pc_look() {
        ChartsFixture fixture;
        ChartGrid* chart = fixture.charts->character_chart;
        const int zoom = chart->zoom();
        // 201 is 12 x 16 + 9, so its cell stands in row 12, column 9.
        QCOMPARE(chart->cell_rect(201), QRect(9 * 8 * zoom, 12 * 16 * zoom, 8 * zoom, 16 * zoom));
        QCOMPARE(cell_colours(chart, 219), vga({7}));
        QCOMPARE(cell_colours(chart, 32), vga({0}));
        QCOMPARE(cell_colours(chart, 201), vga({0, 7}));
    }

    void attributes_are_drawn_in_their_colours_and_blink_darkens_them() {
        ChartsFixture fixture;
        ChartGrid* chart = fixture.charts->attribute_chart;
        // The high four bits are the background and the low four the character: 0x4E gives 4 and
        // 14. With blink off, 0x9F keeps all four background bits and gives 9 and 15.
        QCOMPARE(cell_colours(chart, 0x4E), vga({4, 14}));
        QCOMPARE(cell_colours(chart, 0x9F), vga({9, 15}));
        // PC text mode comes first because the blink box is offered only there. The chart has no
        // boxes of its own here; it follows those of the whole-screen window.
        fixture.view->pc_text_check->setChecked(true);
        fixture.view->blink_check->setChecked(true);
        QVERIFY(chart->blinking());
        // The shown phase: the dark background, the character seen.
        QCOMPARE(cell_colours(chart, 0x9F), vga({1, 15}));
        // 0x9F is 159. Its top bit now means blinking, which leaves background 9 - 8 = 1, blue, in
        // the words as in the pixels.
        QCOMPARE(fixture.charts->attribute_chart->value_words(0x9F),
                 QStringLiteral("attribute 159: bright white on blue, blinking"));
    }

    void a_click_on_a_character_picks_it_and_a_double_click_copies_it() {
        ChartsFixture fixture;
        PickerWidgets& pickers = *fixture.form->pickers;
        ToolPanelWidgets& panel = *fixture.form->tool_panel;
        ChartGrid* chart = fixture.charts->character_chart;
        const QString chr_before = panel.chr_box->text();
        QTest::mouseClick(chart, Qt::LeftButton, {}, middle(chart, 201));
        QCOMPARE(pickers.character_box->text(), QStringLiteral("201"));
        // The preview shows code 201 as a Latin-1 letter, while the chart's status line names the
        // same code by its PC character, the frame corner.
        QCOMPARE(pickers.preview->text(), QStringLiteral("É"));
        QCOMPARE(panel.chr_box->text(), chr_before);

        // A code other than the first one, so that the picker's new text can only come from this
        // double-click.
        QTest::mouseDClick(chart, Qt::LeftButton, {}, middle(chart, 187));
        QCOMPARE(pickers.character_box->text(), QStringLiteral("187"));
        QCOMPARE(pickers.preview->text(), QStringLiteral("»"));
        QCOMPARE(panel.chr_box->text(), QStringLiteral("187"));
        QVERIFY(fixture.messages.shown.isEmpty());
    }

    void a_click_on_an_attribute_picks_it_and_a_double_click_copies_it() {
        ChartsFixture fixture;
        PickerWidgets& pickers = *fixture.form->pickers;
        ToolPanelWidgets& panel = *fixture.form->tool_panel;
        ChartGrid* chart = fixture.charts->attribute_chart;
        const QString clr_before = panel.clr_box->text();
        QTest::mouseClick(chart, Qt::LeftButton, {}, middle(chart, 31));
        // 31 is 1 x 16 + 15, so the background scroll bar goes to 1 and the character's to 15.
        // Below, 0xCE is 206, or 12 x 16 + 14.
        QCOMPARE(pickers.colour_box->text(), QStringLiteral("31"));
        QCOMPARE(pickers.b_scroll->value(), 1);
        QCOMPARE(pickers.f_scroll->value(), 15);
        QCOMPARE(panel.clr_box->text(), clr_before);

        QTest::mouseDClick(chart, Qt::LeftButton, {}, middle(chart, 0xCE));
        QCOMPARE(pickers.colour_box->text(), QStringLiteral("206"));
        QCOMPARE(pickers.b_scroll->value(), 12);
        QCOMPARE(pickers.f_scroll->value(), 14);
        QCOMPARE(panel.clr_box->text(), QStringLiteral("206"));
        QVERIFY(fixture.messages.shown.isEmpty());
    }

    void the_status_lines_name_the_cell_under_the_pointer() {
        ChartsFixture fixture;
        ChartsForm& charts = *fixture.charts;
        point_at(charts.character_chart, 201);
        QCOMPARE(charts.character_status->text(), QStringLiteral("code 201 ╔"));
        point_at(charts.attribute_chart, 31);
        QCOMPARE(charts.attribute_status->text(),
                 QStringLiteral("attribute 31: bright white on blue"));
        // The label's accessible name has to change along with its text, or a screen reader would
        // go on reading an earlier cell.
        QCOMPARE(
            QAccessible::queryAccessibleInterface(charts.attribute_status)->text(QAccessible::Name),
            QStringLiteral("attribute 31: bright white on blue"));
        // Off the chart, its line asks for a pointing again.
        leave(charts.character_chart);
        QCOMPARE(charts.character_status->text(), QStringLiteral("Point at a cell to name it."));
    }

    void a_screen_reader_finds_two_tables_of_named_cells() {
        ChartsFixture fixture;
        ChartsForm& charts = *fixture.charts;
        QAccessibleInterface* characters =
            QAccessible::queryAccessibleInterface(charts.character_chart);
        QCOMPARE(characters->role(), QAccessible::Table);
        QCOMPARE(characters->text(QAccessible::Name), QStringLiteral("Characters"));
        // One child for each value from 0 to 255, with the child's index being the value itself;
        // 256 is the first index without a child.
        QCOMPARE(characters->childCount(), 256);
        QCOMPARE(characters->child(201)->text(QAccessible::Name), QStringLiteral("code 201 ╔"));
        // Code 32 is a blank, so its name stops after the number.
        QCOMPARE(characters->child(32)->text(QAccessible::Name), QStringLiteral("code 32"));
        QCOMPARE(characters->child(201)->role(), QAccessible::Cell);
        // Accessible rectangles are in screen coordinates, so the cell's corner is mapped from the
        // chart before comparing.
        QCOMPARE(characters->child(201)->rect(),
                 QRect(charts.character_chart->mapToGlobal(
                           charts.character_chart->cell_rect(201).topLeft()),
                       charts.character_chart->cell_rect(201).size()));
        QCOMPARE(characters->indexOfChild(characters->child(17)), 17);
        QVERIFY(characters->child(256) == nullptr);

        QAccessibleInterface* attributes =
            QAccessible::queryAccessibleInterface(charts.attribute_chart);
        QCOMPARE(attributes->text(QAccessible::Name), QStringLiteral("Attributes"));
        QCOMPARE(attributes->child(31)->text(QAccessible::Name),
                 QStringLiteral("attribute 31: bright white on blue"));
        // Pressed, a cell picks as a click does.
        attributes->child(78)->actionInterface()->doAction(
            QAccessibleActionInterface::pressAction());
        // 78 is 0x4E, and the pick arrives in the main form's box just as one made by the mouse
        // does.
        QCOMPARE(fixture.form->pickers->colour_box->text(), QStringLiteral("78"));
    }
};

QTEST_MAIN(ChartsTest)
#include "charts_test.moc"
