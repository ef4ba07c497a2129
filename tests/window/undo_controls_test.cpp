// The Undo and Redo buttons and keys on the main window: when the buttons
// are enabled, that no other command of the window is a step, that they and
// the keys (in the whole-screen window too) undo and redo and redraw the
// tiles and nothing else, that a text box keeps the keys for itself, and
// that the close question follows the screen back and forth.

#include "support/form_fixture.h"
#include "window/controls/controls.h"
#include "window/main_window/tile_grid.h"
#include "window/main_window/tool_panel_widgets.h"
#include "window/main_window/undo_controls.h"
#include "window/main_window/viewport.h"
#include "window/whole_screen/whole_screen_form.h"

#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

using namespace tilvern;

namespace {

QPushButton* undo_button(MainForm& form) { return form.undo_controls->undo_button; }
QPushButton* redo_button(MainForm& form) { return form.undo_controls->redo_button; }

// The Fill tool (selected at start-up) with character chr in attribute 31.
void fill_with(MainForm& form, int chr) {
    form.tool_panel->chr_box->setText(QString::number(chr));
    form.tool_panel->clr_box->setText(QStringLiteral("31"));
    QTest::mouseClick(form.tool_panel->do_button, Qt::LeftButton);
}

void click_file_button(MainForm& form, QPushButton* button, const QString& path) {
    form.file_box->setText(path);
    QTest::mouseClick(button, Qt::LeftButton);
}

char32_t first_tile(MainForm& form) { return form.viewport->place->tile(0).character; }

// The box texts of the whole window, in the order the form holds them.
QStringList box_texts(MainForm& form) {
    QStringList texts;
    for (const QLineEdit* box : form.findChildren<QLineEdit*>()) {
        texts.append(box->text());
    }
    return texts;
}

// A shown, active main window with two fills on it, the second undone, so
// that there is a step to undo and one to redo: the screen is of A's, the
// start-up screen lies behind it and the screen of B's ahead.
class TwoFills {
  public:
    TwoFills() {
        form.show();
        // The keys need it; the tests of keys check it.
        active = QTest::qWaitForWindowActive(&form);
        fill_with(form, 'A');
        fill_with(form, 'B');
        QTest::mouseClick(undo_button(form), Qt::LeftButton);
    }

    FormFixture fixture;
    MainForm& form = fixture.start();
    bool active = false;
};

const QKeyCombination ctrl_z(Qt::ControlModifier, Qt::Key_Z);
const QKeyCombination ctrl_y(Qt::ControlModifier, Qt::Key_Y);
const QKeyCombination ctrl_shift_z(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_Z);

// A key as the window system delivers it: shortcuts get their chance first.
void press(QWidget* target, QKeyCombination key) {
    QTest::keyClick(target, key.key(), key.keyboardModifiers());
}

// A key handed to the box alone, with no shortcut in the way: what the key
// means in a text box.
void press_in_plain_box(QLineEdit* box, QKeyCombination key, const QString& text = {}) {
    QKeyEvent event(QEvent::KeyPress, key.key(), key.keyboardModifiers(), text);
    static_cast<QObject*>(box)->event(&event);
}

} // namespace

class UndoControlsTest : public QObject {
    Q_OBJECT

  private slots:
    void buttons_follow_what_there_is_to_undo_and_redo() {
        FormFixture fixture;
        MainForm& form = fixture.start();
        const auto expect_enabled = [&](bool undo, bool redo) {
            QCOMPARE(undo_button(form)->isEnabled(), undo);
            QCOMPARE(redo_button(form)->isEnabled(), redo);
        };
        expect_enabled(false, false);
        form.tool_panel->chr_box->setText(QStringLiteral("256"));
        QTest::mouseClick(form.tool_panel->do_button, Qt::LeftButton);
        expect_enabled(false, false);
        click_file_button(form, form.load_button, fixture.folder() + QStringLiteral("/none.bin"));
        expect_enabled(false, false);

        fill_with(form, 'A');
        expect_enabled(true, false);
        QTest::mouseClick(undo_button(form), Qt::LeftButton);
        expect_enabled(false, true);
        QTest::mouseClick(redo_button(form), Qt::LeftButton);
        expect_enabled(true, false);
        QTest::mouseClick(undo_button(form), Qt::LeftButton);

        // A Save is no step; a Load is, and drops the redo part.
        const QString path = fixture.folder() + QStringLiteral("/saved.bin");
        click_file_button(form, form.save_button, path);
        expect_enabled(false, true);
        click_file_button(form, form.load_button, path);
        expect_enabled(true, false);
    }

