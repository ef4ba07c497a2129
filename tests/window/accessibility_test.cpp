// What a screen reader finds: every control named as a user would name it,
// the tiles as cells with their character and colours, pressable like a
// click, and the preview with its character and colours as the pickers
// change them.

#include "support/form_fixture.h"
#include "window/main_window/picker_widgets.h"
#include "window/main_window/viewport.h"

#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

using namespace tilvern;

namespace {

// Walks depth first and lists each node before its descendants. The interfaces belong to Qt's
// accessibility cache, so nobody here may delete them.
void collect(QAccessibleInterface* node, QList<QAccessibleInterface*>& into) {
    for (int i = 0; i < node->childCount(); ++i) {
        // A child that yields no interface is skipped, since the recursion would dereference it.
        if (QAccessibleInterface* child = node->child(i)) {
            into.append(child);
            collect(child, into);
        }
    }
}

// The form's own node is where the walk starts and is not in the list. The pointers are of use
// only while the form lives.
QList<QAccessibleInterface*> every_node(MainForm& form) {
    QList<QAccessibleInterface*> nodes;
    collect(QAccessible::queryAccessibleInterface(&form), nodes);
    return nodes;
}

// The widget must exist: Qt gives a null interface for a null widget, and the call to text() would
// then dereference it.
QString name_of(QWidget* widget) {
    return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name);
}

QString description_of(QWidget* widget) {
    return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Description);
}

// Decides which nodes must carry a name. Roles that are not listed, such as static text and panes,
// are passed over, so a new kind of control goes unchecked until its role is added here.
bool is_control(QAccessible::Role role) {
    switch (role) {
    case QAccessible::Button:
    case QAccessible::EditableText:
    case QAccessible::ScrollBar:
    case QAccessible::Table:
        return true;
    default:
        return false;
    }
}

} // namespace

// Qt Test runs the private slots as tests, and a slot ending in `_data` supplies the rows for the
// slot of the same name without it. Each test starts a form from its own `FormFixture`, so scroll
// positions, pickers and screen changes do not carry over.
class AccessibilityTest : public QObject {
    Q_OBJECT

  private slots:
    void every_control_has_a_name() {
        FormFixture fixture;
        MainForm& form = fixture.start();
        form.show();
        int controls = 0;
        for (QAccessibleInterface* node : every_node(form)) {
            if (!is_control(node->role())) {
                continue;
            }
            ++controls;
            const QObject* object = node->object();
            // A tile may have no QObject behind it, so the failure message falls back to fixed
            // words instead of asking a null object for its name. Trimming makes a name of blanks
            // count as missing.
            QVERIFY2(!node->text(QAccessible::Name).trimmed().isEmpty(),
                     qPrintable(object ? object->objectName() : QStringLiteral("a tile")));
        }
        // The walk reached the tiles and the controls around them.
        QVERIFY(controls > 105);
    }

    // The first column holds object names, which must match the widgets' own exactly, parentheses
    // included, as in "tool_button(4)". The preview's expected name contains the character it
    // shows at start-up.
    void controls_are_named_as_a_user_would_data() {
        QTest::addColumn<QString>("object");
        QTest::addColumn<QString>("name");
        QTest::newRow("file_box") << "file_box"
                                  << "Screen file path";
        QTest::newRow("load_button") << "load_button"
                                     << "Load screen";
        QTest::newRow("tool_button(4)") << "tool_button(4)"
                                        << "F-rectangle";
        QTest::newRow("chr_box") << "chr_box"
                                 << "chr";
        QTest::newRow("x1_box") << "x1_box"
                                << "x 1";
        QTest::newRow("y2_box") << "y2_box"
                                << "y 2";
        QTest::newRow("txt_box") << "txt_box"
                                 << "txt";
        QTest::newRow("do_button") << "do_button"
                                   << "Do";
        QTest::newRow("dec_to_chr") << "dec_to_chr"
                                    << "Get character";
        QTest::newRow("dec_to_clr") << "dec_to_clr"
                                    << "Split colour value";
        QTest::newRow("chr_button") << "chr_button"
                                    << "chr";
        QTest::newRow("character_box") << "character_box"
                                       << "Character code";
        QTest::newRow("colour_box") << "colour_box"
                                    << "Colour value";
        QTest::newRow("b_scroll") << "b_scroll"
                                  << "Background colour";
        QTest::newRow("f_scroll") << "f_scroll"
                                  << "Text colour";
        QTest::newRow("h_scroll") << "h_scroll"
                                  << "Viewport column";
        QTest::newRow("v_scroll") << "v_scroll"
                                  << "Viewport row";
        QTest::newRow("place") << "place"
                               << "Screen tiles";
        QTest::newRow("preview") << "preview"
                                 << "Preview: K";
        QTest::newRow("undo_button") << "undo_button"
                                     << "Undo";
        QTest::newRow("redo_button") << "redo_button"
                                     << "Redo";
    }
    void controls_are_named_as_a_user_would() {
        QFETCH(QString, object);
        QFETCH(QString, name);
        FormFixture fixture;
        MainForm& form = fixture.start();
        // The lookup searches all descendants of the form by object name and gives null when
        // nothing matches, so renaming a widget makes `name_of` fail on a null interface instead
        // of reporting a wrong name.
        QCOMPARE(name_of(form.findChild<QWidget*>(object)), name);
    }

