// The whole-screen window's nine-pixel cells and 4:3 screen's aspect:
// offered in PC text mode only, the grid and the window as large as they
// make them, pointing, clicks and the status line on the taller and wider
// cells, and the export of what is shown.

#include "support/answering_file_dialogs.h"
#include "support/every_code_screen.h"
#include "support/form_fixture.h"
#include "support/pointer_moves.h"
#include "text_mode/png_encoder.h"
#include "text_mode/screen_pixels.h"
#include "window/main_window/viewport.h"
#include "window/whole_screen/whole_screen_form.h"
#include "window/whole_screen/whole_screen_grid.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

using namespace tilvern;

namespace {

// Checks how the whole-screen window changes when its nine-pixel and aspect boxes are ticked. The
// fixture opens that window from the main form by a mouse click and sets its three boxes; a shared
// table lists the four combinations of the two shape boxes with the grid size expected of each. Qt
// Test runs a test once for each row of its _data partner, and each run builds a fixture of its
// own, so no ticks or scroll positions carry over. Sizes and pointer positions are written out as
// numbers, while the picture and its export are compared with what the text_mode drawing functions
// make of the same screen.
struct ShapeFixture : FormFixture {
    ShapeFixture() {
        form = std::make_unique<MainForm>(session, messages, dialogs, setup_file_place());
        form->show();
        QTest::mouseClick(form->whole_screen_button, Qt::LeftButton);
        view = form->whole_screen();
    }
    // setChecked works on a disabled box too and signals only a real change, so this can be called
    // from whatever state the boxes are in, also to go back to the plain shape.
    void choose(bool pc_text, bool nine_dot, bool aspect) const {
        view->pc_text_check->setChecked(pc_text);
        view->nine_dot_check->setChecked(nine_dot);
        view->aspect_check->setChecked(aspect);
    }
    AnsweringFileDialogs dialogs;
    // Borrowed from the form, so it must not be used once the form is gone.
    WholeScreenForm* view = nullptr;
};

// The grid is 80 by 23 cells of 16 lines: 80 x 8 = 640 or 80 x 9 = 720 pixels wide, 23 x 16 = 368
// high. The aspect stretches the height by 6/5 for eight-pixel cells, 441.6 rounded to 442, and by
// 27/20 for nine-pixel ones, 496.8 rounded to 497. The column names must match the QFETCH calls of
// the tests that share this table.
void add_shapes() {
    QTest::addColumn<bool>("nine_dot");
    QTest::addColumn<bool>("aspect");
    QTest::addColumn<QSize>("grid_size");
    QTest::newRow("plain") << false << false << QSize(640, 368);
    QTest::newRow("nine-pixel cells") << true << false << QSize(720, 368);
    QTest::newRow("aspect") << false << true << QSize(640, 442);
    QTest::newRow("nine-pixel cells and aspect") << true << true << QSize(720, 497);
}

} // namespace

class PcTextShapeTest : public QObject {
    Q_OBJECT

  private slots:
    void the_boxes_are_offered_in_pc_text_mode_only() {
        ShapeFixture fixture;
        QCOMPARE(fixture.view->nine_dot_check->text(),
                 QStringLiteral("9-pixel cells (720 x 400 text mode)"));
        QCOMPARE(fixture.view->aspect_check->text(), QStringLiteral("Aspect of a 4:3 screen"));
        // Off, on and off again, so that the boxes must also be disabled when the mode is left,
        // not just start out that way.
        for (const bool pc_text : {false, true, false}) {
            fixture.view->pc_text_check->setChecked(pc_text);
            QCOMPARE(fixture.view->nine_dot_check->isEnabled(), pc_text);
            QCOMPARE(fixture.view->aspect_check->isEnabled(), pc_text);
        }
        // Ticked in PC text mode, they leave the tiles' look as it was.
        fixture.choose(true, true, true);
        // Only the mode is switched off here; neither shape box is unticked first, so the size
        // must come from the mode as well as the ticks.
        fixture.view->pc_text_check->setChecked(false);
        QCOMPARE(fixture.view->grid->size(), QSize(640, 368));
        QCOMPARE(fixture.view->size(), QSize(656, 540));
    }