    // Only a Do that drew and a Load that succeeded are steps. After one fill,
    // each of these leaves the history as it was: one Undo takes back the
    // fill and reaches the start-up screen, with nothing left to undo.
    void nothing_else_is_a_step_data() {
        QTest::addColumn<QString>("event");
        QTest::addColumn<bool>("changed_after_undo"); // a Save marks the fill saved
        for (const char* control :
             {"h_scroll", "v_scroll", "b_scroll", "f_scroll", "tool_button(0)", "tool_button(1)",
              "tool_button(2)", "tool_button(3)", "tool_button(4)", "tool_button(5)", "dec_to_chr",
              "dec_to_clr", "chr_button", "clr_button", "place(0)", "credits_button",
              "whole_screen_button"}) {
            QTest::addRow("%s", control) << control << false;
        }
        QTest::newRow("a Do refused at a box") << "refused box" << false;
        QTest::newRow("a Do refused by its operation") << "refused operation" << false;
        QTest::newRow("a failed Load") << "failed load" << false;
        QTest::newRow("a failed Save") << "failed save" << false;
        QTest::newRow("a Save") << "save" << true;
    }
    void nothing_else_is_a_step() {
        QFETCH(QString, event);
        QFETCH(bool, changed_after_undo);
        FormFixture fixture;
        MainForm& form = fixture.start();
        const EditorState start_up = fixture.state();
        fill_with(form, 'A');
        ToolPanelWidgets& tools = *form.tool_panel;
        if (event == QLatin1String("h_scroll") || event == QLatin1String("v_scroll") ||
            event == QLatin1String("b_scroll") || event == QLatin1String("f_scroll")) {
            form.findChild<QScrollBar*>(event)->setValue(5);
        } else if (event == QLatin1String("place(0)")) {
            QTest::mouseClick(form.viewport->place, Qt::LeftButton, {},
                              TileGrid::tile_rect(0).center());
        } else if (event == QLatin1String("credits_button")) {
            QTimer::singleShot(0, [] {
                if (QWidget* credits = QApplication::activeModalWidget()) {
                    credits->close();
                }
            });
            QTest::mouseClick(form.credits_button, Qt::LeftButton);
            QCOMPARE(QApplication::activeModalWidget(), nullptr);
        } else if (event == QLatin1String("refused box")) {
            tools.chr_box->setText(QStringLiteral("256"));
            QTest::mouseClick(tools.do_button, Qt::LeftButton);
        } else if (event == QLatin1String("refused operation")) {
            tools.tool_button[1]->click();
            tools.x1_box->setText(QStringLiteral("9"));
            tools.x2_box->setText(QStringLiteral("8"));
            QTest::mouseClick(tools.do_button, Qt::LeftButton);
        } else if (event == QLatin1String("failed load")) {
            click_file_button(form, form.load_button, fixture.folder());
        } else if (event == QLatin1String("failed save")) {
            click_file_button(form, form.save_button, fixture.folder());
        } else if (event == QLatin1String("save")) {
            click_file_button(form, form.save_button,
                              fixture.folder() + QStringLiteral("/saved.bin"));
        } else {
            auto* button = form.findChild<QPushButton*>(event);
            QVERIFY(button != nullptr);
            QTest::mouseClick(button, Qt::LeftButton);
        }
        QCOMPARE(first_tile(form), U'A');
        QVERIFY(undo_button(form)->isEnabled());
        QVERIFY(!redo_button(form)->isEnabled());

        QTest::mouseClick(undo_button(form), Qt::LeftButton);
        QCOMPARE(fixture.state().screen_chr, start_up.screen_chr);
        QCOMPARE(fixture.state().screen_clr, start_up.screen_clr);
        QCOMPARE(fixture.session.changed(), changed_after_undo);
        QVERIFY(!undo_button(form)->isEnabled());
        QVERIFY(redo_button(form)->isEnabled());
    }

