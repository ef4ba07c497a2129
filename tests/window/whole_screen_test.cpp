// The whole-screen window: its button, the grid following the redraws in
// both looks, the outline, clicks that move the viewport, the PNG export
// and what a screen reader reads.

#include "support/answering_file_dialogs.h"
#include "support/file_modes_bite.h"
#include "support/form_fixture.h"
#include "text_mode/png_encoder.h"
#include "text_mode/screen_pixels.h"
#include "window/main_window/tool_panel_widgets.h"
#include "window/main_window/viewport.h"
#include "window/pictures/picture_file.h"
#include "window/pictures/screen_picture.h"
#include "window/pictures/vga_rgb.h"
#include "window/whole_screen/whole_screen_form.h"
#include "window/whole_screen/whole_screen_grid.h"

#include <algorithm>
#include <cmath>
#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QAccessible>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

using namespace tilvern;

namespace {

// A main window whose file dialogs the test answers.
struct WholeScreenFixture : FormFixture {
    // Builds the main window with this fixture's dialogs in place of real ones. It has to run
    // before open(), which uses form without checking it.
    MainForm& start() {
        form = std::make_unique<MainForm>(session, messages, dialogs, setup_file_place());
        return *form;
    }
    // Goes through the real button, so each call also tests the click. The click must come first:
    // whole_screen() is null until the button has been used once. Later calls return the same
    // window, so a reference from an earlier call stays good.
    WholeScreenForm& open() {
        QTest::mouseClick(form->whole_screen_button, Qt::LeftButton);
        return *form->whole_screen();
    }
    // A test sets answer to the path the dialog is to return, or resets it to stand for a cancel,
    // before it clicks. Each request is kept in asked with its suggested path and parent.
    AnsweringFileDialogs dialogs;
};

// grab() paints the widget on the spot, so a test can read the pixels straight after a change
// without waiting for a paint event. The result holds what the widget draws over the cells too,
// the outline included. The conversion gives every image the same opaque format, so pixels compare
// as plain values.
QImage grid_pixels(const WholeScreenForm& view) {
    return view.grid->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

QColor colour_at(const QImage& image, QPoint point) { return QColor(image.pixel(point)); }

// The top left pixel stands for a cell's background in most checks, as the glyphs used there leave
// it free. Cell (40, 11) gives pixel (320, 176).
QPoint cell_corner(int x, int y) { return ScreenGeometry().cell_rect({x, y}).topLeft(); }

// The colours found in a cell's pixels.
QSet<QRgb> cell_colours(const QImage& image, int x, int y, int ratio = 1) {
    QSet<QRgb> colours;
    const QRect cell = ScreenGeometry().cell_rect({x, y});
    // The rectangle is in logical pixels and the image in physical ones. QRect::bottom() and
    // right() name the last pixel inside, so the 1 is added before scaling: at ratio 2, cell (1,
    // 0) spans columns 16 to 31, and scaling 15 alone would stop at 29.
    for (int py = cell.top() * ratio; py < (cell.bottom() + 1) * ratio; ++py) {
        for (int px = cell.left() * ratio; px < (cell.right() + 1) * ratio; ++px) {
            // The alpha byte is set to full so that the values equal those of qRgb() and
            // QColor::rgb(), which the tests compare with.
            colours.insert(image.pixel(px, py) | 0xFF000000u);
        }
    }
    return colours;
}

// For as long as it lives, no file this process writes grows past a few
// bytes, as on a full disk: a write past them fails (EFBIG) instead of
// raising the signal that would end the process.
class FullDisk {
  public:
    FullDisk() {
        // The signal is ignored before the limit drops. In the other order a write between the two
        // calls could end the process, as that is what SIGXFSZ does by default.
        previous_handler_ = std::signal(SIGXFSZ, SIG_IGN);
        holds_ = ::getrlimit(RLIMIT_FSIZE, &previous_) == 0;
        rlimit small = previous_;
        // Only the soft limit changes. The hard one stays as it was, since a process without
        // privileges could not raise it again in the destructor.
        small.rlim_cur = 64;
        // True only if both calls worked. The short circuit also keeps a limit from being set out
        // of values that getrlimit() never filled in.
        holds_ = holds_ && ::setrlimit(RLIMIT_FSIZE, &small) == 0;
    }
    // Undoes the constructor in reverse: the limit goes back first, while the signal is still
    // ignored. If the limit was never lowered there is none to restore, but the handler is put
    // back either way.
    ~FullDisk() {
        if (holds_) {
            ::setrlimit(RLIMIT_FSIZE, &previous_);
        }
        std::signal(SIGXFSZ, previous_handler_);
    }
    // A copy would restore the limit and the handler a second time, at the end of its own life.
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

    // Callers must ask before they rely on the limit: where it could not be set, writes go through
    // as usual and a test of failure would prove nothing.
    bool holds() const { return holds_; }

  private:
    rlimit previous_{};
    void (*previous_handler_)(int) = nullptr;
    bool holds_ = false;
};

// How much of a white-on-blue cell its glyph covers, in logical pixels, and
// the centre of the ink within the cell, from the red channel: 0 on the
// blue background, 255 in full ink.
struct CellInk {
    // Partly covered pixels count in part, and the sum is divided by the pixels per logical pixel,
    // so figures from different densities compare directly.
    double amount = 0;
    QPointF centre;
};

// Reads physical pixels, so ratio must be the density the image was drawn at. The cell must be
// drawn white on blue, since only the red channel is read: a pixel with red 51 counts as 0.2 of a
// pixel of ink.
CellInk cell_ink(const QImage& image, int x, int y, int ratio) {
    const int width = screen_cell_width * ratio;
    const int height = screen_cell_height * ratio;
    double amount = 0;
    QPointF moment;
    for (int py = 0; py < height; ++py) {
        for (int px = 0; px < width; ++px) {
            const double ink = qRed(image.pixel(x * width + px, y * height + py)) / 255.0;
            amount += ink;
            // Each pixel counts at its middle, which keeps the centre the same at every density.
            // Ink in logical column 3 has its centre at 3.5; at ratio 2 it fills columns 6 and 7,
            // whose middles 6.5 and 7.5 average 7, and 7 / 2 is 3.5 again.
            moment += ink * QPointF(px + 0.5, py + 0.5);
        }
    }
    // A fully inked cell comes to 128 either way: 8 x 16 pixels at ratio 1, and 16 x 32 = 512
    // divided by 4 at ratio 2.
    const double per_logical_pixel = ratio * ratio;
    // A cell without ink has no centre, and dividing by its amount would be a division by zero, so
    // it reports the origin. Callers have to look at amount first.
    return {amount / per_logical_pixel,
            amount == 0 ? QPointF() : moment / amount / static_cast<double>(ratio)};
}

const QString saved_text = QStringLiteral("Picture saved!");
const QString not_saved_text = QStringLiteral("Couldn't save the picture!");

} // namespace

// Qt Test runs each private slot as a test. A slot whose name ends in _data fills the table for
// the slot named without that ending, which then runs once for each row and reads it with QFETCH.
// Tests that need a window build their own fixture, so none depends on what an earlier one left.
class WholeScreenTest : public QObject {
    Q_OBJECT

