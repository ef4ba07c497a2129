// The big text window: opened from the whole-screen window, a text lettered
// in the built-in font or in a font file's fonts, the preview with its size
// line and note, Shift+click for where it goes, and Place as one step whose
// blanks keep the screen's cells.

#include "formats/pc_font_lettering.h"
#include "support/answering_file_dialogs.h"
#include "support/form_fixture.h"
#include "window/big_text/big_text_form.h"
#include "window/big_text/lettering_preview.h"
#include "window/main_window/tool_panel_widgets.h"
#include "window/whole_screen/whole_screen_form.h"
#include "window/whole_screen/whole_screen_grid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace tilvern;

namespace {

// A FIGlet font of one row, full width: each letter its own character, the
// space a hard blank.
QByteArray one_row_figlet_font() {
    // The header gives $ as the hard blank, a height of 1 row, and -1 for full width, so letters
    // are set side by side without merging. "$@@" is the space, and @@ ends a character's last
    // row. The loop adds codes 33 to 126 in order, since FIGlet files identify these characters by
    // position alone.
    QByteArray text = "flf2a$ 1 1 2 -1 0\n$@@\n";
    for (char c = '!'; c <= '~'; ++c) {
        text += c;
        text += "@@\n";
    }
    return text;
}

// A TheDraw bundle: "Block" (type 1) with A two cells wide, "Colour" (type 2)
// with A in red on blue, "Lines" (type 0) with A as the outline's part A.
QByteArray three_thedraw_fonts() {
    // The explicit length of 20 is the 18 characters of the text plus one byte on either side.
    // Other code counts on this size when it reaches into the bundle by offset.
    QByteArray bytes("\x13TheDraw FONTS file\x1a", 20);
    // Letter data is width, height, then the cells, closed by a zero. The sizes are passed
    // explicitly because a QByteArray built from a bare literal would stop at that zero. In
    // "Lines" the literal is split before A because A is a hex digit, and "\x01A" would be read as
    // one escape.
    const struct {
        const char* name;
        char type;
        QByteArray letter;
    } fonts[] = {{"Block", 1, QByteArray("\x02\x01\xdb\xdb\x00", 5)},
                 {"Colour", 2, QByteArray("\x01\x01X\x14\x00", 5)},
                 {"Lines", 0,
                  QByteArray("\x01\x01"
                             "A\x00",
                             4)}};
    for (const auto& font : fonts) {
        // The header of one font: a 4-byte marker, the name's length, the name padded to 12 bytes,
        // 4 zero bytes, then the type. The type therefore sits 4 + 1 + 12 + 4 = 21 bytes after the
        // font's start.
        bytes += QByteArray("\x55\xaa\x00\xff", 4);
        bytes += static_cast<char>(qstrlen(font.name));
        bytes += QByteArray(font.name).leftJustified(12, '\0');
        bytes += QByteArray(4, '\0');
        bytes += font.type;
        bytes += '\x01';
        // The size of the letter data as two bytes, low byte first. The high byte can be a plain
        // zero because the letters here are at most 5 bytes long.
        bytes += static_cast<char>(font.letter.size());
        bytes += '\0';
        // The offset table has one 2-byte entry for each code from 33 to 126. A points to offset 0
        // of the letter data, and the others hold 0xFFFF, which marks a letter the font lacks.
        for (char code = '!'; code <= '~'; ++code) {
            bytes += code == 'A' ? QByteArray(2, '\0') : QByteArray(2, '\xff');
        }
        bytes += font.letter;
    }
    // A zero where the next font's marker would begin ends the bundle.
    bytes += '\0';
    return bytes;
}

// Brings the program to the state the tests start from, using real clicks: main window,
// whole-screen window, then big text window. The form is made in the constructor's body, when the
// dialogs member it is handed already exists.
struct BigTextFixture : FormFixture {
    BigTextFixture() {
        form = std::make_unique<MainForm>(session, messages, dialogs, setup_file_place());
        form->show();
        QTest::mouseClick(form->whole_screen_button, Qt::LeftButton);
        view = form->whole_screen();
        // A background of shades, which blanks must leave.
        change_screen([](ScreenSnapshot& screen) {
            // Shade 0xB1 in colour 0x13 occurs in none of the letterings placed here, so a cell
            // that still holds it was left alone.
            screen.screen_chr.bytes().fill(0xB1);
            screen.screen_clr.bytes().fill(0x13);
        });
        QTest::mouseClick(view->big_text_button, Qt::LeftButton);
        window = view->big_text();
    }