    void undo_and_redo_redraw_the_tiles_and_change_nothing_else() {
        TwoFills two;
        MainForm& form = two.form;
        form.viewport->h_scroll->setValue(10);
        form.viewport->v_scroll->setValue(4);
        form.tool_panel->tool_button[5]->click();
        form.tool_panel->txt_box->setText(QStringLiteral("typed"));
        form.file_box->setText(QStringLiteral("elsewhere.bin"));
        const QStringList texts = box_texts(form);
        const QString tool_caption = form.tool_panel->tool_label->text();
        QCOMPARE(first_tile(form), U'A');

        QTest::mouseClick(undo_button(form), Qt::LeftButton);
        QCOMPARE(first_tile(form), U'o');
        QTest::mouseClick(redo_button(form), Qt::LeftButton);
        QCOMPARE(first_tile(form), U'A');
        QTest::mouseClick(redo_button(form), Qt::LeftButton);
        QCOMPARE(first_tile(form), U'B');

        QCOMPARE(form.viewport->h_scroll->value(), 10);
        QCOMPARE(form.viewport->v_scroll->value(), 4);
        QCOMPARE(form.viewport->coords_label->text(),
                 QStringLiteral("screen x = 10, screen y = 4"));
        QCOMPARE(box_texts(form), texts);
        QCOMPARE(form.tool_panel->tool_label->text(), tool_caption);
        QCOMPARE(two.fixture.state().tool, Tool::text);
        QVERIFY(two.fixture.messages.shown.isEmpty());
    }

    // Pressing Undo from the keyboard until nothing is left leaves the focus
    // on Redo, the button that can now take the steps again, and the other
    // way round; it does not pass the other button by.
    void a_button_with_nothing_left_hands_the_focus_to_the_other() {
        FormFixture fixture;
        MainForm& form = fixture.start();
        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        fill_with(form, 'A');
        fill_with(form, 'B');
        undo_button(form)->setFocus();
        const auto press_space = [] {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        };

        press_space();
        QCOMPARE(first_tile(form), U'A');
        QCOMPARE(QApplication::focusWidget(), undo_button(form));
        press_space();
        QCOMPARE(first_tile(form), U'o');
        QCOMPARE(QApplication::focusWidget(), redo_button(form));
        press_space();
        QCOMPARE(first_tile(form), U'A');
        QCOMPARE(QApplication::focusWidget(), redo_button(form));
        press_space();
        QCOMPARE(first_tile(form), U'B');
        QCOMPARE(QApplication::focusWidget(), undo_button(form));
    }

    void keys_undo_and_redo_outside_the_text_boxes_data() {
        QTest::addColumn<QKeyCombination>("key");
        QTest::addColumn<QString>("focus");
        QTest::addColumn<char32_t>("shown");
        for (const char* focus : {"do_button", "h_scroll", "tool_button(2)", "main_form"}) {
            QTest::addRow("Ctrl+Z on %s", focus) << ctrl_z << focus << U'o';
            QTest::addRow("Ctrl+Y on %s", focus) << ctrl_y << focus << U'B';
            QTest::addRow("Ctrl+Shift+Z on %s", focus) << ctrl_shift_z << focus << U'B';
        }
    }
    void keys_undo_and_redo_outside_the_text_boxes() {
        QFETCH(QKeyCombination, key);
        QFETCH(QString, focus);
        QFETCH(char32_t, shown);
        TwoFills two;
        QVERIFY(two.active);
        MainForm& form = two.form;
        QWidget* target = focus == form.objectName() ? &form : form.findChild<QWidget*>(focus);
        QVERIFY(target != nullptr);
        target->setFocus();
        press(target, key);
        QCOMPARE(first_tile(form), shown);
        QCOMPARE(two.fixture.state().screen_chr(0, 0), static_cast<std::uint8_t>(shown));
        QVERIFY(two.fixture.messages.shown.isEmpty());
    }

    // The whole-screen window, which follows every undo and redo, takes the
    // keys as the main window does.
    void keys_undo_and_redo_in_the_whole_screen_window_data() {
        QTest::addColumn<QKeyCombination>("key");
        QTest::addColumn<QString>("focus");
        QTest::addColumn<char32_t>("shown");
        for (const char* focus : {"pc_text_check", "export_button"}) {
            QTest::addRow("Ctrl+Z on %s", focus) << ctrl_z << focus << U'o';
            QTest::addRow("Ctrl+Y on %s", focus) << ctrl_y << focus << U'B';
            QTest::addRow("Ctrl+Shift+Z on %s", focus) << ctrl_shift_z << focus << U'B';
        }
    }
    void keys_undo_and_redo_in_the_whole_screen_window() {
        QFETCH(QKeyCombination, key);
        QFETCH(QString, focus);
        QFETCH(char32_t, shown);
        TwoFills two;
        MainForm& form = two.form;
        QTest::mouseClick(form.whole_screen_button, Qt::LeftButton);
        QWidget* view = form.whole_screen();
        view->activateWindow();
        QVERIFY(QTest::qWaitFor([view] { return QApplication::activeWindow() == view; }));
        QWidget* target = view->findChild<QWidget*>(focus);
        QVERIFY(target != nullptr);
        target->setFocus();
        press(target, key);
        QCOMPARE(first_tile(form), shown);
        QCOMPARE(two.fixture.state().screen_chr(0, 0), static_cast<std::uint8_t>(shown));
        QVERIFY(two.fixture.messages.shown.isEmpty());
    }