  private slots:
    // Each colour by the VGA's rule: bits 4, 2 and 1 turn red, green and blue
    // on at 170, bit 8 adds 85 to every channel, and colour 6 has its green
    // halved to make brown.
    void vga_palette_data() {
        QTest::addColumn<int>("number");
        QTest::addColumn<QColor>("colour");
        for (int number = 0; number < 16; ++number) {
            const int bright = (number & 8) != 0 ? 85 : 0;
            const auto level = [&](int bit) {
                // Colour 9 is 8 + 1: every channel starts at 85 and blue gains 170, giving (85,
                // 85, 255).
                return ((number & bit) != 0 ? 170 : 0) + bright;
            };
            // The exception is for 6 alone, which becomes (170, 85, 0). Colour 14, its bright
            // partner, keeps the rule and comes out as (255, 255, 85).
            const int green = number == 6 ? 85 : level(2);
            QTest::addRow("colour %d", number) << number << QColor(level(4), green, level(1));
        }
    }
    void vga_palette() {
        QFETCH(int, number);
        QFETCH(QColor, colour);
        QCOMPARE(QColor(vga_rgb(number)), colour);
    }

    void the_button_opens_one_window_made_on_first_use() {
        WholeScreenFixture fixture;
        MainForm& form = fixture.start();
        QCOMPARE(form.whole_screen_button->geometry(), QRect(360, 32, 81, 25));
        QCOMPARE(form.whole_screen_button->text(), QStringLiteral("Whole screen"));
        QCOMPARE(form.whole_screen_button->toolTip(), QStringLiteral("Show the whole screen."));
        // Neither the window nor its grid may exist before the first click.
        QCOMPARE(form.whole_screen(), nullptr);
        QVERIFY(form.findChildren<WholeScreenGrid*>().isEmpty());

        WholeScreenForm& view = fixture.open();
        QVERIFY(view.isVisible());
        QVERIFY(view.isWindow());
        QCOMPARE(view.windowTitle(), QStringLiteral("Tilvern - whole screen"));
        QCOMPARE(view.windowModality(), Qt::NonModal);
        // Equal minimum and maximum sizes mean the user cannot resize the window.
        QCOMPARE(view.minimumSize(), view.maximumSize());
        // 80 cells of 8 pixels by 23 cells of 16.
        QCOMPARE(view.grid->geometry().size(), QSize(640, 368));
        QCOMPARE(view.pc_text_check->text(),
                 QStringLiteral("PC text mode (code page 437, VGA colours)"));
        QVERIFY(!view.pc_text_check->isChecked());
        QCOMPARE(view.export_button->text(), QStringLiteral("Export PNG..."));

        fixture.open();
        // findChildren() can count the windows because the view is a child of the main form
        // although it is a window of its own.
        QCOMPARE(form.findChildren<WholeScreenForm*>().size(), 1);
        QCOMPARE(form.whole_screen(), &view);
    }

    void the_button_brings_back_a_minimised_window() {
        WholeScreenFixture fixture;
        MainForm& form = fixture.start();
        form.show();
        WholeScreenForm& view = fixture.open();
        view.setWindowState(Qt::WindowMinimized);
        QVERIFY(view.isMinimized());
        // Showing a minimised window again does not by itself restore it, so the button has to
        // clear that state as well.
        fixture.open();
        QVERIFY(!view.isMinimized());
        QVERIFY(view.isVisible());
    }

    void the_button_follows_save_undo_and_redo_in_the_focus_order() {
        WholeScreenFixture fixture;
        MainForm& form = fixture.start();
        // nextInFocusChain() steps through every widget, whether or not it takes the focus, so
        // these two checks allow nothing at all between the neighbours.
        QCOMPARE(form.findChild<QPushButton*>("redo_button")->nextInFocusChain(),
                 form.whole_screen_button);
        QCOMPARE(form.whole_screen_button->nextInFocusChain(), form.tool_panel->x1_box);
    }

    // Tab runs through the rows of controls as they are read, row by row,
    // and then to the grid's scroll area, whose keys scroll it. The flips
    // take it once a block is selected.
    void tab_runs_through_the_controls_in_their_rows() {
        WholeScreenFixture fixture;
        fixture.start();
        WholeScreenForm& view = fixture.open();
        view.pc_text_check->setChecked(true); // the PC text mode's boxes take the focus only then
        QStringList visited;
        QWidget* widget = view.pc_text_check;
        // The focus chain is a ring, so the walk ends when it comes back to the check box it began
        // with.
        do {
            // The chain also holds labels, disabled controls and the window itself, none of which
            // Tab stops at. TabFocus is one bit of the policy, so the mask also matches
            // StrongFocus and WheelFocus.
            if ((widget->focusPolicy() & Qt::TabFocus) && widget->isEnabled() &&
                widget->window() == &view && widget != &view) {
                visited.append(widget->objectName());
            }
            widget = widget->nextInFocusChain();
        } while (widget != view.pc_text_check);
        QCOMPARE(visited,
                 (QStringList{"pc_text_check", "export_art_button", "import_art_button",
                              "export_button", "blink_check", "big_text_button", "charts_button",
                              "nine_dot_check", "aspect_check", "point_mode_radio",
                              "paint_mode_radio", "select_mode_radio", "whole_screen_grid_area"}));
    }

    void the_window_closes_with_the_main_window() {
        WholeScreenFixture fixture;
        MainForm& form = fixture.start();
        form.show();
        WholeScreenForm& view = fixture.open();
        // close() returns whether the close was accepted. The view is a window of its own, so it
        // would stay on the screen unless the main window took it along.
        QVERIFY(form.close());
        QVERIFY(!view.isVisible());
    }

