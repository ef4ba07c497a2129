// The viewport: the palette, what the tiles show, the two scroll bars and
// the cell report.

#include "document/attribute.h"
#include "document/viewport_cells.h"
#include "support/form_fixture.h"
#include "window/main_window/tile_grid.h"
#include "window/main_window/viewport.h"
#include "window/pictures/tile_palette.h"

#include <QLabel>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

using namespace tilvern;

namespace {

// The expected text of a click's message: four lines parted by CR LF, with none after the last.
// The numbers fill %1 to %4 in turn, and a number can't bring in a new % marker, so the chained
// calls are unambiguous.
QString report(int x, int y, int chr, int clr) {
    return QStringLiteral("x = %1\r\ny = %2\r\nchr = %3\r\nclr = %4")
        .arg(x)
        .arg(y)
        .arg(chr)
        .arg(clr);
}

// The middle of the tile, well away from the border pixels that neighbouring tiles share, so a
// click there can belong to one tile alone.
QPoint tile_point(int tile) { return TileGrid::tile_rect(tile).center(); }

} // namespace

// Qt Test runs the private slots as tests, and a slot whose name ends in _data supplies the rows
// for its namesake. The tests that need a window build their own FormFixture, so no scroll
// position, screen or recorded message carries over from one to the next.
class ViewportTest : public QObject {
    Q_OBJECT

  private slots:
    // Each colour number as the tiles paint it, by the palette's rule: bits
    // 4, 2 and 1 turn red, green and blue on, at 128 for the dark colours and
    // at 255 with bit 8; white is 192 on every channel and grey 128.
    void tiles_paint_the_palette() {
        // 7 and 8 are answered first because the bit rule would get them wrong: 7 would come out
        // as 128 on all channels, and 8, with none of the three colour bits, as black. The rest
        // follow the bits: 3 gives (0, 128, 128) and 12, which is 8 + 4, gives (255, 0, 0).
        const auto by_rule = [](int number) {
            if (number == 7) {
                return QColor(192, 192, 192);
            }
            if (number == 8) {
                return QColor(128, 128, 128);
            }
            const int level = (number & 8) != 0 ? 255 : 128;
            return QColor((number & 4) != 0 ? level : 0, (number & 2) != 0 ? level : 0,
                          (number & 1) != 0 ? level : 0);
        };
        FormFixture fixture;
        MainForm& form = fixture.start();
        // Tile n shows colour n as its background and 15 - n as its text.
        fixture.change_screen([](ScreenSnapshot& screen) {
            for (int number = 0; number < colour_count; ++number) {
                // The grid is 15 tiles wide, so tile 15 is the first of the second row and shows
                // cell (0, 1), not (15, 0).
                const Cell cell = tile_cell(number, 0, 0);
                // A blank leaves no glyph in the tile, so the pixel sampled below can only be
                // background.
                screen.screen_chr(cell.x, cell.y) = ' ';
                screen.screen_clr(cell.x, cell.y) = attribute_of(number, 15 - number);
            }
        });
        // The sample points are logical pixels while the image is in device pixels, so the two
        // agree only at a pixel ratio of 1.
        const QImage image = form.viewport->place->grab().toImage();
        for (int number = 0; number < colour_count; ++number) {
            QCOMPARE(image.pixelColor(TileGrid::tile_rect(number).topLeft() + QPoint(2, 2)),
                     by_rule(number));
            // A blank paints nothing in the text colour, so that colour is read from the tile's
            // look instead of from the image.
            QCOMPARE(QColor(form.viewport->place->tile(number).foreground), by_rule(15 - number));
        }
    }