    // In a text box the keys do there what they do in any text box, and the
    // screen and its history stay as they were. Offscreen, a line edit binds
    // all three keys itself; where it does not (Ctrl+Y under X without a
    // desktop), e2e/undo_after_save.sh shows the box claims them still.
    void a_text_box_keeps_the_keys_data() {
        QTest::addColumn<QKeyCombination>("key");
        QTest::addColumn<QString>("box");
        QTest::addColumn<int>("tool"); // one that shows and enables the box
        const std::pair<const char*, Tool> boxes[] = {{"file_box", Tool::fill},
                                                      {"chr_box", Tool::fill},
                                                      {"txt_box", Tool::text},
                                                      {"character_box", Tool::fill},
                                                      {"colour_box", Tool::fill}};
        for (const auto& [box, tool] : boxes) {
            QTest::addRow("Ctrl+Z in %s", box) << ctrl_z << box << tool_number(tool);
            QTest::addRow("Ctrl+Y in %s", box) << ctrl_y << box << tool_number(tool);
            QTest::addRow("Ctrl+Shift+Z in %s", box) << ctrl_shift_z << box << tool_number(tool);
        }
    }
    void a_text_box_keeps_the_keys() {
        QFETCH(QKeyCombination, key);
        QFETCH(QString, box);
        QFETCH(int, tool);
        TwoFills two;
        QVERIFY(two.active);
        MainForm& form = two.form;
        form.tool_panel->tool_button[static_cast<std::size_t>(tool)]->click();
        auto* in_form = form.findChild<QLineEdit*>(box);
        QVERIFY(in_form != nullptr);
        QVERIFY(in_form->isVisible() && in_form->isEnabled());
        QLineEdit plain;
        plain.setMaxLength(in_form->maxLength());
        plain.setText(in_form->text());
        // Two edits, one taken back: each box has an edit to undo and one to redo.
        in_form->setFocus();
        in_form->end(false);
        QTest::keyClicks(in_form, QStringLiteral("12"));
        press(in_form, ctrl_z);
        plain.end(false);
        press_in_plain_box(&plain, {Qt::Key_1}, QStringLiteral("1"));
        press_in_plain_box(&plain, {Qt::Key_2}, QStringLiteral("2"));
        press_in_plain_box(&plain, ctrl_z);
        QCOMPARE(in_form->text(), plain.text());
        const EditorState before = two.fixture.state();

        press(in_form, key);
        press_in_plain_box(&plain, key);
        QCOMPARE(in_form->text(), plain.text());
        QCOMPARE(two.fixture.state().screen_chr, before.screen_chr);
        QCOMPARE(first_tile(form), U'A');
        QVERIFY(undo_button(form)->isEnabled());
        QVERIFY(redo_button(form)->isEnabled());
    }