    // Escape closes the view as it closes a dialog, whichever of its
    // controls has the focus; the main window stays as it was.
    void escape_closes_the_window_data() {
        QTest::addColumn<QString>("focus");
        QTest::newRow("check box") << QStringLiteral("pc_text_check");
        QTest::newRow("export button") << QStringLiteral("export_button");
    }
    void escape_closes_the_window() {
        QFETCH(QString, focus);
        WholeScreenFixture fixture;
        MainForm& form = fixture.start();
        form.show();
        WholeScreenForm& view = fixture.open();
        // The key is sent to the control and not to the window, so a control that kept Escape for
        // itself would fail its row.
        QTest::keyClick(view.findChild<QWidget*>(focus), Qt::Key_Escape);
        QVERIFY(!view.isVisible());
        QVERIFY(form.isVisible());
        QVERIFY(fixture.messages.texts().isEmpty());

        // Escape must hide the window without destroying it: view still refers to it here, and the
        // button brings the same one back.
        fixture.open();
        QVERIFY(view.isVisible());
    }

    void the_window_stays_open_when_the_close_is_cancelled_and_goes_on_the_next() {
        WholeScreenFixture fixture;
        MainForm& form = fixture.start();
        form.show();
        WholeScreenForm& view = fixture.open();
        fixture.make_unsaved();
        // The answer has to be queued before close(), which asks its question and gets the reply
        // within the call.
        fixture.messages.answer_next(MessageAnswer::no);
        QVERIFY(!form.close());
        QVERIFY(view.isVisible());

        // The next close, answered Yes, takes the window with it.
        fixture.messages.answer_next(MessageAnswer::yes);
        QVERIFY(form.close());
        QVERIFY(!view.isVisible());
    }

    // An attribute holds the background in its high four bits and the ink in its low four. The two
    // looks draw the same number in different colours: background 6 is (128, 128, 0) with the
    // tiles and (170, 85, 0) in PC text mode.
    void cells_show_their_colours_in_both_looks_data() {
        QTest::addColumn<bool>("pc_text");
        QTest::addColumn<QColor>("brown_background");
        QTest::addColumn<QColor>("block_colour");
        QTest::addColumn<QColor>("blue_background");
        QTest::newRow("the tiles' look")
            << false << QColor(128, 128, 0) << QColor(0, 255, 255) << QColor(0, 0, 128);
        QTest::newRow("PC text mode")
            << true << QColor(170, 85, 0) << QColor(85, 255, 255) << QColor(0, 0, 170);
    }
    void cells_show_their_colours_in_both_looks() {
        QFETCH(bool, pc_text);
        QFETCH(QColor, brown_background);
        QFETCH(QColor, block_colour);
        QFETCH(QColor, blue_background);
        WholeScreenFixture fixture;
        fixture.start();
        // A space has no ink, so the cell must come out as its background alone.
        fixture.change_screen([&](ScreenSnapshot& screen) { screen.screen_chr(10, 5) = 32; });
        fixture.change_screen([&](ScreenSnapshot& screen) {
            screen.screen_clr(10, 5) = 0x6E;
        }); // light yellow on yellow / brown
        fixture.change_screen([&](ScreenSnapshot& screen) {
            screen.screen_chr(79, 22) = 219;
        }); // a full block in code page 437
        // Background 1 and ink 11. By the VGA's rule 11 is 8 + 2 + 1, hence (85, 255, 255).
        fixture.change_screen([&](ScreenSnapshot& screen) { screen.screen_clr(79, 22) = 0x1B; });
        fixture.change_screen([&](ScreenSnapshot& screen) { screen.screen_chr(0, 22) = 0; });
        fixture.change_screen([&](ScreenSnapshot& screen) { screen.screen_clr(0, 22) = 0x1F; });
        fixture.change_screen([&](ScreenSnapshot& screen) { screen.screen_chr(1, 22) = 255; });
        fixture.change_screen([&](ScreenSnapshot& screen) { screen.screen_clr(1, 22) = 0x1F; });
        WholeScreenForm& view = fixture.open();
        QVERIFY(!view.pc_text_check->isChecked());
        view.pc_text_check->setChecked(pc_text);

        const QImage image = grid_pixels(view);
        QCOMPARE(image.size(), QSize(640, 368));
        // Cell (10, 5) lies within the viewport but clear of the outline, which runs along the
        // edge of a 120 x 112 rectangle. The cell's pixels are x 80 to 87 and y 80 to 95, so a
        // single colour can be expected.
        QCOMPARE(cell_colours(image, 10, 5), QSet<QRgb>{brown_background.rgb()});
        QCOMPARE(colour_at(image, cell_corner(0, 22)), blue_background);
        if (pc_text) {
            // Codes 0 and 255 are blank.
            QCOMPARE(cell_colours(image, 0, 22), QSet<QRgb>{blue_background.rgb()});
            QCOMPARE(cell_colours(image, 1, 22), QSet<QRgb>{blue_background.rgb()});
        }
        // In code page 437 code 219 fills the cell and no background shows. With the tiles it is a
        // letter with smoothed edges, so that branch asks only for the background and at least one
        // further colour.
        const QSet<QRgb> block = cell_colours(image, 79, 22);
        if (pc_text) {
            QCOMPARE(block, QSet<QRgb>{block_colour.rgb()});
        } else {
            QVERIFY(block.contains(blue_background.rgb()));
            QVERIFY(block.size() > 1); // an "Û" in the tiles' code page
        }
    }

    void pc_text_glyphs_are_drawn_unsmoothed() {
        WholeScreenFixture fixture;
        MainForm& form = fixture.start();
        for (int x = 0; x < 80; ++x) {
            fixture.change_screen([&](ScreenSnapshot& screen) {
                // One code to a column: x = 0 holds 176, x = 43 holds 219 and x = 79 holds 255.
                screen.screen_chr(x, 0) = static_cast<std::uint8_t>(176 + x % 80);
            });
        }
        // At 16 the viewport covers rows 16 to 22, so row 0 shows nothing but its glyphs.
        form.viewport->v_scroll->setValue(16); // the outline out of the way
        WholeScreenForm& view = fixture.open();
        view.pc_text_check->setChecked(true);
        // The cells keep the start-up attribute 42, which is 0x2A: background 2 and ink 10, the
        // two greens named below.
        const QImage image = grid_pixels(view);
        // No smoothing: every pixel of a glyph is its ink or its paper.
        const QSet<QRgb> two = {qRgb(0, 170, 0), qRgb(85, 255, 85)};
        for (int x = 0; x < 80; ++x) {
            // subtract() leaves the colours that are neither ink nor paper. Asking for an empty
            // rest, and not for equality, lets a blank or a full block pass with one colour.
            QVERIFY2(cell_colours(image, x, 0).subtract(two).isEmpty(),
                     qPrintable(QString::number(x)));
        }
        // Code 176, light shade, and code 219, a full block.
        QCOMPARE(cell_colours(image, 0, 0), two);
        QCOMPARE(cell_colours(image, 219 - 176, 0), QSet<QRgb>{qRgb(85, 255, 85)});
    }

