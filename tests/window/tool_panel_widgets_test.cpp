// The tool panel driven through its widgets: tool buttons set the panel up,
// Do draws, warns and redraws.

#include "support/form_fixture.h"
#include "support/typing.h"
#include "window/main_window/tile_grid.h"
#include "window/main_window/tool_panel_widgets.h"
#include "window/main_window/viewport.h"
#include "window/pictures/tile_palette.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

using namespace tilvern;

namespace {

// Works the tool panel by mouse and keyboard, as a user would. It keeps only a reference to the
// form's widgets, so the form must outlive it.
struct Panel {
    explicit Panel(MainForm& form) : widgets(*form.tool_panel) {}
    ToolPanelWidgets& widgets;

    // The index is the tool's number, 0 for Fill to 5 for Text, as in the table of
    // a_tool_button_sets_the_panel_up.
    void press_tool(int index) { QTest::mouseClick(widgets.tool_button[index], Qt::LeftButton); }
    void press_do() { QTest::mouseClick(widgets.do_button, Qt::LeftButton); }
    static void type(QLineEdit* box, const QString& text) {
        retype(box, text);
        // Checks that the box took the text as typed, or a later failure would seem to come from
        // Do. A failed QCOMPARE returns from this helper alone; the test is marked as failed but
        // runs on.
        QCOMPARE(box->text(), text);
    }
};

// Which of the boxes a tool shows, in the order the table rows fill them in. Each flag stands for
// a box and its label together.
struct Shown {
    bool x1, x2, y1, y2, txt;
};

} // namespace

// Lets Qt carry Shown through addColumn and QFETCH. The macro has to stand outside any namespace.
Q_DECLARE_METATYPE(Shown)

class ToolPanelWidgetsTest : public QObject {
    Q_OBJECT

  private slots:
    void opens_for_the_fill_tool() {
        FormFixture fixture;
        MainForm& form = fixture.start();
        // A child of a window that is not shown counts as not visible, so without this the checks
        // for hidden boxes would pass for the wrong reason and those for visible ones would fail.
        form.show();
        const ToolPanelWidgets& panel = *form.tool_panel;
        QCOMPARE(panel.tool_label->text(), QStringLiteral("Filling tool selected."));
        QCOMPARE(panel.chr_box->text(), QStringLiteral("255"));
        QCOMPARE(panel.clr_box->text(), QStringLiteral("255"));
        QVERIFY(panel.chr_box->isEnabled());
        // The casts give the labels and boxes one common type, which the list in the loop needs.
        for (QWidget* hidden :
             {static_cast<QWidget*>(panel.x1_box), static_cast<QWidget*>(panel.x1_label),
              static_cast<QWidget*>(panel.x2_box), static_cast<QWidget*>(panel.y1_box),
              static_cast<QWidget*>(panel.y2_box), static_cast<QWidget*>(panel.txt_box),
              static_cast<QWidget*>(panel.txt_label)}) {
            QVERIFY2(!hidden->isVisible(), qPrintable(hidden->objectName()));
        }
        QVERIFY(panel.chr_label->isVisible());
        QVERIFY(panel.clr_box->isVisible());
    }