    // Every text box keeps the keys, wherever and whenever it is made: the
    // main window's, and one made after the undo controls in either window.
    // Offscreen an editable box binds all three keys itself and would keep
    // them anyway; a read-only box binds none of them, as a box under X
    // without a desktop binds no Ctrl+Y, so that there only the box's claim
    // on the keys keeps them from the window's shortcuts.
    void every_text_box_keeps_the_keys_data() {
        QTest::addColumn<QKeyCombination>("key");
        QTest::addColumn<bool>("in_whole_screen");
        QTest::addColumn<bool>("made_later");
        QTest::addColumn<bool>("read_only");
        const std::pair<const char*, QKeyCombination> keys[] = {
            {"Ctrl+Z", ctrl_z}, {"Ctrl+Y", ctrl_y}, {"Ctrl+Shift+Z", ctrl_shift_z}};
        const struct {
            const char* name;
            bool in_whole_screen;
            bool made_later;
        } boxes[] = {{"the file box", false, false},
                     {"a box made later in the main window", false, true},
                     {"a box made later in the whole-screen window", true, true}};
        for (const auto& [key_name, key] : keys) {
            for (const auto& box : boxes) {
                for (const bool read_only : {false, true}) {
                    QTest::addRow("%s in %s%s", key_name, box.name, read_only ? ", read-only" : "")
                        << key << box.in_whole_screen << box.made_later << read_only;
                }
            }
        }
    }
    void every_text_box_keeps_the_keys() {
        QFETCH(QKeyCombination, key);
        QFETCH(bool, in_whole_screen);
        QFETCH(bool, made_later);
        QFETCH(bool, read_only);
        TwoFills two;
        QVERIFY(two.active);
        MainForm& form = two.form;
        QWidget* window = &form;
        if (in_whole_screen) {
            QTest::mouseClick(form.whole_screen_button, Qt::LeftButton);
            window = form.whole_screen();
            window->activateWindow();
            QVERIFY(QTest::qWaitFor([window] { return QApplication::activeWindow() == window; }));
        }
        QLineEdit* box =
            made_later ? make_box(window, "later_box", {8, 8, 100, 19}) : form.file_box;
        box->show();
        box->setReadOnly(read_only);
        QLineEdit plain;
        plain.setReadOnly(read_only);
        plain.setText(box->text());
        // Two edits, one taken back, where the box takes edits.
        box->setFocus();
        box->end(false);
        QTest::keyClicks(box, QStringLiteral("12"));
        press(box, ctrl_z);
        plain.end(false);
        press_in_plain_box(&plain, {Qt::Key_1}, QStringLiteral("1"));
        press_in_plain_box(&plain, {Qt::Key_2}, QStringLiteral("2"));
        press_in_plain_box(&plain, ctrl_z);
        QCOMPARE(box->text(), plain.text());
        QCOMPARE(first_tile(form), U'A');

        press(box, key);
        press_in_plain_box(&plain, key);
        QCOMPARE(box->text(), plain.text());
        QCOMPARE(two.fixture.state().screen_chr(0, 0), std::uint8_t{'A'});
        QCOMPARE(first_tile(form), U'A');
        QVERIFY(undo_button(form)->isEnabled());
        QVERIFY(redo_button(form)->isEnabled());
        QVERIFY(two.fixture.messages.shown.isEmpty());
    }

    // Ctrl+Z in a box is the box's own undo, whatever the platform binds.
    void ctrl_z_in_a_box_takes_back_its_typing() {
        TwoFills two;
        QVERIFY(two.active);
        QLineEdit* box = two.form.tool_panel->x1_box;
        two.form.tool_panel->tool_button[1]->click();
        box->setFocus();
        const QString before = box->text();
        QTest::keyClicks(box, QStringLiteral("7"));
        QVERIFY(box->text() != before);
        press(box, ctrl_z);
        QCOMPARE(box->text(), before);
        QCOMPARE(first_tile(two.form), U'A');
    }

    void keys_with_nothing_to_undo_or_redo_do_nothing() {
        FormFixture fixture;
        MainForm& form = fixture.start();
        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        form.tool_panel->do_button->setFocus();
        const EditorState before = fixture.state();
        for (const QKeyCombination key : {ctrl_z, ctrl_y, ctrl_shift_z}) {
            press(form.tool_panel->do_button, key);
        }
        QCOMPARE(fixture.state().screen_chr, before.screen_chr);
        QCOMPARE(fixture.state().screen_clr, before.screen_clr);
        QVERIFY(!fixture.session.changed());
        QVERIFY(fixture.messages.shown.isEmpty());
    }

    // The close question, as the user meets it.

    void undoing_the_drawings_since_a_save_closes_without_a_question() {
        FormFixture fixture;
        MainForm& form = fixture.start();
        fill_with(form, 'A');
        click_file_button(form, form.save_button, fixture.folder() + QStringLiteral("/end.bin"));
        fill_with(form, 'B');
        QTest::mouseClick(undo_button(form), Qt::LeftButton);
        fixture.messages.shown.clear();
        QVERIFY(form.close());
        QVERIFY(fixture.messages.shown.isEmpty());
    }

    void undoing_a_load_over_unsaved_work_brings_the_question_back() {
        FormFixture fixture;
        MainForm& form = fixture.start();
        const QString path = fixture.folder() + QStringLiteral("/other.bin");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(3680, '\x41'));
        file.close();
        fill_with(form, 'W');
        click_file_button(form, form.load_button, path);
        QVERIFY(!fixture.session.changed());
        QTest::mouseClick(undo_button(form), Qt::LeftButton);
        QCOMPARE(first_tile(form), U'W');
        fixture.messages.shown.clear();
        fixture.messages.answer_next(MessageAnswer::no);
        QVERIFY(!form.close());
        QCOMPARE(fixture.messages.shown.size(), 1);
        QCOMPARE(fixture.messages.shown.first().icon, MessageIcon::question);
    }
};

QTEST_MAIN(UndoControlsTest)
#include "undo_controls_test.moc"
