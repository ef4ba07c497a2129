// The command keys: Enter in any tool box runs Do as its button does, with
// the same warnings and one undo step; Ctrl+S saves and Ctrl+O loads from
// anywhere in the main window, a text box included.

#include "support/form_fixture.h"
#include "window/main_window/tool_panel_widgets.h"

#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace tilvern;

namespace {

// A rectangle of "#" from (2, 3) to (9, 8), ready for Do.
void set_up_rectangle(ToolPanelWidgets& panel) {
    // The tool is chosen before the boxes are filled, so the values below are the last thing set
    // before Do runs.
    QTest::mouseClick(panel.tool_button[3], Qt::LeftButton);
    const std::pair<QLineEdit*, const char*> texts[] = {
        {panel.chr_box, "35"}, {panel.clr_box, "78"}, {panel.x1_box, "2"},
        {panel.x2_box, "9"},   {panel.y1_box, "3"},   {panel.y2_box, "8"},
    };
    for (const auto& [box, text] : texts) {
        box->setText(QString::fromLatin1(text));
    }
}

// Ctrl+S and Ctrl+O are shortcuts, which Qt delivers only in an active window, so the form is
// shown and activated before any key is sent. The result of the wait is dropped: a timeout does
// not fail the test here, but the checks after the key would.
MainForm& shown_and_active(FormFixture& fixture) {
    MainForm& form = fixture.start();
    form.show();
    form.activateWindow();
    [[maybe_unused]] const bool active = QTest::qWaitForWindowActive(&form);
    return form;
}

} // namespace

class CommandKeysTest : public QObject {
    Q_OBJECT

  private slots:
    // Qt Test calls this slot for the rows of the test with the same name without _data. The boxes
    // are given by object name, and the test looks each one up in its own form.
    void enter_in_a_tool_box_runs_do_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<int>("key");
        for (const char* box : {"chr_box", "clr_box", "x1_box", "x2_box", "y1_box", "y2_box"}) {
            // The braces turn the enum into an int, because a value's type must match its column's
            // exactly.
            QTest::newRow(box) << QString::fromLatin1(box) << int{Qt::Key_Return};
        }
        QTest::newRow("txt_box") << QStringLiteral("txt_box") << int{Qt::Key_Return};
        // The keypad's Enter is a key code of its own in Qt, so handling Key_Return alone would
        // miss it.
        QTest::newRow("x1_box, keypad Enter") << QStringLiteral("x1_box") << int{Qt::Key_Enter};
    }
    void enter_in_a_tool_box_runs_do() {
        QFETCH(QString, box);
        QFETCH(int, key);
        FormFixture fixture;
        MainForm& form = shown_and_active(fixture);
        set_up_rectangle(*form.tool_panel);
        auto* target = form.findChild<QLineEdit*>(box);
        const QString text = target->text();
        QTest::keyClick(target, static_cast<Qt::Key>(key));
        QVERIFY(fixture.messages.shown.isEmpty());
        // Exactly one step: none would mean Enter did nothing, two that Do ran twice for one key.
        QCOMPARE(fixture.session.step_count(), 1);
        QCOMPARE(fixture.state().screen_chr(2, 3), std::uint8_t{'#'});
        QCOMPARE(fixture.state().screen_chr(9, 8), std::uint8_t{'#'});
        // (5, 5) lies inside the rectangle and is not 35, the code of "#", so only the outline was
        // drawn.
        QCOMPARE(fixture.state().screen_chr(5, 5), std::uint8_t{111});
        QCOMPARE(target->text(), text);
    }

    // The same warning as the button's, and nothing drawn.
    void a_refused_value_warns_as_do_does() {
        FormFixture fixture;
        MainForm& form = shown_and_active(fixture);
        set_up_rectangle(*form.tool_panel);
        // The screen has 23 rows, 0 to 22, so 23 is the first value refused. Enter is pressed in
        // another box, to show that Do checks them all and not just the one with the cursor.
        form.tool_panel->y2_box->setText(QStringLiteral("23"));
        QTest::keyClick(form.tool_panel->y1_box, Qt::Key_Return);
        QCOMPARE(fixture.messages.shown,
                 (QList<RecordedMessage>{{MessageIcon::warning, QStringLiteral("Wrong y 2 value!"),
                                          MessageButtons::ok}}));
        QCOMPARE(fixture.session.step_count(), 0);
        // And the operation's own warning, as Do gives it.
        form.tool_panel->y2_box->setText(QStringLiteral("3"));
        // Now y 1 and y 2 are both 3. Each value is in range alone, but a rectangle one row high
        // is refused by the operation itself.
        QTest::keyClick(form.tool_panel->y2_box, Qt::Key_Return);
        QCOMPARE(fixture.messages.shown.size(), 2);
        QCOMPARE(fixture.messages.shown.last().icon, MessageIcon::warning);
        QCOMPARE(fixture.session.step_count(), 0);
    }

    void ctrl_s_saves_from_a_text_box() {
        FormFixture fixture;
        MainForm& form = shown_and_active(fixture);
        const QString path = fixture.folder() + QStringLiteral("/keyed.bin");
        form.file_box->setText(path);
        // Without an unsaved change first, the check that changed() is false after saving would
        // prove nothing.
        fixture.make_unsaved();
        QTest::keyClick(form.tool_panel->x1_box, Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(fixture.messages.texts(), QStringList{QStringLiteral("Stuff saved!")});
        // 80 x 23 cells of two bytes each, character and colour, make 3680.
        QCOMPARE(QFile(path).size(), 3680);
        QVERIFY(!fixture.session.changed());
        QCOMPARE(form.file_box->text(), path);
        // The key must not reach the box as typing either, so its text is still the starting 0.
        QCOMPARE(form.tool_panel->x1_box->text(), QStringLiteral("0"));
    }

    void ctrl_o_loads_from_a_text_box() {
        FormFixture fixture;
        MainForm& form = shown_and_active(fixture);
        const QString path = fixture.folder() + QStringLiteral("/keyed.bin");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QByteArray cells;
        for (int cell = 0; cell < 80 * 23; ++cell) {
            cells.append('Q').append('\x1F');
        }
        file.write(cells);
        // Closed before the load, so that the buffered bytes are in the file when the form reads
        // it.
        file.close();
        form.file_box->setText(path);
        QTest::keyClick(form.file_box, Qt::Key_O, Qt::ControlModifier);
        QCOMPARE(fixture.messages.texts(), QStringList{QStringLiteral("All loaded!")});
        QCOMPARE(fixture.state().screen_chr(40, 11), std::uint8_t{'Q'});
        // A load is one undo step, like a drawing.
        QCOMPARE(fixture.session.step_count(), 1);
        QCOMPARE(form.file_box->text(), path);
    }
};

QTEST_MAIN(CommandKeysTest)
#include "command_keys_test.moc"