    // Reads the bytes as a font file through "Font file...".
    void choose_font_file(const QByteArray& name, const QByteArray& bytes) {
        // The file is written and the answer set before the click, because the click is handled at
        // once and the file dialog is answered while it runs.
        const QByteArray path = folder_bytes() + "/" + name;
        write_file_bytes(path, bytes);
        dialogs.open_answer = QFile::decodeName(path);
        QTest::mouseClick(window->font_file_button, Qt::LeftButton);
    }

    // Types over the box's text; what a key cannot type is put in as an
    // input method does.
    void type(QLineEdit* box, const QString& text) const {
        // Clearing first matters because boxes can open filled: the colour box holds 15, and
        // typing 78 must not add to it. Backspace removes the selection, so an empty text leaves
        // the box empty.
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Backspace);
        for (const QChar c : text) {
            if (c.unicode() < 128) {
                QTest::keyClick(box, c.toLatin1());
            } else {
                box->insert(QString(c));
            }
        }
    }

    // The screen's characters in row y from column x on, as Latin-1.
    QByteArray characters(int x, int y, int count) const {
        // Screen codes are 8-bit, so they are kept as raw bytes and can be compared with literals
        // such as "\xb1". The caller must keep x + count within the row.
        QByteArray row;
        for (int i = 0; i < count; ++i) {
            row += static_cast<char>(state().screen_chr(x + i, y));
        }
        return row;
    }

    // Stands in for the file dialogs: open_answer is the path it hands back, and asked records the
    // requests, which lets a test check the dialog's title.
    AnsweringFileDialogs dialogs;
    // Both pointers are borrowed from the forms and set in the constructor. They stay usable after
    // the big text window is hidden, and tests go on reading its boxes then.
    WholeScreenForm* view = nullptr;
    BigTextForm* window = nullptr;
};

QStringList items_of(const QComboBox* list) {
    QStringList items;
    for (int i = 0; i < list->count(); ++i) {
        items.append(list->itemText(i));
    }
    return items;
}

} // namespace

// QTest runs the private slots one by one. Each builds its own fixture, so no screen, undo step or
// typed text carries over from one test to the next.
class BigTextTest : public QObject {
    Q_OBJECT

  private slots:
    // Tab runs through the controls row by row; the outline style takes the
    // focus only for an outline font, and Place once there is something to
    // place.
    void tab_runs_through_the_controls_in_their_rows() {
        BigTextFixture fixture;
        QStringList visited;
        QWidget* widget = fixture.window->font_list;
        // The focus chain is a ring, so the walk ends when it comes back to the font list. It also
        // passes through labels, disabled controls and widgets of other windows, which the
        // condition filters out.
        do {
            if ((widget->focusPolicy() & Qt::TabFocus) && widget->isEnabled() &&
                widget->window() == fixture.window) {
                visited.append(widget->objectName());
            }
            widget = widget->nextInFocusChain();
        } while (widget != fixture.window->font_list);
        // With the built-in font and no text yet, outline_box and place_button are disabled and so
        // are absent here. A control added to the window must appear in this list at its place in
        // the tab order.
        QCOMPARE(visited, (QStringList{"font_list", "font_file_button", "text_box", "colour_box",
                                       "to_column_box", "to_row_box", "cancel_button"}));
    }