    void a_tool_button_sets_the_panel_up_data() {
        QTest::addColumn<int>("tool");
        QTest::addColumn<Shown>("shown");
        QTest::addColumn<bool>("chr_enabled");
        QTest::addColumn<QString>("caption");
        // A fill covers the whole screen and takes no position, so all five flags are off.
        QTest::newRow("Fill") << 0 << Shown{false, false, false, false, false} << true
                              << "Filling tool selected.";
        // A horizontal line runs from x1 to x2 in one row and so has no y2. The vertical line
        // below is the reverse, with one column and two rows.
        QTest::newRow("H-line") << 1 << Shown{true, true, true, false, false} << true
                                << "Horizontal line tool selected.";
        QTest::newRow("V-line") << 2 << Shown{true, false, true, true, false} << true
                                << "Vertical line tool selected.";
        QTest::newRow("Rectangle")
            << 3 << Shown{true, true, true, true, false} << true << "Rectangle tool selected.";
        QTest::newRow("F-rectangle") << 4 << Shown{true, true, true, true, false} << true
                                     << "Filled rectangle tool selected.";
        // The text brings its own characters, so the chr box is switched off for this tool alone,
        // though it stays in view.
        QTest::newRow("Text") << 5 << Shown{true, false, true, false, true} << false
                              << "Text tool selected.";
    }
    void a_tool_button_sets_the_panel_up() {
        QFETCH(int, tool);
        QFETCH(Shown, shown);
        QFETCH(bool, chr_enabled);
        QFETCH(QString, caption);
        FormFixture fixture;
        MainForm& form = fixture.start();
        form.show();
        Panel panel(form);
        // Text is reached from Rectangle and the others from Text, so the second press is a real
        // change of tool in each row, Fill included, which is already selected at the start.
        panel.press_tool(tool == 5 ? 3 : 5); // start from some other tool
        panel.press_tool(tool);
        const ToolPanelWidgets& w = panel.widgets;
        QCOMPARE(tool_number(fixture.state().tool), tool);
        QCOMPARE(w.x1_box->isVisible(), shown.x1);
        QCOMPARE(w.x1_label->isVisible(), shown.x1);
        QCOMPARE(w.x2_box->isVisible(), shown.x2);
        QCOMPARE(w.x2_label->isVisible(), shown.x2);
        QCOMPARE(w.y1_box->isVisible(), shown.y1);
        QCOMPARE(w.y1_label->isVisible(), shown.y1);
        QCOMPARE(w.y2_box->isVisible(), shown.y2);
        QCOMPARE(w.y2_label->isVisible(), shown.y2);
        QCOMPARE(w.txt_box->isVisible(), shown.txt);
        QCOMPARE(w.txt_label->isVisible(), shown.txt);
        QVERIFY(w.chr_box->isVisible());
        QCOMPARE(w.chr_box->isEnabled(), chr_enabled);
        QCOMPARE(w.tool_label->text(), caption);
        // The captions differ in length, so the label must be resized with each change or a longer
        // one would be cut off.
        QCOMPARE(w.tool_label->size(), w.tool_label->sizeHint());
    }

    void pressing_the_selected_tool_again_resets_every_box() {
        FormFixture fixture;
        MainForm& form = fixture.start();
        form.show();
        Panel panel(form);
        panel.press_tool(3);
        // Each box gets a value that is not its default, so that a box left out of the reset would
        // show.
        for (QLineEdit* box : {panel.widgets.chr_box, panel.widgets.clr_box, panel.widgets.x1_box,
                               panel.widgets.x2_box, panel.widgets.y1_box, panel.widgets.y2_box}) {
            Panel::type(box, QStringLiteral("12"));
        }
        // Set directly and not typed, because the Rectangle tool hides this box. The reset has to
        // reach hidden boxes too.
        panel.widgets.txt_box->setText(QStringLiteral("typed"));
        panel.press_tool(3);
        QCOMPARE(panel.widgets.chr_box->text(), QStringLiteral("255"));
        QCOMPARE(panel.widgets.clr_box->text(), QStringLiteral("255"));
        QCOMPARE(panel.widgets.x1_box->text(), QStringLiteral("0"));
        QCOMPARE(panel.widgets.x2_box->text(), QStringLiteral("0"));
        QCOMPARE(panel.widgets.y1_box->text(), QStringLiteral("0"));
        QCOMPARE(panel.widgets.y2_box->text(), QStringLiteral("0"));
        QCOMPARE(panel.widgets.txt_box->text(), QStringLiteral("TEXT.."));
        // And switching to a tool that shares the boxes resets them too.
        Panel::type(panel.widgets.x1_box, QStringLiteral("9"));
        // Rectangle and Filled rectangle show the same boxes, so a value could easily be carried
        // over; the 9 must still give way to 0.
        panel.press_tool(4);
        QCOMPARE(panel.widgets.x1_box->text(), QStringLiteral("0"));
    }

