// The colour and character pickers driven through their widgets, and a whole
// edit from the pickers to a drawn rectangle.

#include "support/form_fixture.h"
#include "support/typing.h"
#include "window/main_window/picker_widgets.h"
#include "window/main_window/tile_grid.h"
#include "window/main_window/tool_panel_widgets.h"
#include "window/main_window/viewport.h"
#include "window/pictures/tile_palette.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

using namespace tilvern;

namespace {

// Drives the colour and character pickers through their boxes, bars and buttons and reads the
// results back from the same widgets. An attribute is 16 x background + foreground: moving a bar
// writes it to the colour box, and a button splits a typed number back onto the bars. Other
// buttons show a typed character in the preview or copy the two boxes to the tool panel. Each test
// starts a form of its own, and the expected values build on its opening state of background 1,
// foreground 9 and character 75. The last test follows a whole edit through to the drawn tiles and
// the stored cell.
QColor preview_background(const PickerWidgets& pickers) {
    return pickers.preview->palette().color(QPalette::Window);
}
// The preview's colours live in its palette, the letter's under WindowText, so the tests read them
// there and need no rendered pixels.
QColor preview_text_colour(const PickerWidgets& pickers) {
    return pickers.preview->palette().color(QPalette::WindowText);
}

// Sends a mouse press and release to the button's middle, so the test goes through the same event
// handling as a user's click.
void click(QPushButton* button) { QTest::mouseClick(button, Qt::LeftButton); }

} // namespace

class PickerWidgetsTest : public QObject {
    Q_OBJECT

  private slots:
    // The numbers agree with each other: 75 is the code of K, and 16 x 1 + 9 = 25. The two colours
    // are written out here rather than taken from the tile palette, so a wrong palette entry
    // cannot hide.
    void opens_with_light_blue_k_on_blue() {
        FormFixture fixture;
        MainForm& form = fixture.start();
        const PickerWidgets& pickers = *form.pickers;
        QCOMPARE(pickers.preview->text(), QStringLiteral("K"));
        QCOMPARE(pickers.character_box->text(), QStringLiteral("75"));
        QCOMPARE(pickers.b_scroll->value(), 1);
        QCOMPARE(pickers.f_scroll->value(), 9);
        QCOMPARE(pickers.b_label->text(), QStringLiteral("1"));
        QCOMPARE(pickers.f_label->text(), QStringLiteral("9"));
        QCOMPARE(pickers.colour_box->text(), QStringLiteral("25"));
        QCOMPARE(preview_background(pickers), QColor(0, 0, 128));
        QCOMPARE(preview_text_colour(pickers), QColor(0, 0, 255));
        QVERIFY(fixture.messages.shown.isEmpty());
    }

    // The box shows the attribute in decimal and the labels show each half as a hexadecimal digit:
    // 4 and 14 give 16 x 4 + 14 = 78, labelled 4 and E. The rows of 15 and 0 are the ends of the
    // range.
    void moving_a_bar_shows_its_colour_and_the_attribute_data() {
        QTest::addColumn<int>("background");
        QTest::addColumn<int>("foreground");
        QTest::addColumn<QString>("colour_box");
        QTest::addColumn<QString>("b_label");
        QTest::addColumn<QString>("f_label");
        QTest::newRow("4 and 14") << 4 << 14 << "78"
                                  << "4"
                                  << "E";
        QTest::newRow("15 and 15") << 15 << 15 << "255"
                                   << "F"
                                   << "F";
        QTest::newRow("0 and 0") << 0 << 0 << "0"
                                 << "0"
                                 << "0";
        QTest::newRow("10 and 11") << 10 << 11 << "171"
                                   << "A"
                                   << "B";
    }
    void moving_a_bar_shows_its_colour_and_the_attribute() {
        QFETCH(int, background);
        QFETCH(int, foreground);
        QFETCH(QString, colour_box);
        QFETCH(QString, b_label);
        QFETCH(QString, f_label);
        FormFixture fixture;
        MainForm& form = fixture.start();
        PickerWidgets& pickers = *form.pickers;
        pickers.b_scroll->setValue(background);
        pickers.f_scroll->setValue(foreground);
        QCOMPARE(pickers.colour_box->text(), colour_box);
        QCOMPARE(pickers.b_label->text(), b_label);
        QCOMPARE(pickers.f_label->text(), f_label);
        QCOMPARE(preview_background(pickers), tile_palette_colour(background));
        QCOMPARE(preview_text_colour(pickers), tile_palette_colour(foreground));
    }