    // The grid's children are the visible tiles, row by row, 15 columns by 7 rows. Child 0 is the
    // tile at the viewport's upper left corner, whichever cell that shows at the time.
    void tiles_say_their_cell_character_and_colours() {
        FormFixture fixture;
        MainForm& form = fixture.start();
        form.show();
        QAccessibleInterface* grid = QAccessible::queryAccessibleInterface(form.viewport->place);
        QCOMPARE(grid->childCount(), 105);
        QCOMPARE(grid->child(0)->text(QAccessible::Name), QStringLiteral("Cell 0, 0: o"));
        // The colour value has the background in its high four bits and the text colour in its low
        // four. The start screen's 42 is 2 * 16 + 10, which is read as light green on green.
        QCOMPARE(grid->child(0)->text(QAccessible::Description),
                 QStringLiteral("light green on green"));
        QCOMPARE(grid->indexOfChild(grid->child(17)), 17);

        // Both changed cells lie outside the part of the screen visible at the start, so their
        // text can be heard only after the scrolling below.
        fixture.change_screen([&](ScreenSnapshot& screen) { screen.screen_chr(79, 22) = 32; });
        fixture.change_screen([&](ScreenSnapshot& screen) { screen.screen_clr(79, 22) = 0xF0; });
        fixture.change_screen([&](ScreenSnapshot& screen) { screen.screen_chr(65, 16) = 38; });
        fixture.change_screen([&](ScreenSnapshot& screen) { screen.screen_clr(65, 16) = 0x6E; });
        // With the corner at (65, 16), the last tile, child 104 = 6 * 15 + 14, shows column 65 +
        // 14 = 79 and row 16 + 6 = 22, the last cell used here.
        form.viewport->h_scroll->setValue(65);
        form.viewport->v_scroll->setValue(16);
        // The grid interface was fetched before the scrolling, so this also checks that names are
        // worked out from the current position and not kept from earlier.
        QCOMPARE(grid->child(0)->text(QAccessible::Name), QStringLiteral("Cell 65, 16: &"));
        QCOMPARE(grid->child(0)->text(QAccessible::Description),
                 QStringLiteral("light yellow on yellow"));
        QCOMPARE(grid->child(104)->text(QAccessible::Name), QStringLiteral("Cell 79, 22: code 32"));
        QCOMPARE(grid->child(104)->text(QAccessible::Description),
                 QStringLiteral("black on bright white"));
    }