    void opens_with_the_built_in_font_and_nothing_to_place() {
        BigTextFixture fixture;
        BigTextForm* window = fixture.window;
        QVERIFY(window != nullptr && window->isVisible());
        // The window must not be modal, or the whole-screen window behind it could not take the
        // Shift+click that says where the lettering goes.
        QVERIFY(!window->isModal());
        QCOMPARE(window->windowTitle(), QStringLiteral("Tilvern - big text"));
        QCOMPARE(items_of(window->font_list), QStringList{"Built-in PC font"});
        QCOMPARE(window->colour_box->text(), QStringLiteral("15"));
        QVERIFY(window->colour_box->isEnabled());
        QVERIFY(!window->outline_box->isEnabled());
        QVERIFY(!window->place_button->isEnabled());
        QVERIFY(window->size_line->text().startsWith(QStringLiteral("No lettering")));
        // Without text there is no area to outline, which the preview reports as nullopt and not
        // as an empty rectangle.
        QCOMPARE(window->preview->outline(), std::nullopt);
    }

    void places_the_built_in_font_as_one_step_its_blanks_keeping_the_screen() {
        BigTextFixture fixture;
        BigTextForm* window = fixture.window;
        fixture.type(window->text_box, QStringLiteral("Hi"));
        fixture.type(window->colour_box, QStringLiteral("78"));
        fixture.type(window->to_column_box, QStringLiteral("3"));
        fixture.type(window->to_row_box, QStringLiteral("2"));
        // Two letters of 8 columns each give 16. The outline joins this size to the typed column
        // and row, hence 3, 2, 16, 8.
        QCOMPARE(window->size_line->text(), QStringLiteral("Lettering 16 x 8 cells"));
        QCOMPARE(window->preview->outline(), QRect(3, 2, 16, 8));
        // Both are read after the typing and just before the click, so the difference is the work
        // of Place alone.
        const int steps = fixture.session.step_count();
        const ScreenSnapshot before = fixture.session.screen();
        QTest::mouseClick(window->place_button, Qt::LeftButton);
        QVERIFY(!window->isVisible());
        QCOMPARE(fixture.session.step_count(), steps + 1);

        // Each cell of the lettering's area holds the glyph's half blocks in
        // the colour, or the background where the glyph has no ink.
        int drawn = 0;
        for (int y = 0; y < screen_height; ++y) {
            for (int x = 0; x < screen_width; ++x) {
                // The area's far edges are exclusive: columns 3 to 18 (3 + 16 = 19) and rows 2 to
                // 9 (2 + 8 = 10).
                const bool inside = x >= 3 && x < 19 && y >= 2 && y < 10;
                const std::uint8_t chr = fixture.state().screen_chr(x, y);
                const std::uint8_t clr = fixture.state().screen_clr(x, y);
                // This covers cells outside the area as well as blanks within it. Checking the
                // colour too catches a blank that kept the character but recoloured the cell.
                if (chr == 0xB1) {
                    QCOMPARE(clr, std::uint8_t{0x13});
                    continue;
                }
                QVERIFY(inside);
                QVERIFY(chr == full_block || chr == upper_half_block || chr == lower_half_block);
                QCOMPARE(clr, std::uint8_t{78});
                ++drawn;
            }
        }
        // Without this the loop would also pass on a screen where nothing was drawn. The bound is
        // loose, out of 128 cells, so it does not depend on the exact glyph shapes.
        QVERIFY(drawn > 20);
        // One undo must restore the whole snapshot, which shows that the lettering went in as a
        // single step.
        QVERIFY(fixture.session.undo());
        QCOMPARE(fixture.session.screen(), before);
    }

    void a_shift_click_in_the_whole_screen_window_says_where_it_goes() {
        BigTextFixture fixture;
        BigTextForm* window = fixture.window;
        // Remembered before the click, to prove afterwards that the Shift+click went to the big
        // text window and not to the tool panel.
        const QString x1 = fixture.form->tool_panel->x1_box->text();
        QTest::mouseClick(fixture.view->grid, Qt::LeftButton, Qt::ShiftModifier,
                          fixture.view->grid->cell_rect({17, 9}).center());
        QCOMPARE(window->to_column_box->text(), QStringLiteral("17"));
        QCOMPARE(window->to_row_box->text(), QStringLiteral("9"));
        // The tool boxes are left alone while the window is open.
        QCOMPARE(fixture.form->tool_panel->x1_box->text(), x1);
        // Closed, a Shift+click fills them again.
        QTest::mouseClick(window->cancel_button, Qt::LeftButton);
        QTest::mouseClick(fixture.view->grid, Qt::LeftButton, Qt::ShiftModifier,
                          fixture.view->grid->cell_rect({4, 5}).center());
        // The hidden window's box must still say 17 and not 4, so a closed window no longer takes
        // the click.
        QCOMPARE(window->to_column_box->text(), QStringLiteral("17"));
    }