    void do_draws_a_rectangle_and_redraws() {
        FormFixture fixture;
        MainForm& form = fixture.start();
        form.show();
        Panel panel(form);
        panel.press_tool(3);
        // Character 35 is "#". Colour 31 is 1 * 16 + 15, which the tiles below show as background
        // 1 and foreground 15.
        Panel::type(panel.widgets.chr_box, QStringLiteral("35"));
        Panel::type(panel.widgets.clr_box, QStringLiteral("31"));
        Panel::type(panel.widgets.x1_box, QStringLiteral("2"));
        Panel::type(panel.widgets.x2_box, QStringLiteral("5"));
        Panel::type(panel.widgets.y1_box, QStringLiteral("1"));
        Panel::type(panel.widgets.y2_box, QStringLiteral("3"));
        panel.press_do();

        QVERIFY(fixture.messages.shown.isEmpty());
        QVERIFY(fixture.session.changed());
        const TileGrid& tiles = *form.viewport->place;
        // The view shows 15 columns by 7 rows, 105 tiles, numbered row by row. Tile 17 is x 2, y
        // 1, a corner of the rectangle; tile 33 is x 3, y 2, inside it.
        for (int tile = 0; tile < 105; ++tile) {
            const int x = tile % 15;
            const int y = tile / 15;
            // Only the outline is drawn, so the tiles inside must still show the start-up "o" in
            // colour 42 = 2 * 16 + 10, background 2 and foreground 10, like those outside.
            const bool border =
                x >= 2 && x <= 5 && y >= 1 && y <= 3 && (x == 2 || x == 5 || y == 1 || y == 3);
            QCOMPARE(tiles.tile(tile).character, border ? U'#' : U'o');
            QCOMPARE(tiles.tile(tile).background,
                     border ? tile_palette_rgb(1) : tile_palette_rgb(2));
            QCOMPARE(tiles.tile(tile).foreground,
                     border ? tile_palette_rgb(15) : tile_palette_rgb(10));
        }
    }

    void do_with_the_defaults_fills_the_screen() {
        FormFixture fixture;
        MainForm& form = fixture.start();
        Panel panel(form);
        // No tool is pressed first: the panel opens with Fill and 255 in both boxes, so Do alone
        // is enough.
        panel.press_do();
        QVERIFY(std::all_of(fixture.state().screen_chr.bytes().begin(),
                            fixture.state().screen_chr.bytes().end(),
                            [](std::uint8_t byte) { return byte == 255; }));
        // One tile stands for the view. Character 255 is shown as U+00FF, and colour 255 = 15 * 16
        // + 15 has background 15.
        QCOMPARE(form.viewport->place->tile(50).character, U'\u00FF');
        QCOMPARE(form.viewport->place->tile(50).background, tile_palette_rgb(15));
        QVERIFY(fixture.session.changed());
    }

    void a_refused_box_warns_and_does_not_redraw() {
        FormFixture fixture;
        MainForm& form = fixture.start();
        form.show();
        Panel panel(form);
        panel.press_tool(1);
        // The box itself takes the 80; it is Do that refuses the value, before anything is drawn.
        Panel::type(panel.widgets.x1_box, QStringLiteral("80"));
        // The spy is made after the panel is set up, so it counts only what pressing Do sets off.
        const QSignalSpy screen_changes(&fixture.session, &ScreenSession::screen_changed);
        panel.press_do();
        QCOMPARE(fixture.messages.shown,
                 (QList<RecordedMessage>{{MessageIcon::warning, QStringLiteral("Wrong x 1 value! "),
                                          MessageButtons::ok}}));
        QCOMPARE(screen_changes.count(), 0);
        QCOMPARE(form.viewport->place->tile(0).character, U'o');
        // A refused Do must not mark the screen as changed either, or a quit would ask about work
        // that was never done.
        QVERIFY(!fixture.session.changed());
    }