    void the_outline_marks_the_viewport_and_follows_the_bars() {
        WholeScreenFixture fixture;
        MainForm& form = fixture.start();
        WholeScreenForm& view = fixture.open();
        const QColor cell_background(0, 128, 0); // attribute 42 of the start-up
        QImage image = grid_pixels(view);
        // The outline is a black line with a white one inside it. The viewport is 15 x 7 cells, so
        // its rectangle is 120 x 112 and its last pixel is (119, 111); (120, 112) is the first one
        // beyond it.
        QCOMPARE(colour_at(image, {0, 0}), QColor(Qt::black));
        QCOMPARE(colour_at(image, {1, 1}), QColor(Qt::white));
        QCOMPARE(colour_at(image, {119, 111}), QColor(Qt::black));
        QCOMPARE(colour_at(image, {118, 110}), QColor(Qt::white));
        QCOMPARE(colour_at(image, {120, 112}), cell_background);

        // The furthest the viewport goes: 80 - 15 = 65 across and 23 - 7 = 16 down. In pixels that
        // is (520, 256), and the outline then ends on the grid's last pixel, (639, 367).
        form.viewport->h_scroll->setValue(65);
        form.viewport->v_scroll->setValue(16);
        image = grid_pixels(view);
        const QRect outline = view.grid->outline_rect({65, 16});
        QCOMPARE(outline, QRect(520, 256, 120, 112));
        QCOMPARE(colour_at(image, outline.topLeft()), QColor(Qt::black));
        QCOMPARE(colour_at(image, outline.topLeft() + QPoint(1, 1)), QColor(Qt::white));
        QCOMPARE(colour_at(image, outline.bottomRight()), QColor(Qt::black));
        QCOMPARE(colour_at(image, outline.bottomRight() - QPoint(1, 1)), QColor(Qt::white));
        QCOMPARE(colour_at(image, outline.topLeft() - QPoint(1, 1)), cell_background);
        // Where the outline was, the cells show again.
        QCOMPARE(colour_at(image, {0, 0}), cell_background);
        QCOMPARE(colour_at(image, {1, 1}), cell_background);
    }

    // The clicked cell becomes the middle of the 15 x 7 viewport, 7 cells from its left and 3 from
    // its top, and the result is held to 0 to 65 and 0 to 16. Cell (40, 11) gives (33, 8); cell
    // (79, 22) would give (72, 19) and is held to (65, 16).
    void a_click_on_a_cell_moves_the_viewport_there_data() {
        QTest::addColumn<QPoint>("cell");
        QTest::addColumn<QPoint>("origin");
        QTest::newRow("top left corner") << QPoint(0, 0) << QPoint(0, 0);
        QTest::newRow("top right corner") << QPoint(79, 0) << QPoint(65, 0);
        QTest::newRow("bottom left corner") << QPoint(0, 22) << QPoint(0, 16);
        QTest::newRow("bottom right corner") << QPoint(79, 22) << QPoint(65, 16);
        QTest::newRow("middle") << QPoint(40, 11) << QPoint(33, 8);
    }
    void a_click_on_a_cell_moves_the_viewport_there() {
        QFETCH(QPoint, cell);
        QFETCH(QPoint, origin);
        WholeScreenFixture fixture;
        MainForm& form = fixture.start();
        // The start differs from every expected origin in both directions, so no row can pass
        // without both bars moving.
        form.viewport->h_scroll->setValue(20);
        form.viewport->v_scroll->setValue(5);
        WholeScreenForm& view = fixture.open();
        // A pixel at the cell's far corner, to show the cell is 8 x 16.
        const QRect rect = view.grid->cell_rect({cell.x(), cell.y()});
        QTest::mouseClick(view.grid, Qt::LeftButton, {}, rect.bottomRight());
        QCOMPARE(form.viewport->h_scroll->value(), origin.x());
        QCOMPARE(form.viewport->v_scroll->value(), origin.y());
        // The viewport and its caption show the origin.
        QCOMPARE(fixture.state().screen_x, origin.x());
        QCOMPARE(fixture.state().screen_y, origin.y());
        QCOMPARE(form.viewport->coords_label->text(),
                 QStringLiteral("screen x = %1, screen y = %2").arg(origin.x()).arg(origin.y()));
        const QImage image = grid_pixels(view);
        QCOMPARE(colour_at(image, view.grid->outline_rect({origin.x(), origin.y()}).topLeft()),
                 QColor(Qt::black));
        QVERIFY(fixture.messages.shown.isEmpty());
    }

    // Both bars move as one: the session tells of the new origin once, by
    // when the bars, the caption and the outline all show it.
    void a_click_moves_the_origin_in_one_step() {
        WholeScreenFixture fixture;
        MainForm& form = fixture.start();
        WholeScreenForm& view = fixture.open();
        form.viewport->h_scroll->setValue(20);
        form.viewport->v_scroll->setValue(5);
        // What was on show at the moment of the signal. Read after the click, the values would
        // agree even if the bars had moved one after the other.
        struct Seen {
            Cell origin;
            Cell bars;
            QString caption;
        };
        QList<Seen> seen;
        // Connected after the two setValue() calls above, so that their moves are not recorded.
        QObject::connect(
            &fixture.session, &ScreenSession::origin_changed, &view, [&seen, &form](Cell origin) {
                seen.append({origin,
                             {form.viewport->h_scroll->value(), form.viewport->v_scroll->value()},
                             form.viewport->coords_label->text()});
            });
        const QSignalSpy screen_changes(&fixture.session, &ScreenSession::screen_changed);
        QTest::mouseClick(view.grid, Qt::LeftButton, {}, view.grid->cell_rect({40, 11}).center());
        // Bars that told of their moves separately would leave two entries here, the first with
        // only one of the coordinates changed.
        QCOMPARE(seen.size(), 1);
        QCOMPARE(seen[0].origin, (Cell{33, 8}));
        QCOMPARE(seen[0].bars, (Cell{33, 8}));
        QCOMPARE(seen[0].caption, QStringLiteral("screen x = 33, screen y = 8"));
        QCOMPARE(fixture.session.origin(), (Cell{33, 8}));
        // Moving the viewport changes no cell, so nobody may be told that the screen changed.
        QCOMPARE(screen_changes.count(), 0);
        QCOMPARE(colour_at(grid_pixels(view), view.grid->outline_rect({33, 8}).topLeft()),
                 QColor(Qt::black));
    }