    void the_grid_and_the_window_grow_to_fit_data() { add_shapes(); }
    void the_grid_and_the_window_grow_to_fit() {
        QFETCH(bool, nine_dot);
        QFETCH(bool, aspect);
        QFETCH(QSize, grid_size);
        ShapeFixture fixture;
        // Both places are taken before the shape is chosen, as the later checks measure the
        // movement from them.
        const QRect charts = fixture.view->charts_button->geometry();
        const QRect pc_text = fixture.view->pc_text_check->geometry();
        fixture.choose(true, nine_dot, aspect);
        QCOMPARE(fixture.view->grid->size(), grid_size);
        // The window must grow by just what the grid gains. With both boxes ticked that is 720 -
        // 640 = 80 across and 497 - 368 = 129 down, which makes the window 736 by 669.
        const QSize grown = grid_size - QSize(640, 368);
        QCOMPARE(fixture.view->size(), QSize(656, 540) + grown);
        QCOMPARE(fixture.view->grid_area->geometry(), QRect(QPoint(8, 8), grid_size));
        // The rows below keep their distance from the grid, the right group
        // from the right edge.
        QCOMPARE(fixture.view->charts_button->geometry(),
                 charts.translated(grown.width(), grown.height()));
        // This box belongs to the left group, so it moves down with the grid but never sideways.
        QCOMPARE(fixture.view->pc_text_check->geometry(), pc_text.translated(0, grown.height()));
        // Going back must undo the growth exactly; a resize that added to the current size without
        // taking the old growth off would show here.
        fixture.choose(true, false, false);
        QCOMPARE(fixture.view->size(), QSize(656, 540));
    }

    // Each cell's far corner, in the shape, is that cell's, and a click there
    // moves the viewport to it.
    void pointing_and_clicks_follow_the_cells_data() { add_shapes(); }
    void pointing_and_clicks_follow_the_cells() {
        QFETCH(bool, nine_dot);
        QFETCH(bool, aspect);
        ShapeFixture fixture;
        fixture.choose(true, nine_dot, aspect);
        WholeScreenGrid* grid = fixture.view->grid;
        for (const Cell cell : {Cell{0, 0}, Cell{44, 7}, Cell{79, 22}, Cell{30, 15}}) {
            const QRect rect = grid->cell_rect(cell);
            QCOMPARE(rect.width(), nine_dot ? 9 : 8);
            QCOMPARE(grid->cell_at(rect.bottomRight()), std::optional<Cell>(cell));
            // QRect's bottomRight is the last pixel inside, so one further each way is the
            // diagonal neighbour's first pixel. Past cell (79, 22) there is no neighbour, and the
            // answer must be empty.
            QCOMPARE(grid->cell_at(rect.bottomRight() + QPoint(1, 1)),
                     cell.x == 79 || cell.y == 22
                         ? std::nullopt
                         : std::optional<Cell>(Cell{cell.x + 1, cell.y + 1}));
        }
        for (const Cell cell : {Cell{44, 7}, Cell{79, 22}, Cell{30, 15}}) {
            QTest::mouseClick(grid, Qt::LeftButton, {}, grid->cell_rect(cell).bottomRight());
            const Cell origin = origin_showing(cell);
            QCOMPARE(fixture.form->viewport->h_scroll->value(), origin.x);
            QCOMPARE(fixture.form->viewport->v_scroll->value(), origin.y);
        }
        // The outline covers the viewport's cells, whole rows of lines.
        const QRect outline = grid->outline_rect({65, 16});
        QCOMPARE(outline.topLeft(), grid->cell_rect({65, 16}).topLeft());
        QCOMPARE(outline.bottomRight(), grid->cell_rect({79, 22}).bottomRight());
        QCOMPARE(outline.bottomRight() + QPoint(1, 1), QPoint(grid->width(), grid->height()));
    }