    // The operation refused, so there is nothing new to show once the
    // warning is closed.
    void an_operations_own_warning_leaves_the_screen_as_shown() {
        FormFixture fixture;
        MainForm& form = fixture.start();
        form.show();
        Panel panel(form);
        panel.press_tool(1);
        // Each number is fine taken alone, so both boxes pass their own checks. It is their order,
        // 10 before 5, that the line operation refuses.
        Panel::type(panel.widgets.x1_box, QStringLiteral("10"));
        Panel::type(panel.widgets.x2_box, QStringLiteral("5"));
        const QSignalSpy screen_changes(&fixture.session, &ScreenSession::screen_changed);
        TileLook shown_during_warning;
        // Runs while the warning is up and keeps the first tile as it looks then, so a redraw made
        // before the message would be caught as well as one made after it.
        fixture.messages.on_show = [&](const RecordedMessage&) {
            shown_during_warning = form.viewport->place->tile(0);
        };
        panel.press_do();
        QCOMPARE(
            fixture.messages.shown,
            (QList<RecordedMessage>{
                {MessageIcon::warning, QStringLiteral("Error: x 1 > x 2!!"), MessageButtons::ok}}));
        QCOMPARE(shown_during_warning.character, U'o');
        QCOMPARE(screen_changes.count(), 0);
        QCOMPARE(form.viewport->place->tile(0).character, U'o');
        QVERIFY(!fixture.session.changed());
    }

    void the_text_tool_writes_the_typed_text() {
        FormFixture fixture;
        MainForm& form = fixture.start();
        form.show();
        Panel panel(form);
        panel.press_tool(5);
        // Colour 79 is 4 * 16 + 15, hence the background 4 checked for each letter below.
        Panel::type(panel.widgets.clr_box, QStringLiteral("79"));
        Panel::type(panel.widgets.x1_box, QStringLiteral("1"));
        Panel::type(panel.widgets.y1_box, QStringLiteral("2"));
        Panel::type(panel.widgets.txt_box, QString::fromUtf8("Café & €"));
        panel.press_do();
        const QString expected = QString::fromUtf8("Café & €");
        // The text starts at x 1, y 2, which is tile 2 * 15 + 1 = 31, and its eight characters run
        // to tile 38, still in the same row. Each is a single 16-bit unit, so the index counts
        // characters.
        for (int i = 0; i < expected.size(); ++i) {
            QCOMPARE(form.viewport->place->tile(31 + i).character, char32_t(expected[i].unicode()));
            QCOMPARE(form.viewport->place->tile(31 + i).background, tile_palette_rgb(4));
        }
        // The euro sign is the eighth character, at x 1 + 7 = 8. The screen stores it as the byte
        // 0x80, while the tile shows U+20AC.
        QCOMPARE(fixture.state().screen_chr(8, 2), 0x80);
        // The state keeps the text as UTF-8, not as the bytes that went to the screen.
        QCOMPARE(fixture.state().txt_val, expected.toStdString());
    }

    // One a cell the text takes: a letter and its accent are one, a
    // character beyond the 16-bit units one, as the text tool draws them.
    void the_texts_length_counts_the_cells_it_takes() {
        FormFixture fixture;
        MainForm& form = fixture.start();
        Panel panel(form);
        panel.press_tool(5);
        QCOMPARE(panel.widgets.text_length(), 6); // "TEXT.."
        // Five 16-bit units: the letter e, its accent, two for the emoji and one for the euro
        // sign. They take three cells, since the accent joins its letter and the emoji's pair is
        // one character.
        panel.widgets.txt_box->setText(QString::fromUtf8("e\u0301\U0001F600\u20AC"));
        QCOMPARE(panel.widgets.txt_box->text().size(), 5);
        QCOMPARE(panel.widgets.text_length(), 3);
        panel.widgets.txt_box->clear();
        QCOMPARE(panel.widgets.text_length(), 0);
    }

    void a_disabled_chr_box_is_still_checked() {
        FormFixture fixture;
        MainForm& form = fixture.start();
        Panel panel(form);
        panel.press_tool(5);
        // A disabled box takes no typing, but setText still changes it.
        panel.widgets.chr_box->setText(QStringLiteral("-.6")); // as a copy button would
        panel.press_do();
        // Do checks the chr box although the text tool draws without it, and the warning is the
        // only message, so the refusal comes before any drawing.
        QCOMPARE(fixture.messages.texts(), QStringList{QStringLiteral("Wrong chr value!")});
    }
};

QTEST_MAIN(ToolPanelWidgetsTest)
#include "tool_panel_widgets_test.moc"