    void the_grid_follows_do_undo_redo_and_load() {
        WholeScreenFixture fixture;
        MainForm& form = fixture.start();
        form.show();
        WholeScreenForm& view = fixture.open();
        // Do with the fill tool, chosen at start-up.
        form.tool_panel->chr_box->setText(QStringLiteral("32"));
        // The attribute is typed in decimal: 79 is 0x4F, background 4, which the tiles show as
        // (128, 0, 0). With blanks for characters the whole cell takes that colour.
        form.tool_panel->clr_box->setText(QStringLiteral("79"));
        QTest::mouseClick(form.tool_panel->do_button, Qt::LeftButton);
        QCOMPARE(colour_at(grid_pixels(view), cell_corner(40, 11)), QColor(128, 0, 0));
        const QColor start_up_background(0, 128, 0);
        QTest::mouseClick(form.findChild<QPushButton*>("undo_button"), Qt::LeftButton);
        QCOMPARE(colour_at(grid_pixels(view), cell_corner(40, 11)), start_up_background);
        QTest::mouseClick(form.findChild<QPushButton*>("redo_button"), Qt::LeftButton);
        QCOMPARE(colour_at(grid_pixels(view), cell_corner(40, 11)), QColor(128, 0, 0));

        // Load: a screen of attribute 16 * (y % 8) + 1 in row y.
        QByteArray bytes;
        for (int y = 0; y < 23; ++y) {
            for (int x = 0; x < 80; ++x) {
                // The file holds a character and its attribute for each cell, row by row, 3680
                // bytes in all. The remainder by 8 keeps the background within 0 to 7: row 5 gets
                // 0x51, background 5, and row 22 gets 0x61, background 6.
                bytes.append(' ').append(static_cast<char>(16 * (y % 8) + 1));
            }
        }
        const QString path = fixture.folder() + QStringLiteral("/end.bin");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
        // Closing writes out what QFile still buffers, which has to reach the disk before the form
        // reads the file.
        file.close();
        form.file_box->setText(path);
        QTest::mouseClick(form.load_button, Qt::LeftButton);
        const QImage image = grid_pixels(view);
        QCOMPARE(colour_at(image, cell_corner(30, 5)), QColor(128, 0, 128));
        QCOMPARE(colour_at(image, cell_corner(30, 22)), QColor(128, 128, 0));
    }

    void a_closed_window_follows_no_redraw_and_catches_up_when_opened() {
        WholeScreenFixture fixture;
        fixture.start();
        WholeScreenForm& view = fixture.open();
        view.close();
        // Background 4, so the cell turns from green to red once the grid hears of it.
        fixture.change_screen([&](ScreenSnapshot& screen) { screen.screen_clr(50, 10) = 0x40; });
        // Closed, it was not told: grab() paints what the grid holds.
        QCOMPARE(colour_at(grid_pixels(view), cell_corner(50, 10)), QColor(0, 128, 0));
        // Opening must hand the grid the present screen, since the change made while it was closed
        // was not passed on.
        fixture.open();
        QCOMPARE(colour_at(grid_pixels(view), cell_corner(50, 10)), QColor(128, 0, 0));
    }

    // The last column differs in kind between the rows: in PC text mode it is the ink that fills
    // the whole block, 14 or (255, 255, 85), and with the tiles it is the background that shows at
    // the corner of the letter.
    void export_writes_the_look_shown_without_the_outline_data() {
        QTest::addColumn<bool>("pc_text");
        QTest::addColumn<QColor>("brown_background");
        QTest::addColumn<QColor>("block_colour");
        QTest::newRow("the tiles' look") << false << QColor(128, 128, 0) << QColor(0, 0, 128);
        QTest::newRow("PC text mode") << true << QColor(170, 85, 0) << QColor(255, 255, 85);
    }
    void export_writes_the_look_shown_without_the_outline() {
        QFETCH(bool, pc_text);
        QFETCH(QColor, brown_background);
        QFETCH(QColor, block_colour);
        WholeScreenFixture fixture;
        MainForm& form = fixture.start();
        // Blanks on one background make the picture flat apart from its last cell, so any trace of
        // the outline would stand out.
        fixture.change_screen([](ScreenSnapshot& screen) {
            screen.screen_chr.bytes().fill(32);
            screen.screen_clr.bytes().fill(0x60);
            screen.screen_chr(79, 22) = 219;
            screen.screen_clr(79, 22) = 0x1E;
        });
        // The suggested path comes from this box: the same folder and name, with png for the
        // extension.
        form.file_box->setText(fixture.folder() + QStringLiteral("/end.scr"));
        WholeScreenForm& view = fixture.open();
        view.pc_text_check->setChecked(pc_text);
        const QString path = fixture.folder() + QStringLiteral("/end.png");
        fixture.dialogs.answer = path;
        QTest::mouseClick(view.export_button, Qt::LeftButton);

        QCOMPARE(fixture.dialogs.asked.size(), 1);
        QCOMPARE(fixture.dialogs.asked[0].suggested_path, path);
        // The dialog must belong to the view it was asked from, not to the main window.
        QCOMPARE(fixture.dialogs.asked[0].parent, &view);
        QCOMPARE(
            fixture.messages.shown,
            (QList<RecordedMessage>{{MessageIcon::information, saved_text, MessageButtons::ok}}));
        QImage picture(path, "PNG");
        QCOMPARE(picture.size(), QSize(640, 368));
        picture = picture.convertToFormat(QImage::Format_RGB32);
        // The outline's corner at (0, 0) is not in the picture.
        for (const QPoint corner : {QPoint(0, 0), QPoint(1, 1), QPoint(632, 0), QPoint(0, 352),
                                    QPoint(119, 111), QPoint(639, 367 - 16)}) {
            // (0, 0), (1, 1) and (119, 111) are where the outline is drawn on the grid. The others
            // are in the corner cells, except (639, 351), which is the pixel right above the block
            // in the last column.
            QCOMPARE(colour_at(picture, corner), brown_background);
        }
        if (pc_text) {
            QCOMPARE(cell_colours(picture, 79, 22), QSet<QRgb>{block_colour.rgb()});
        } else {
            QCOMPARE(colour_at(picture, cell_corner(79, 22)), block_colour);
        }
        // Hidden files are listed too, so a temporary file left by the export would show.
        QCOMPARE(QDir(fixture.folder()).entryList(QDir::Files | QDir::Hidden),
                 (QStringList{QStringLiteral("end.png"), QStringLiteral("tilvstup.txt")}));
    }