    // The pixels are worked out here from the shape's rule, not asked of the
    // grid: the last of cell (44, 7) and the first of (45, 8) past it.
    void the_status_line_names_the_cell_under_the_pointer_data() {
        QTest::addColumn<bool>("nine_dot");
        QTest::addColumn<bool>("aspect");
        QTest::addColumn<QPoint>("last_of_44_7");
        QTest::addColumn<QSize>("grid_size");
        // Column 44 ends at 45 x 8 - 1 = 359, or 45 x 9 - 1 = 404 with nine-pixel cells; row 7
        // ends at 8 x 16 - 1 = 127 before any stretching.
        QTest::newRow("plain") << false << false << QPoint(359, 127) << QSize(640, 368);
        QTest::newRow("nine-pixel cells") << true << false << QPoint(404, 127) << QSize(720, 368);
        // Drawn line 153 shows text line 153 x 5/6 = 127.5, 154 line 128.3.
        QTest::newRow("aspect") << false << true << QPoint(359, 153) << QSize(640, 442);
        // Drawn line 172 shows text line 172 x 20/27 = 127.4, 173 line 128.1.
        QTest::newRow("nine-pixel cells and aspect")
            << true << true << QPoint(404, 172) << QSize(720, 497);
    }
    void the_status_line_names_the_cell_under_the_pointer() {
        QFETCH(bool, nine_dot);
        QFETCH(bool, aspect);
        QFETCH(QPoint, last_of_44_7);
        QFETCH(QSize, grid_size);
        ShapeFixture fixture;
        fixture.choose(true, nine_dot, aspect);
        WholeScreenGrid* grid = fixture.view->grid;
        const QLabel* status = fixture.view->status_line;
        const QPoint last_pixel(grid_size.width() - 1, grid_size.height() - 1);
        // The order matters: the pointer leaves the grid past its last pixel, which must bring the
        // hint back, and then returns, which must replace the hint with a cell again.
        const struct {
            QPoint place;
            QString words_start;
        } moves[] = {
            {{0, 0}, QStringLiteral("x 0, y 0: ")},
            {last_of_44_7, QStringLiteral("x 44, y 7: ")},
            {last_of_44_7 + QPoint(1, 1), QStringLiteral("x 45, y 8: ")},
            {last_pixel, QStringLiteral("x 79, y 22: ")},
            {last_pixel + QPoint(1, 1), QStringLiteral("Point at a cell to name it.")},
            {last_of_44_7, QStringLiteral("x 44, y 7: ")},
        };
        for (const auto& move : moves) {
            move_pointer_to(grid, move.place);
            // Only the start is compared, since what follows the place depends on the screen's
            // contents.
            QVERIFY2(status->text().startsWith(move.words_start),
                     qPrintable(QStringLiteral("at (%1, %2): %3")
                                    .arg(move.place.x())
                                    .arg(move.place.y())
                                    .arg(status->text())));
        }
    }

    // The window's picture is the toolkit-free one, and the export the very
    // file text_mode/ writes of the screen in the shape shown.
    void the_export_writes_what_is_shown_data() { add_shapes(); }
    void the_export_writes_what_is_shown() {
        QFETCH(bool, nine_dot);
        QFETCH(bool, aspect);
        QFETCH(QSize, grid_size);
        ShapeFixture fixture;
        fixture.change_screen([](ScreenSnapshot& screen) { screen = every_code_and_attribute(); });
        fixture.choose(true, nine_dot, aspect);
        const PictureShape shape{.nine_dot = nine_dot, .aspect = aspect};
        const RgbPicture pixels =
            draw_screen_pixels(fixture.state().screen_chr, fixture.state().screen_clr, shape);
        // The image borrows the bytes of pixels, which must stay alive while it is used. The line
        // length is given because the rows are packed, three bytes a pixel, whereas QImage would
        // otherwise take them as padded to four bytes.
        const QImage toolkit_free(pixels.bytes.data(), pixels.width, pixels.height,
                                  3 * pixels.width, QImage::Format_RGB888);
        // Both sides are brought to one format, so that only the colours are compared and not how
        // each picture stores them.
        QCOMPARE(fixture.view->grid->picture_at_96_dpi().convertToFormat(QImage::Format_RGB32),
                 toolkit_free.convertToFormat(QImage::Format_RGB32));

        const QString path = fixture.folder() + QStringLiteral("/shown.png");
        // The answer has to be in place before the click, which asks for the file name while it is
        // being handled.
        fixture.dialogs.answer = path;
        QTest::mouseClick(fixture.view->export_button, Qt::LeftButton);
        QCOMPARE(fixture.messages.texts(), QStringList{QStringLiteral("Picture saved!")});
        // Reading the file back proves that it decodes as a PNG and has the size from the table, a
        // check that does not lean on the encoder used below.
        QCOMPARE(QImage(path, "PNG").size(), grid_size);
        const std::optional<PngBytes> png = encode_png(
            draw_screen_colours(fixture.state().screen_chr, fixture.state().screen_clr, shape));
        // A failed check returns from the test, so png is not dereferenced when the encoder gave
        // nothing.
        QVERIFY(png.has_value());
        QCOMPARE(file_bytes(QFile::encodeName(path)),
                 QByteArray(reinterpret_cast<const char*>(png->data()),
                            static_cast<qsizetype>(png->size())));
    }
};

// Makes a main with a QApplication, which the widgets need. The moc file is included after it
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(PcTextShapeTest)
#include "pc_text_shape_test.moc"