    void the_preview_says_its_character_and_colours() {
        FormFixture fixture;
        MainForm& form = fixture.start();
        PickerWidgets& pickers = *form.pickers;
        // Start-up shows "K" on blue in light blue.
        QCOMPARE(name_of(pickers.preview), QStringLiteral("Preview: K"));
        QCOMPARE(description_of(pickers.preview), QStringLiteral("light blue on blue"));

        pickers.chr_preview(38);
        QCOMPARE(name_of(pickers.preview), QStringLiteral("Preview: &"));
        // A blank would leave nothing to hear after the colon, so its code is spoken instead.
        pickers.chr_preview(32);
        QCOMPARE(name_of(pickers.preview), QStringLiteral("Preview: code 32"));
        // The leading space is deliberate: the number must be read in spite of it, and the end of
        // the test expects the box to keep it.
        pickers.character_box->setText(QStringLiteral(" 65"));
        QTest::mouseClick(pickers.dec_to_chr, Qt::LeftButton);
        QCOMPARE(name_of(pickers.preview), QStringLiteral("Preview: A"));

        // Moving one scroll bar changes one colour only: the text colour stays light blue here,
        // and the red background stays when the other bar moves.
        pickers.b_scroll->setValue(4);
        QCOMPARE(description_of(pickers.preview), QStringLiteral("light blue on red"));
        pickers.f_scroll->setValue(14);
        QCOMPARE(description_of(pickers.preview), QStringLiteral("light yellow on red"));
        // The button splits the number by 16. 7 gives background 0 and text 7, 255 gives 15 for
        // both, and 138 = 8 * 16 + 10 gives light green on grey.
        pickers.colour_box->setText(QStringLiteral("7"));
        QTest::mouseClick(pickers.dec_to_clr, Qt::LeftButton);
        QCOMPARE(description_of(pickers.preview), QStringLiteral("white on black"));
        pickers.colour_box->setText(QStringLiteral("255"));
        QTest::mouseClick(pickers.dec_to_clr, Qt::LeftButton);
        QCOMPARE(description_of(pickers.preview), QStringLiteral("bright white on bright white"));
        pickers.colour_box->setText(QStringLiteral("138"));
        QTest::mouseClick(pickers.dec_to_clr, Qt::LeftButton);
        QCOMPARE(description_of(pickers.preview), QStringLiteral("light green on grey"));

        // What a screen reader hears of the preview, it hears of nothing else.
        QCOMPARE(pickers.preview->text(), QStringLiteral("A"));
        // The boxes must still hold what was typed, since neither button may rewrite its input
        // while it updates the preview.
        QCOMPARE(pickers.character_box->text(), QStringLiteral(" 65"));
        QCOMPARE(pickers.colour_box->text(), QStringLiteral("138"));
    }

    // Codes are spoken as Windows-1252 characters, so 128 is the euro sign. Those that show
    // nothing are spoken as numbers: control codes, blanks of either kind and the soft hyphen.
    void the_preview_and_a_tile_say_a_character_alike_data() {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("said");
        QTest::newRow("a letter") << 65 << QStringLiteral("A");
        QTest::newRow("an accented letter") << 233 << QStringLiteral("\u00E9");
        QTest::newRow("the euro sign") << 128 << QStringLiteral("\u20AC");
        QTest::newRow("nul") << 0 << QStringLiteral("code 0");
        QTest::newRow("a control code") << 129 << QStringLiteral("code 129");
        QTest::newRow("a blank") << 32 << QStringLiteral("code 32");
        QTest::newRow("a no-break space") << 160 << QStringLiteral("code 160");
        QTest::newRow("a soft hyphen, drawn as nothing") << 173 << QStringLiteral("code 173");
    }
    void the_preview_and_a_tile_say_a_character_alike() {
        QFETCH(int, code);
        QFETCH(QString, said);
        FormFixture fixture;
        MainForm& form = fixture.start();
        form.pickers->chr_preview(code);
        // Cell (0, 0) is what child 0 shows as long as nothing has been scrolled, so the preview
        // and the tile now hold the same code.
        fixture.change_screen([&](ScreenSnapshot& screen) {
            screen.screen_chr(0, 0) = static_cast<std::uint8_t>(code);
        });
        // Both expectations end in the same `said`, so a change to the wording in one place but
        // not the other fails here.
        QCOMPARE(name_of(form.pickers->preview), QStringLiteral("Preview: ") + said);
        QCOMPARE(QAccessible::queryAccessibleInterface(form.viewport->place)
                     ->child(0)
                     ->text(QAccessible::Name),
                 QStringLiteral("Cell 0, 0: ") + said);
    }

    void pressing_a_tile_opens_its_report() {
        FormFixture fixture;
        MainForm& form = fixture.start();
        // Child 16 is the second tile of the second row, 1 * 15 + 1, hence cell (1, 1) in the
        // report. A tile off the diagonal would be needed to notice x and y being swapped.
        QAccessibleInterface* tile =
            QAccessible::queryAccessibleInterface(form.viewport->place)->child(16);
        QAccessibleActionInterface* actions = tile->actionInterface();
        // Stops the test here if the tile offers no actions, since the next call would go through
        // a null pointer.
        QVERIFY(actions != nullptr);
        actions->doAction(QAccessibleActionInterface::pressAction());
        // Comparing the whole list also proves that one press gives one message. The report must
        // be there as soon as `doAction` returns, because nothing here waits for it.
        QCOMPARE(fixture.messages.texts(),
                 QStringList{QStringLiteral("x = 1\r\ny = 1\r\nchr = 111\r\nclr = 42")});
    }
};

// Supplies main with an application object, which widgets need before they can be created. The
// include after it brings in the meta-object code, needed because the Q_OBJECT class is defined in
// a source file and not in a header.
QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