    // The converter's file and the editor's are one and the same.
    void pc_text_export_writes_the_toolkit_free_file() {
        WholeScreenFixture fixture;
        fixture.start();
        fixture.change_screen([](ScreenSnapshot& screen) {
            // 1840 cells take both bytes through all their values. The character wraps every 256
            // cells, so offset 300 holds 44. The attribute changes every 7 cells, passes 255 and
            // ends at 262 - 256 = 6.
            for (int offset = 0; offset < 80 * 23; ++offset) {
                screen.screen_chr.bytes()[static_cast<std::size_t>(offset)] =
                    static_cast<std::uint8_t>(offset);
                screen.screen_clr.bytes()[static_cast<std::size_t>(offset)] =
                    static_cast<std::uint8_t>(offset / 7);
            }
        });
        WholeScreenForm& view = fixture.open();
        view.pc_text_check->setChecked(true);
        const QString path = fixture.folder() + QStringLiteral("/end.png");
        fixture.dialogs.answer = path;
        QTest::mouseClick(view.export_button, Qt::LeftButton);
        QCOMPARE(fixture.messages.texts(), QStringList{saved_text});

        // The expected bytes are made from the cells alone, without the window, and compared byte
        // for byte with the file. The pixels are then compared with the grid's own picture, after
        // both are brought to one format.
        const std::optional<PngBytes> png =
            encode_png(draw_screen_colours(fixture.state().screen_chr, fixture.state().screen_clr));
        QVERIFY(png.has_value());
        QCOMPARE(file_bytes(QFile::encodeName(path)),
                 QByteArray(reinterpret_cast<const char*>(png->data()),
                            static_cast<qsizetype>(png->size())));
        QCOMPARE(QImage(path, "PNG").convertToFormat(QImage::Format_RGB32),
                 view.grid->picture_at_96_dpi().convertToFormat(QImage::Format_RGB32));
    }

    void export_replaces_an_older_picture() {
        WholeScreenFixture fixture;
        fixture.start();
        WholeScreenForm& view = fixture.open();
        const QString path = fixture.folder() + QStringLiteral("/old.png");
        QFile old(path);
        // These bytes are no PNG, so an image that loads from this path can only have come from
        // the export.
        QVERIFY(old.open(QIODevice::WriteOnly) && old.write(QByteArray(100000, 'x')) == 100000);
        old.close();
        fixture.dialogs.answer = path;
        QTest::mouseClick(view.export_button, Qt::LeftButton);
        QCOMPARE(fixture.messages.texts(), QStringList{saved_text});
        QCOMPARE(QImage(path, "PNG").size(), QSize(640, 368));
    }