    // The attribute is made from the two bars, not from the text in the box: with 100 typed but
    // not split, one step of the foreground from 9 to 10 gives 16 x 1 + 10 = 26.
    void moving_a_bar_replaces_what_was_typed() {
        FormFixture fixture;
        MainForm& form = fixture.start();
        // The click below is placed by the bar's width and height, so the form is shown first to
        // give the bar its real size.
        form.show();
        PickerWidgets& pickers = *form.pickers;
        retype(pickers.colour_box, QStringLiteral("100"));
        // The bar's right arrow, as the user clicks it.
        QTest::mouseClick(pickers.f_scroll, Qt::LeftButton, {},
                          QPoint(pickers.f_scroll->width() - 4, pickers.f_scroll->height() / 2));
        QCOMPARE(pickers.f_scroll->value(), 10);
        QCOMPARE(pickers.colour_box->text(), QStringLiteral("26"));
        QCOMPARE(pickers.f_label->text(), QStringLiteral("A"));
    }

    void splitting_a_colour_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("background");
        QTest::addColumn<int>("foreground");
        QTest::addColumn<QString>("colour_box");
        QTest::newRow("255") << "255" << 15 << 15 << "255";
        // Halves go to the even neighbour, so 2.5 becomes 2 while 3.5 becomes 4. Rounding halves
        // up would give 3 for the first.
        QTest::newRow("2.5 rounds to 2") << "2.5" << 0 << 2 << "2";
        QTest::newRow("3.5 rounds to 4") << "3.5" << 0 << 4 << "4";
        // The range is checked after rounding: -.5 becomes 0 and is accepted, though it is below
        // zero as typed.
        QTest::newRow("-.5 rounds to 0") << "-.5" << 0 << 0 << "0";
        QTest::newRow("1e2") << "1e2" << 6 << 4 << "100";
        // 25 is what the bars already hold, 1 and 9. A scroll bar signals only a change of value,
        // so nothing rewrites the box and the leading zero stays.
        QTest::newRow("025 names the colours picked") << "025" << 1 << 9 << "025";
        // 41 is 16 x 2 + 9 and the foreground is already 9, so the background bar alone has to
        // bring the box up to date.
        QTest::newRow("only the background moves") << "41" << 2 << 9 << "41";
        // 16 is background 1, as before, and foreground 0. The foreground's move rewrites the box,
        // which is why the typed blank is gone, unlike the zero of 025.
        QTest::newRow("only the foreground moves") << " 16" << 1 << 0 << "16";
    }
    void splitting_a_colour() {
        QFETCH(QString, typed);
        QFETCH(int, background);
        QFETCH(int, foreground);
        QFETCH(QString, colour_box);
        FormFixture fixture;
        MainForm& form = fixture.start();
        PickerWidgets& pickers = *form.pickers;
        retype(pickers.colour_box, typed);
        click(pickers.dec_to_clr);
        QVERIFY(fixture.messages.shown.isEmpty());
        QCOMPARE(pickers.b_scroll->value(), background);
        QCOMPARE(pickers.f_scroll->value(), foreground);
        QCOMPARE(pickers.colour_box->text(), colour_box);
        QCOMPARE(preview_background(pickers), tile_palette_colour(background));
        QCOMPARE(preview_text_colour(pickers), tile_palette_colour(foreground));
    }

    // Each bar that moves writes the box at once, so a split that moves both passes through a
    // mixed attribute. The order shows in that value: background first gives 16 x 6 + 9 = 105,
    // foreground first would give 16 x 1 + 4 = 20.
    void the_background_bar_is_handled_first() {
        FormFixture fixture;
        MainForm& form = fixture.start();
        PickerWidgets& pickers = *form.pickers;
        QStringList written;
        connect(pickers.colour_box, &QLineEdit::textChanged,
                [&written](const QString& text) { written.append(text); });
        retype(pickers.colour_box, QStringLiteral("100"));
        // Retyping the box also signals its text changes; they are dropped here so that only the
        // button's own writes are compared.
        written.clear();
        click(pickers.dec_to_clr);
        // Background 6 with the old foreground 9 first, then foreground 4.
        QCOMPARE(written, (QStringList{QStringLiteral("105"), QStringLiteral("100")}));
    }

    void a_wrong_colour_warns_and_changes_nothing_data() {
        QTest::addColumn<QString>("typed");
        QTest::newRow("256") << "256";
        QTest::newRow("-1") << "-1";
        // The counterpart of -.5 in the splitting test: this one rounds to -1, just below the
        // range, as 256 is just above it.
        QTest::newRow("-.7 rounds to -1") << "-.7";
        QTest::newRow("letters") << "abc";
        QTest::newRow("empty") << "";
    }
    void a_wrong_colour_warns_and_changes_nothing() {
        QFETCH(QString, typed);
        FormFixture fixture;
        MainForm& form = fixture.start();
        PickerWidgets& pickers = *form.pickers;
        pickers.colour_box->setText(typed);
        click(pickers.dec_to_clr);
        // Icon, words and buttons are compared as one list, which also proves that there was just
        // one message.
        QCOMPARE(
            fixture.messages.shown,
            (QList<RecordedMessage>{{MessageIcon::warning, QStringLiteral("Wrong colour value!"),
                                     MessageButtons::ok}}));
        QCOMPARE(pickers.b_scroll->value(), 1);
        QCOMPARE(pickers.f_scroll->value(), 9);
        // The wrong text stays in the box, so the user can correct it rather than type it again.
        QCOMPARE(pickers.colour_box->text(), typed);
    }

    void showing_a_character_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("preview");
        QTest::newRow("65") << "65"
                            << "A";
        QTest::newRow("blank kept") << " 65"
                                    << "A";
        QTest::newRow("6.5 rounds to 6") << "6.5" << QString(QChar(6));
        // An ampersand can mark a shortcut letter in widget text, so it is checked that the
        // character itself arrives in the preview.
        QTest::newRow("ampersand drawn literally") << "38"
                                                   << "&";
        // Codes from 128 on follow Windows-1252, where 128 is the euro sign; in Latin-1 it would
        // be a control character.
        QTest::newRow("128 is the euro sign") << "128" << QString::fromUtf8("€");
    }
    void showing_a_character() {
        QFETCH(QString, typed);
        QFETCH(QString, preview);
        FormFixture fixture;
        MainForm& form = fixture.start();
        PickerWidgets& pickers = *form.pickers;
        retype(pickers.character_box, typed);
        click(pickers.dec_to_chr);
        QVERIFY(fixture.messages.shown.isEmpty());
        QCOMPARE(pickers.preview->text(), preview);
        // Plain text keeps the label from guessing the format and reading a character as markup.
        QCOMPARE(pickers.preview->textFormat(), Qt::PlainText);
        // Showing a character never rewrites its box, so a typed blank or fraction stays, whereas
        // the colour box is rewritten when a bar moves.
        QCOMPARE(pickers.character_box->text(), typed);
    }

    void a_wrong_character_warns_and_changes_nothing() {
        FormFixture fixture;
        MainForm& form = fixture.start();
        PickerWidgets& pickers = *form.pickers;
        // One form takes the three wrong values in turn: above the range, rounding to -1, and no
        // number at all. The preview must still show the opening K after each.
        for (const QString& typed :
             {QStringLiteral("300"), QStringLiteral("-.7"), QStringLiteral("x")}) {
            pickers.character_box->setText(typed);
            click(pickers.dec_to_chr);
            QCOMPARE(pickers.preview->text(), QStringLiteral("K"));
            QCOMPARE(pickers.character_box->text(), typed);
        }
        QCOMPARE(fixture.messages.texts(),
                 QStringList(3, QStringLiteral("Wrong character value!")));
    }

    // A copy checks the number but passes on the text: 2.5 is accepted and arrives as 2.5, not as
    // 2. A refused text leaves the panel's box at the 255 it opened with.
    void copy_buttons_copy_the_text_as_typed_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("copied");
        QTest::newRow("200") << "200" << true;
        QTest::newRow("2.5 is not rounded") << "2.5" << true;
        QTest::newRow("blanks kept") << " 7 " << true;
        QTest::newRow("300 is out of range") << "300" << false;
        QTest::newRow("letters") << "ab" << false;
    }
    void copy_buttons_copy_the_text_as_typed() {
        QFETCH(QString, typed);
        QFETCH(bool, copied);
        FormFixture fixture;
        MainForm& form = fixture.start();
        PickerWidgets& pickers = *form.pickers;
        ToolPanelWidgets& panel = *form.tool_panel;
        pickers.character_box->setText(typed);
        pickers.colour_box->setText(typed);
        click(pickers.chr_button);
        click(pickers.clr_button);
        QCOMPARE(panel.chr_box->text(), copied ? typed : QStringLiteral("255"));
        QCOMPARE(panel.clr_box->text(), copied ? typed : QStringLiteral("255"));
        // The warnings come in the order of the two clicks, character first, and each button
        // reports its own box.
        const QStringList warnings = copied ? QStringList{}
                                            : QStringList{QStringLiteral("Wrong character value!"),
                                                          QStringLiteral("Wrong colour value!")};
        QCOMPARE(fixture.messages.texts(), warnings);
    }

    void the_chr_copy_reaches_the_text_tools_disabled_box() {
        FormFixture fixture;
        MainForm& form = fixture.start();
        QTest::mouseClick(form.tool_panel->tool_button[5], Qt::LeftButton);
        // Confirms that the chosen tool really disables the box; otherwise the copy below would
        // prove nothing new. Being disabled stops the user's typing, not a setText from code.
        QVERIFY(!form.tool_panel->chr_box->isEnabled());
        form.pickers->character_box->setText(QStringLiteral("65"));
        click(form.pickers->chr_button);
        QCOMPARE(form.tool_panel->chr_box->text(), QStringLiteral("65"));
    }

    void from_the_pickers_to_a_drawn_rectangle() {
        FormFixture fixture;
        MainForm& form = fixture.start();
        form.show();
        PickerWidgets& pickers = *form.pickers;
        ToolPanelWidgets& panel = *form.tool_panel;

        QTest::mouseClick(panel.tool_button[4], Qt::LeftButton);
        // 78 is 16 x 4 + 14, so the split gives background 4 and foreground 14, the two colours
        // expected of the tile further down.
        retype(pickers.colour_box, QStringLiteral("78"));
        click(pickers.dec_to_clr);
        retype(pickers.character_box, QStringLiteral("177"));
        click(pickers.dec_to_chr);
        // The copies come after both boxes are filled, as they take the text the boxes hold at
        // that moment.
        click(pickers.chr_button);
        click(pickers.clr_button);
        retype(panel.x1_box, QStringLiteral("3"));
        retype(panel.x2_box, QStringLiteral("6"));
        retype(panel.y1_box, QStringLiteral("2"));
        retype(panel.y2_box, QStringLiteral("4"));
        click(panel.do_button);
        // With no message so far, the one compared at the end can only come from the click on the
        // tile.
        QVERIFY(fixture.messages.shown.isEmpty());

        // Tile 49 is grid column 4, row 3: cell (4, 3), inside the rectangle.
        const TileLook& look = form.viewport->place->tile(49);
        // Code 177 is U+00B1, the plus-minus sign. The tile's look shows that the edit was drawn;
        // the click after it asks for the cell's numbers, which shows that it was stored as well.
        QCOMPARE(look.character, U'\u00B1');
        QCOMPARE(look.background, tile_palette_rgb(4));
        QCOMPARE(look.foreground, tile_palette_rgb(14));
        QTest::mouseClick(form.viewport->place, Qt::LeftButton, {},
                          TileGrid::tile_rect(49).center());
        QCOMPARE(fixture.messages.texts(),
                 QStringList{QStringLiteral("x = 4\r\ny = 3\r\nchr = 177\r\nclr = 78")});
    }
};

// One QApplication serves the whole run, so the tests stay independent only because each builds
// its own form.
QTEST_MAIN(PickerWidgetsTest)
#include "picker_widgets_test.moc"