    void letters_a_figlet_font_from_its_file() {
        BigTextFixture fixture;
        BigTextForm* window = fixture.window;
        fixture.choose_font_file("one row.flf", one_row_figlet_font());
        QCOMPARE(fixture.dialogs.asked.size(), 1);
        QCOMPARE(fixture.dialogs.asked.front().title, QStringLiteral("Font file"));
        QCOMPARE(items_of(window->font_list), (QStringList{"Built-in PC font", "one row.flf"}));
        // A font just read is selected at once, so the typing below is already lettered in it.
        QCOMPARE(window->font_list->currentIndex(), 1);
        fixture.type(window->text_box, QStringLiteral("THE END\u00e9"));
        fixture.type(window->to_column_box, QStringLiteral("75"));
        QCOMPARE(window->size_line->text(),
                 QStringLiteral("Lettering 7 x 1 cells, cut at the screen's edges"));
        QCOMPARE(window->note->text(), QStringLiteral("Not in the font, so left out: \u00e9"));
        fixture.type(window->to_column_box, QStringLiteral("10"));
        QCOMPARE(window->size_line->text(), QStringLiteral("Lettering 7 x 1 cells"));
        QTest::mouseClick(window->place_button, Qt::LeftButton);
        // Nine cells from column 9: one shade, the seven letters in columns 10 to 16, and one
        // shade. The space in the middle is a hard blank, which counts as lettering, so it
        // replaces the shade and takes colour 15 at column 10 + 3 = 13.
        QCOMPARE(fixture.characters(9, 0, 9), QByteArray("\xb1THE END\xb1"));
        QCOMPARE(fixture.state().screen_clr(13, 0), std::uint8_t{15}); // the hard blank
    }

    void names_each_font_of_a_bundle_and_takes_the_boxes_its_type_takes() {
        BigTextFixture fixture;
        BigTextForm* window = fixture.window;
        fixture.choose_font_file("three.tdf", three_thedraw_fonts());
        QCOMPARE(items_of(window->font_list),
                 (QStringList{"Built-in PC font", "Block (three.tdf)", "Colour (three.tdf)",
                              "Lines (three.tdf)"}));
        fixture.type(window->text_box, QStringLiteral("AA"));
        QCOMPARE(window->size_line->text(), QStringLiteral("Lettering 4 x 1 cells"));
        QVERIFY(window->colour_box->isEnabled());
        QVERIFY(!window->outline_box->isEnabled());

        window->font_list->setCurrentIndex(2);
        // A colour font brings its own colour for each cell, so the colour box has no say. The
        // 0x14 checked after placing comes from the letter's data.
        QVERIFY(!window->colour_box->isEnabled());
        fixture.type(window->colour_box, QStringLiteral("no colour"));
        QVERIFY(window->place_button->isEnabled());
        QTest::mouseClick(window->place_button, Qt::LeftButton);
        QCOMPARE(fixture.characters(0, 0, 3), QByteArray("XX\xb1"));
        QCOMPARE(fixture.state().screen_clr(1, 0), std::uint8_t{0x14});

        // Opens the same window again after Place hid it. The text AA is still in its box, so only
        // the font and the two style boxes need setting.
        QTest::mouseClick(fixture.view->big_text_button, Qt::LeftButton);
        window->font_list->setCurrentIndex(3);
        fixture.type(window->colour_box, QStringLiteral("7"));
        QVERIFY(window->outline_box->isEnabled());
        // One above the highest style, 18. The note must name the range while Place is off.
        fixture.type(window->outline_box, QStringLiteral("19"));
        QVERIFY(!window->place_button->isEnabled());
        QCOMPARE(window->note->text(), QStringLiteral("Outline style must be 0 to 18."));
        // A number with a fraction is accepted. In this style the outline's part A becomes 0xDC,
        // written over the XX placed earlier, and the third cell still shows the shade.
        fixture.type(window->outline_box, QStringLiteral("16.4"));
        QTest::mouseClick(window->place_button, Qt::LeftButton);
        QCOMPARE(fixture.characters(0, 0, 3), QByteArray("\xdc\xdc\xb1"));
    }