    void attributes_give_background_and_text_colours_data() {
        QTest::addColumn<int>("attribute");
        QTest::addColumn<QColor>("background");
        QTest::addColumn<QColor>("foreground");
        // The high four bits are the background and the low four the text: 31 is 0x1F, background
        // 1 and text 15.
        QTest::newRow("31: bright white on blue")
            << 31 << QColor(0, 0, 128) << QColor(255, 255, 255);
        // 240 is 0xF0. Its top bit counts as part of the background number, giving 15; were it
        // taken as a blink bit, the background would be 7, the (192, 192, 192) white.
        QTest::newRow("240: black on bright white, no blink")
            << 240 << QColor(255, 255, 255) << QColor(0, 0, 0);
        QTest::newRow("0: black on black") << 0 << QColor(0, 0, 0) << QColor(0, 0, 0);
        QTest::newRow("42: light green on green") << 42 << QColor(0, 128, 0) << QColor(0, 255, 0);
        QTest::newRow("110: light yellow on yellow")
            << 110 << QColor(128, 128, 0) << QColor(255, 255, 0);
    }
    void attributes_give_background_and_text_colours() {
        QFETCH(int, attribute);
        QFETCH(QColor, background);
        QFETCH(QColor, foreground);
        FormFixture fixture;
        MainForm& form = fixture.start();
        fixture.change_screen([&](ScreenSnapshot& screen) {
            screen.screen_clr(1, 0) = static_cast<std::uint8_t>(attribute);
        });
        const TileLook& look = form.viewport->place->tile(1);
        QCOMPARE(QColor(look.background), background);
        QCOMPARE(QColor(look.foreground), foreground);

        // And that is what is painted: the tile's corner shows its background.
        const QImage image = form.viewport->place->grab().toImage();
        QCOMPARE(image.pixelColor(TileGrid::tile_rect(1).topLeft() + QPoint(2, 2)), background);
    }

    void tiles_show_characters_literally() {
        FormFixture fixture;
        MainForm& form = fixture.start();
        // In many Qt widgets an ampersand marks a shortcut letter and vanishes from the text; here
        // it must stay a character.
        fixture.change_screen([&](ScreenSnapshot& screen) { screen.screen_chr(0, 0) = 38; });
        // 0x80 tells the code page apart: Windows-1252 has the euro sign there, Latin-1 a control
        // character. 0xE9 below is the same letter in both.
        fixture.change_screen([&](ScreenSnapshot& screen) { screen.screen_chr(1, 0) = 0x80; });
        fixture.change_screen([&](ScreenSnapshot& screen) { screen.screen_chr(2, 0) = 0xE9; });
        QCOMPARE(form.viewport->place->tile(0).character, U'&');
        QCOMPARE(form.viewport->place->tile(1).character, U'\u20AC');
        QCOMPARE(form.viewport->place->tile(2).character, U'\u00E9');
    }

    void scroll_bars_move_the_window_over_the_screen() {
        FormFixture fixture;
        MainForm& form = fixture.start();
        // The character tells the column (100 to 179, within a byte) and the attribute tells the
        // row, so a tile that shows the wrong cell is caught.
        for (int y = 0; y < 23; ++y) {
            for (int x = 0; x < 80; ++x) {
                fixture.change_screen([&](ScreenSnapshot& screen) {
                    screen.screen_chr(x, y) = static_cast<std::uint8_t>(x + 100);
                });
                fixture.change_screen([&](ScreenSnapshot& screen) {
                    screen.screen_clr(x, y) = static_cast<std::uint8_t>(y);
                });
            }
        }
        // The furthest origin that still fills the grid: 80 - 15 = 65 across and 23 - 7 = 16 down.
        form.viewport->h_scroll->setValue(65);
        form.viewport->v_scroll->setValue(16);
        QCOMPARE(fixture.state().screen_x, std::int16_t{65});
        QCOMPARE(fixture.state().screen_y, std::int16_t{16});
        QCOMPARE(form.viewport->coords_label->text(),
                 QStringLiteral("screen x = 65, screen y = 16"));
        for (int tile = 0; tile < 105; ++tile) {
            const int x = 65 + tile % 15;
            const int y = 16 + tile / 15;
            // The codes in view run from 165 to 179, where Windows-1252 and Unicode agree, so the
            // code can be compared as a code point directly.
            QCOMPARE(form.viewport->place->tile(tile).character, char32_t(x + 100));
            // The rows in view, 16 to 22, have the low four bits 0 to 6, so the text colour
            // differs from row to row.
            QCOMPARE(QColor(form.viewport->place->tile(tile).foreground),
                     tile_palette_colour(foreground_of(static_cast<std::uint8_t>(y))));
        }
        // Tile 104 is column 14 of row 6, which at this origin is the screen's last cell, (79,
        // 22), holding 79 + 100 = 179.
        QTest::mouseClick(form.viewport->place, Qt::LeftButton, {}, tile_point(104));
        QCOMPARE(fixture.messages.texts(), QStringList{report(79, 22, 179, 22)});
    }