    void export_failures_are_reported_and_leave_nothing_behind_data() {
        QTest::addColumn<QString>("path"); // relative to a fresh folder
        QTest::addColumn<bool>("needs_permission_checks");
        QTest::newRow("a missing folder") << "missing/end.png" << false;
        QTest::newRow("a folder") << "sub" << false;
        // On Linux this device opens like a file, but each write to it fails as if no space were
        // left.
        QTest::newRow("a full disk") << "/dev/full" << false;
        QTest::newRow("a folder without write permission") << "locked/end.png" << true;
        QTest::newRow("a picture without write permission") << "kept.png" << true;
        // Opening a pipe for writing normally waits until someone reads from it, so an export that
        // simply opened it would hang here.
        QTest::newRow("a pipe") << "pipe" << false;
    }
    void export_failures_are_reported_and_leave_nothing_behind() {
        QFETCH(QString, path);
        QFETCH(bool, needs_permission_checks);
        WholeScreenFixture fixture;
        fixture.start();
        // Open to every user, so that only the modes named here stop one.
        constexpr QFile::Permissions read_and_enter = QFile::ReadOwner | QFile::ExeOwner |
                                                      QFile::ReadGroup | QFile::ExeGroup |
                                                      QFile::ReadOther | QFile::ExeOther;
        constexpr QFile::Permissions all =
            read_and_enter | QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther;
        QTemporaryDir folder;
        // QTemporaryDir makes a folder only its owner can enter, which would stop another user
        // before the modes under test came into play.
        QVERIFY(QFile::setPermissions(folder.path(), all));
        QDir dir(folder.path());
        QVERIFY(dir.mkdir(QStringLiteral("sub")));
        QVERIFY(dir.mkdir(QStringLiteral("locked")));
        QVERIFY(QFile::setPermissions(dir.filePath(QStringLiteral("locked")), read_and_enter));
        QVERIFY(::mkfifo(QFile::encodeName(dir.filePath(QStringLiteral("pipe"))).constData(),
                         0666) == 0);
        const QByteArray kept_bytes("an older picture");
        QFile kept(dir.filePath(QStringLiteral("kept.png")));
        QVERIFY(kept.open(QIODevice::WriteOnly) && kept.write(kept_bytes) == kept_bytes.size());
        kept.close();
        QVERIFY(kept.setPermissions(QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
        // Taken once everything is set up, for comparison after the export. QDir::System is needed
        // for the pipe to be listed.
        const QStringList before = dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System);

        WholeScreenForm& view = fixture.open();
        // A path that begins with a slash is used as it stands; the others are placed in the fresh
        // folder.
        fixture.dialogs.answer = path.startsWith('/') ? path : dir.filePath(path);
        {
            // An optional, so that only the rows about permissions make the object. It lasts to
            // the end of this block, past the click, and is gone before the checks below read the
            // files.
            std::optional<FileModesBite> modes_bite;
            if (needs_permission_checks) {
                modes_bite.emplace();
                if (!modes_bite->holds()) {
                    QSKIP("root cannot act as the user nobody here");
                }
                // The same user may write beside them: the modes alone stop it.
                QVERIFY(save_png(view.grid->picture_at_96_dpi(), folder.filePath("allowed.png")));
                QVERIFY(QFile::remove(folder.filePath("allowed.png")));
            }
            QTest::mouseClick(view.export_button, Qt::LeftButton);
        }
        QCOMPARE(
            fixture.messages.shown,
            (QList<RecordedMessage>{{MessageIcon::error, not_saved_text, MessageButtons::ok}}));
        QCOMPARE(dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System), before);
        // The listing above does not look inside folders, so a file left in either of these needs
        // a check of its own.
        QVERIFY(QDir(dir.filePath(QStringLiteral("sub"))).isEmpty());
        QVERIFY(QDir(dir.filePath(QStringLiteral("locked"))).isEmpty());
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), kept_bytes);
        kept.close();
        struct stat status {};
        // An export that replaced its target by renaming, or removed it on failure, would have put
        // a plain file here or nothing. It must still be a character device.
        QVERIFY(::stat("/dev/full", &status) == 0 && S_ISCHR(status.st_mode));
        // Write permission is given back before QTemporaryDir removes the folder.
        QFile::setPermissions(dir.filePath(QStringLiteral("locked")), all);
    }

    // The picture goes to a file beside the chosen one, and the disk fills up
    // while it is written: the older picture stays, and no part of the new
    // one is left.
    void export_to_a_full_disk_leaves_the_folder_as_it_was_data() {
        QTest::addColumn<bool>("older_picture");
        QTest::newRow("a new picture") << false;
        QTest::newRow("over an older picture") << true;
    }
    void export_to_a_full_disk_leaves_the_folder_as_it_was() {
        QFETCH(bool, older_picture);
        WholeScreenFixture fixture;
        fixture.start();
        WholeScreenForm& view = fixture.open();
        // A folder of its own, because the listing is compared with an exact set of names and the
        // fixture's folder also holds the setup file.
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("end.png"));
        const QByteArray older_bytes("an older picture");
        if (older_picture) {
            // The file closes at the end of this block, so the older bytes are on the disk before
            // the limit comes into force.
            QFile older(path);
            QVERIFY(older.open(QIODevice::WriteOnly) &&
                    older.write(older_bytes) == older_bytes.size());
        }
        fixture.dialogs.answer = path;
        bool full = false;
        {
            // The limit holds for the whole process, the test log included when that goes to a
            // file. So this block does no more than the click, and the checks and the skip wait
            // until the limit is lifted.
            const FullDisk full_disk;
            full = full_disk.holds();
            if (full) {
                QTest::mouseClick(view.export_button, Qt::LeftButton);
            }
        }
        if (!full) {
            QSKIP("the size of the files this process writes cannot be limited here");
        }
        QCOMPARE(
            fixture.messages.shown,
            (QList<RecordedMessage>{{MessageIcon::error, not_saved_text, MessageButtons::ok}}));
        // The dot entries are left out so that the list can be compared with exact names. An empty
        // folder is then an empty list.
        QCOMPARE(
            QDir(folder.path())
                .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
            older_picture ? QStringList{QStringLiteral("end.png")} : QStringList{});
        if (older_picture) {
            QCOMPARE(file_bytes(QFile::encodeName(path)), older_bytes);
        }
    }

    void a_cancelled_export_does_nothing() {
        WholeScreenFixture fixture;
        fixture.start();
        WholeScreenForm& view = fixture.open();
        const QStringList before =
            QDir(fixture.folder()).entryList(QDir::AllEntries | QDir::Hidden);
        // No answer stands for a user who cancels the dialog.
        fixture.dialogs.answer.reset();
        QTest::mouseClick(view.export_button, Qt::LeftButton);
        // Shows that the dialog did appear, so the silence checked next comes from the cancel and
        // not from a button that did nothing.
        QCOMPARE(fixture.dialogs.asked.size(), 1);
        QVERIFY(fixture.messages.shown.isEmpty());
        QCOMPARE(QDir(fixture.folder()).entryList(QDir::AllEntries | QDir::Hidden), before);
    }

    // Only the last extension is replaced, so end.v2.bin becomes end.v2.png, and the folder part
    // is kept. Where there is no file name, as with an empty path or one that ends in a slash, the
    // name is screen.png.
    void the_suggested_name_is_the_screen_files_with_png_data() {
        QTest::addColumn<QString>("screen_path");
        QTest::addColumn<QString>("picture_path");
        QTest::newRow("a name") << "screen.bin"
                                << "screen.png";
        QTest::newRow("a path") << "/home/ann/ends/good.scr"
                                << "/home/ann/ends/good.png";
        QTest::newRow("two dots") << "end.v2.bin"
                                  << "end.v2.png";
        QTest::newRow("no extension") << "/tmp/end"
                                      << "/tmp/end.png";
        QTest::newRow("empty") << ""
                               << "screen.png";
        QTest::newRow("a folder") << "/tmp/ends/"
                                  << "/tmp/ends/screen.png";
    }
    void the_suggested_name_is_the_screen_files_with_png() {
        QFETCH(QString, screen_path);
        QFETCH(QString, picture_path);
        QCOMPARE(picture_path_for(screen_path), picture_path);
    }

    // The same four codes, 233, 177, 65 and 1, are read as the look draws them. Code 233 is an
    // accented e with the tiles and a theta in PC text mode; code 1 is read as a space with the
    // tiles and as a smiling face in PC text mode.
    void a_screen_reader_reads_the_grid_by_rows_data() {
        QTest::addColumn<bool>("pc_text");
        QTest::addColumn<QString>("start");
        QTest::newRow("the tiles' look") << false << QStringLiteral("\u00E9\u00B1A ");
        QTest::newRow("PC text mode") << true << QStringLiteral("\u0398\u2592A\u263A");
    }
    void a_screen_reader_reads_the_grid_by_rows() {
        QFETCH(bool, pc_text);
        QFETCH(QString, start);
        WholeScreenFixture fixture;
        MainForm& form = fixture.start();
        form.show();
        fixture.change_screen([&](ScreenSnapshot& screen) { screen.screen_chr(0, 3) = 233; });
        fixture.change_screen([&](ScreenSnapshot& screen) { screen.screen_chr(1, 3) = 177; });
        fixture.change_screen([&](ScreenSnapshot& screen) { screen.screen_chr(2, 3) = 65; });
        fixture.change_screen([&](ScreenSnapshot& screen) { screen.screen_chr(3, 3) = 1; });
        WholeScreenForm& view = fixture.open();
        // The rectangles below are in global coordinates, so the window has to be on the screen
        // before they are compared.
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        view.pc_text_check->setChecked(pc_text);

        QAccessibleInterface* grid = QAccessible::queryAccessibleInterface(view.grid);
        QCOMPARE(grid->text(QAccessible::Name), QStringLiteral("Whole screen"));
        QCOMPARE(grid->rect(), QRect(view.grid->mapToGlobal(QPoint(0, 0)), QSize(640, 368)));
        // Each row of the screen is one child, whose name is the row's 80 characters.
        QCOMPARE(grid->childCount(), 23);
        const QString row = grid->child(3)->text(QAccessible::Name);
        QCOMPARE(row.size(), 80);
        QCOMPARE(row.left(4), start);
        // The rest of the row still has the start-up screen's letter, as does row 0.
        QCOMPARE(row.mid(4), QString(76, QLatin1Char('o')));
        QCOMPARE(grid->child(0)->text(QAccessible::Name), QString(80, QLatin1Char('o')));
        // Row 22 begins at 22 x 16 = 352.
        QCOMPARE(grid->child(22)->rect(),
                 QRect(view.grid->mapToGlobal(QPoint(0, 352)), QSize(640, 16)));
        // A point 40 pixels down lies in row 40 / 16 = 2, whichever column it falls in.
        QCOMPARE(grid->childAt(view.grid->mapToGlobal(QPoint(5, 40)).x(),
                               view.grid->mapToGlobal(QPoint(5, 40)).y()),
                 grid->child(2));

        // The casts give the list one element type, which it could not work out from a check box
        // and a button.
        for (QWidget* control : {static_cast<QWidget*>(view.pc_text_check),
                                 static_cast<QWidget*>(view.export_button)}) {
            QVERIFY(
                !QAccessible::queryAccessibleInterface(control)->text(QAccessible::Name).isEmpty());
        }
    }

    void at_double_density_each_pixel_becomes_four_data() {
        QTest::addColumn<bool>("pc_text");
        QTest::newRow("the tiles' look") << false;
        QTest::newRow("PC text mode") << true;
    }
    void at_double_density_each_pixel_becomes_four() {
        QFETCH(bool, pc_text);
        const ScreenLook look = pc_text ? ScreenLook::pc_text : ScreenLook::tiles;
        EditorState screen;
        // One cell for each code, in order from the top left: they fill rows 0 to 2 and reach
        // column 15 of row 3. White on blue is what cell_ink() needs.
        for (int code = 0; code < 256; ++code) {
            screen.screen_chr.bytes()[static_cast<std::size_t>(code)] =
                static_cast<std::uint8_t>(code);
            screen.screen_clr.bytes()[static_cast<std::size_t>(code)] = 0x1F;
        }
        ScreenPicture single(look, 1);
        ScreenPicture twice(look, 2);
        single.show(screen.screen_chr, screen.screen_clr);
        twice.show(screen.screen_chr, screen.screen_clr);
        QCOMPARE(twice.image().size(), QSize(1280, 736));
        // The image carries its density with it, so it has twice the pixels each way but the same
        // size in logical ones.
        QCOMPARE(twice.image().deviceIndependentSize(), QSizeF(640, 368));
        if (!pc_text) {
            // Smoothed glyphs are drawn afresh at each density, so their
            // pixels differ; each still covers the cell as much and in the
            // same place, to within a pixel and a half, and a blank stays blank.
            for (int code = 0; code < 256; ++code) {
                const CellInk once = cell_ink(single.image(), code % 80, code / 80, 1);
                const CellInk doubled = cell_ink(twice.image(), code % 80, code / 80, 2);
                // Checked apart from the rest, as a blank has no centre to compare.
                if (once.amount == 0) {
                    QVERIFY2(doubled.amount == 0, qPrintable(QString::number(code)));
                    continue;
                }
                // A fifth of the larger amount plus one pixel. Ink of 20 against 25 passes, since
                // 5 is within 6; 20 against 27 fails, since 7 is over 6.4. The extra pixel is
                // there for small glyphs, where a fifth would be next to nothing.
                QVERIFY2(std::abs(once.amount - doubled.amount) <=
                             0.2 * std::max(once.amount, doubled.amount) + 1,
                         qPrintable(QStringLiteral("code %1: ink %2 against %3")
                                        .arg(code)
                                        .arg(doubled.amount)
                                        .arg(once.amount)));
                QVERIFY2(std::abs(once.centre.x() - doubled.centre.x()) <= 1 &&
                             std::abs(once.centre.y() - doubled.centre.y()) <= 1.5,
                         qPrintable(QStringLiteral("code %1: ink centred at (%2, %3) against "
                                                   "(%4, %5)")
                                        .arg(code)
                                        .arg(doubled.centre.x())
                                        .arg(doubled.centre.y())
                                        .arg(once.centre.x())
                                        .arg(once.centre.y())));
            }
            return;
        }
        // The bitmap font at twice the size is the same font, pixel for pixel.
        for (int y = 0; y < 16 * 4; ++y) {
            for (int x = 0; x < 640; ++x) {
                const QRgb pixel = single.image().pixel(x, y);
                QVERIFY(twice.image().pixel(2 * x, 2 * y) == pixel &&
                        twice.image().pixel(2 * x + 1, 2 * y) == pixel &&
                        twice.image().pixel(2 * x, 2 * y + 1) == pixel &&
                        twice.image().pixel(2 * x + 1, 2 * y + 1) == pixel);
            }
        }
    }

    void a_picture_redraws_only_what_changed() {
        EditorState screen;
        ScreenPicture picture(ScreenLook::tiles, 1);
        // show() draws the cells that differ from those it drew last and returns the rectangle
        // they lie in. The first call has nothing to compare with and draws everything; the second
        // finds no difference and returns a null rectangle.
        QCOMPARE(picture.show(screen.screen_chr, screen.screen_clr), QRect(0, 0, 640, 368));
        QCOMPARE(picture.show(screen.screen_chr, screen.screen_clr), QRect());
        screen.screen_clr(3, 2) = 0x70;
        screen.screen_chr(5, 4) = 65;
        // One rectangle around both cells. Cell (3, 2) starts at (24, 32) and cell (5, 4) ends
        // before (48, 80), which makes it 24 wide and 48 high, with unchanged cells between them
        // included.
        QCOMPARE(picture.show(screen.screen_chr, screen.screen_clr), QRect(24, 32, 24, 48));
        QCOMPARE(QColor(picture.image().pixel(24, 32)), QColor(192, 192, 192));
    }
};

// Supplies main() with the application object that widgets need. The include after it has to
// follow the class, whose definition it relies on.
QTEST_MAIN(WholeScreenTest)
#include "whole_screen_test.moc"