    void refuses_a_bad_font_file_and_keeps_its_fonts() {
        BigTextFixture fixture;
        BigTextForm* window = fixture.window;
        QByteArray bad = three_thedraw_fonts();
        // 20 bytes of file header plus 21 bytes into the first font. This index must change if
        // three_thedraw_fonts() changes its layout.
        bad[20 + 21] = 9; // the first font's type
        fixture.choose_font_file("bad.tdf", bad);
        QCOMPARE(fixture.messages.texts(),
                 QStringList{"Couldn't read the font file! Font 1's type is not 0, 1 or 2."});
        // One bad font refuses the whole file: the two sound fonts behind it are not listed
        // either, and the built-in font stays.
        QCOMPARE(items_of(window->font_list), QStringList{"Built-in PC font"});
        // A second failed choice must give its own message, bringing the count from 1 to 2.
        fixture.choose_font_file("missing/none.flf", {});
        QCOMPARE(fixture.messages.texts().size(), 2);
    }

    void a_refused_box_stops_place_and_says_why() {
        BigTextFixture fixture;
        BigTextForm* window = fixture.window;
        fixture.type(window->text_box, QStringLiteral("x"));
        QVERIFY(window->place_button->isEnabled());
        // One above the highest value a colour byte can hold.
        fixture.type(window->colour_box, QStringLiteral("256"));
        QVERIFY(!window->place_button->isEnabled());
        QCOMPARE(window->note->text(), QStringLiteral("Colour must be 0 to 255."));
        // The colour is made valid again first, so that the row alone is what stops Place this
        // time.
        fixture.type(window->colour_box, QStringLiteral("15"));
        fixture.type(window->to_row_box, QStringLiteral("23"));
        QVERIFY(!window->place_button->isEnabled());
        const int steps = fixture.session.step_count();
        // Return in a box must not place the lettering while the button is disabled, so the step
        // count stays the same.
        QTest::keyClick(window->to_row_box, Qt::Key_Return);
        QCOMPARE(fixture.session.step_count(), steps);
    }

    void cancel_places_nothing() {
        BigTextFixture fixture;
        BigTextForm* window = fixture.window;
        // With text in the box there is something to place, so an unchanged step count is due to
        // Cancel and not to an empty lettering.
        fixture.type(window->text_box, QStringLiteral("x"));
        const int steps = fixture.session.step_count();
        QTest::mouseClick(window->cancel_button, Qt::LeftButton);
        QVERIFY(!window->isVisible());
        QCOMPARE(fixture.session.step_count(), steps);
    }

    void the_preview_shows_the_whole_screen_windows_look_and_its_screen() {
        BigTextFixture fixture;
        BigTextForm* window = fixture.window;
        QCOMPARE(window->preview->look(), ScreenLook::tiles);
        fixture.view->pc_text_check->setChecked(true);
        QCOMPARE(window->preview->look(), ScreenLook::pc_text);
        // copy() makes an independent image, so the comparison below is against the old pixels
        // even after the preview redraws.
        const QImage before = window->preview->picture().copy();
        // No text has been typed, so a changed picture can only come from the screen behind the
        // lettering. The colour 0x4E differs from the 0x13 the fixture filled in.
        fixture.change_screen([](ScreenSnapshot& screen) { screen.screen_clr(40, 20) = 0x4E; });
        QVERIFY(window->preview->picture() != before);
    }
};

// Supplies main() with a QApplication, which the widgets need. The .moc file is included below
// because the Q_OBJECT class is defined in a source file and not in a header.
QTEST_MAIN(BigTextTest)
#include "big_text_test.moc"