    // An origin the session is given elsewhere moves both bars, and the
    // tiles show it, as if the bars had been moved there.
    void the_bars_follow_the_sessions_origin() {
        FormFixture fixture;
        MainForm& form = fixture.start();
        fixture.change_screen([](ScreenSnapshot& screen) { screen.screen_chr(70, 20) = 65; });
        const QSignalSpy origin_changes(&fixture.session, &ScreenSession::origin_changed);
        fixture.session.set_origin({65, 16});
        QCOMPARE(form.viewport->h_scroll->value(), 65);
        QCOMPARE(form.viewport->v_scroll->value(), 16);
        QCOMPARE(form.viewport->coords_label->text(),
                 QStringLiteral("screen x = 65, screen y = 16"));
        // Cell (70, 20) lies 5 columns and 4 rows from the origin (65, 16), hence this tile.
        QCOMPARE(form.viewport->place->tile(15 * 4 + 5).character, U'A');
        QCOMPARE(fixture.session.origin(), (Cell{65, 16}));
        // The bars, moved one after the other, gave the session no origin of
        // their own on the way.
        QCOMPARE(origin_changes.count(), 1);
    }

    void an_arrow_click_redraws_at_once() {
        FormFixture fixture;
        MainForm& form = fixture.start();
        // The click is aimed by the bar's width and height, so the window is shown and exposed
        // before they are read.
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QScrollBar* bar = form.viewport->v_scroll;
        // The lower arrow sits at the bar's bottom end.
        QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(bar->width() / 2, bar->height() - 4));
        QCOMPARE(bar->value(), 1);
        QCOMPARE(fixture.state().screen_y, std::int16_t{1});
        QCOMPARE(form.viewport->coords_label->text(), QStringLiteral("screen x = 0, screen y = 1"));
    }

    void a_dragged_thumb_redraws_once_on_release() {
        FormFixture fixture;
        MainForm& form = fixture.start();
        QScrollBar* bar = form.viewport->h_scroll;
        // With tracking on, a slider emits valueChanged at every position of a drag, which would
        // be 20 signals here. The count of 0 before the release therefore requires tracking to be
        // off on this bar.
        QSignalSpy changes(bar, &QScrollBar::valueChanged);
        bar->setSliderDown(true);
        for (int position = 1; position <= 20; ++position) {
            bar->setSliderPosition(position);
        }
        QCOMPARE(changes.count(), 0);
        QCOMPARE(fixture.state().screen_x, std::int16_t{0});
        QCOMPARE(form.viewport->coords_label->text(), QStringLiteral("screen x = 0, screen y = 0"));
        // On release the slider takes its pending position, 20, as its value, in a single change.
        bar->setSliderDown(false);
        QCOMPARE(changes.count(), 1);
        QCOMPARE(fixture.state().screen_x, std::int16_t{20});
        QCOMPARE(form.viewport->coords_label->text(),
                 QStringLiteral("screen x = 20, screen y = 0"));
    }

    void a_tile_click_reports_its_cell_data() {
        QTest::addColumn<int>("origin_x");
        QTest::addColumn<int>("origin_y");
        QTest::addColumn<int>("tile");
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");
        QTest::newRow("tile 0 at the start") << 0 << 0 << 0 << 0 << 0;
        // Tile 16 is column 1 of row 1, so the origin (10, 2) makes it cell (11, 3).
        QTest::newRow("tile 16 at (10, 2)") << 10 << 2 << 16 << 11 << 3;
        QTest::newRow("tile 14, top right") << 0 << 0 << 14 << 14 << 0;
        QTest::newRow("tile 90, bottom left") << 0 << 0 << 90 << 0 << 6;
    }
    void a_tile_click_reports_its_cell() {
        QFETCH(int, origin_x);
        QFETCH(int, origin_y);
        QFETCH(int, tile);
        QFETCH(int, x);
        QFETCH(int, y);
        FormFixture fixture;
        MainForm& form = fixture.start();
        form.viewport->h_scroll->setValue(origin_x);
        form.viewport->v_scroll->setValue(origin_y);
        QTest::mouseClick(form.viewport->place, Qt::LeftButton, {}, tile_point(tile));
        // The whole list is compared, so a second message, another icon or other buttons fail too.
        // 111 and 42 are what the start-up screen holds in the cells clicked here; the position
        // shows only in x and y.
        QCOMPARE(fixture.messages.shown,
                 (QList<RecordedMessage>{
                     {MessageIcon::information, report(x, y, 111, 42), MessageButtons::ok}}));
    }

    void the_report_keeps_the_blank_before_zero() {
        FormFixture fixture;
        MainForm& form = fixture.start();
        fixture.change_screen([&](ScreenSnapshot& screen) { screen.screen_chr(0, 0) = 0; });
        fixture.change_screen([&](ScreenSnapshot& screen) { screen.screen_clr(0, 0) = 0; });
        // The expected text is written out instead of made with report(), so the blank after the
        // equals sign is checked independently of that helper.
        QTest::mouseClick(form.viewport->place, Qt::LeftButton, {}, tile_point(0));
        QCOMPARE(fixture.messages.texts(),
                 QStringList{QStringLiteral("x = 0\r\ny = 0\r\nchr = 0\r\nclr = 0")});
    }

    void a_tile_click_changes_nothing() {
        FormFixture fixture;
        MainForm& form = fixture.start();
        fixture.change_screen([&](ScreenSnapshot& screen) { screen.screen_chr(7, 3) = 200; });
        const EditorState before = fixture.state();
        const bool unsaved_before = fixture.session.changed();
        // Both spies are made after the cell was set up, so they count only what the click causes.
        // Tile 52 is column 7 of row 3, the cell just changed.
        const QSignalSpy screen_changes(&fixture.session, &ScreenSession::screen_changed);
        const QSignalSpy origin_changes(&fixture.session, &ScreenSession::origin_changed);
        QTest::mouseClick(form.viewport->place, Qt::LeftButton, {}, tile_point(52));
        QVERIFY(fixture.state().screen_chr == before.screen_chr);
        QVERIFY(fixture.state().screen_clr == before.screen_clr);
        QCOMPARE(fixture.session.changed(), unsaved_before);
        // There was nothing to redraw.
        QCOMPARE(screen_changes.count(), 0);
        QCOMPARE(origin_changes.count(), 0);
        QCOMPARE(fixture.messages.texts(), QStringList{report(7, 3, 200, 42)});
    }

    // Tiles start 24 pixels apart across and 32 down but reach one pixel further, and the shared
    // pixel goes to the later tile. The last tile has no later neighbour, so it keeps its far
    // edge: 15 * 24 = 360 and 7 * 32 = 224 are still inside, 361 and 225 are not.
    void points_belong_to_the_tile_on_top_data() {
        QTest::addColumn<QPoint>("point");
        QTest::addColumn<int>("tile");
        QTest::newRow("top left") << QPoint(0, 0) << 0;
        QTest::newRow("last column of tile 0 is tile 1's first") << QPoint(24, 0) << 1;
        QTest::newRow("just before") << QPoint(23, 31) << 0;
        QTest::newRow("last row of row 0 is row 1's first") << QPoint(0, 32) << 15;
        QTest::newRow("bottom right corner") << QPoint(360, 224) << 104;
        QTest::newRow("right of the grid") << QPoint(361, 0) << -1;
        QTest::newRow("below the grid") << QPoint(0, 225) << -1;
        // Plain integer division would turn -1 / 24 into column 0, so a negative point needs its
        // own answer.
        QTest::newRow("left of the grid") << QPoint(-1, 5) << -1;
    }
    void points_belong_to_the_tile_on_top() {
        QFETCH(QPoint, point);
        QFETCH(int, tile);
        QCOMPARE(TileGrid::tile_at(point), tile);
    }

    void a_press_and_release_on_different_tiles_is_no_click() {
        FormFixture fixture;
        MainForm& form = fixture.start();
        // Both halves land on tiles that would report if clicked, so the silence comes from the
        // mismatch alone.
        QTest::mousePress(form.viewport->place, Qt::LeftButton, {}, tile_point(0));
        QTest::mouseRelease(form.viewport->place, Qt::LeftButton, {}, tile_point(5));
        QVERIFY(fixture.messages.shown.isEmpty());
    }
};

// Supplies main(), which creates the application object before any widget exists and then runs the
// slots. The class is declared in a .cpp file, so its moc output has to be included here, after
// the class.
QTEST_MAIN(ViewportTest)
#include "viewport_test.moc"
