// What a keyboard user meets in the main window and the whole-screen window:
// the arrow keys on the scroll bars and the keys that close a window.

#include "support/form_fixture.h"
#include "window/main_window/picker_widgets.h"
#include "window/main_window/viewport.h"

#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>

using namespace tilvern;

namespace {

QScrollBar* bar_named(MainForm& form, const QString& name) {
    return form.findChild<QScrollBar*>(name);
}

} // namespace

class KeyboardUseTest : public QObject {
    Q_OBJECT

  private slots:
    // Each bar starts in the middle of its range, so a step either way shows.
    void arrow_keys_move_a_bar_the_way_they_point_data() {
        QTest::addColumn<QString>("bar");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("value");
        const struct {
            const char* bar;
            int start;
        } bars[] = {{"h_scroll", 30}, {"v_scroll", 8}, {"b_scroll", 7}, {"f_scroll", 7}};
        for (const auto& bar : bars) {
            const bool horizontal = QByteArray(bar.bar) != "v_scroll";
            const int towards_maximum = horizontal ? Qt::Key_Right : Qt::Key_Down;
            const int towards_minimum = horizontal ? Qt::Key_Left : Qt::Key_Up;
            QTest::addRow("%s, %s", bar.bar, horizontal ? "right" : "down")
                << QString::fromLatin1(bar.bar) << bar.start << towards_maximum << bar.start + 1;
            QTest::addRow("%s, %s", bar.bar, horizontal ? "left" : "up")
                << QString::fromLatin1(bar.bar) << bar.start << towards_minimum << bar.start - 1;
        }
    }
    void arrow_keys_move_a_bar_the_way_they_point() {
        QFETCH(QString, bar);
        QFETCH(int, start);
        QFETCH(int, key);
        QFETCH(int, value);
        FormFixture fixture;
        MainForm& form = fixture.start();
        QScrollBar* scroll_bar = bar_named(form, bar);
        QVERIFY(scroll_bar != nullptr);
        scroll_bar->setValue(start);
        QTest::keyClick(scroll_bar, static_cast<Qt::Key>(key));
        QCOMPARE(scroll_bar->value(), value);
    }

    // The key runs the bar's change handler, as an arrow click does.
    void the_right_arrow_key_scrolls_the_viewport_right() {
        FormFixture fixture;
        MainForm& form = fixture.start();
        QTest::keyClick(form.viewport->h_scroll, Qt::Key_Right);
        QCOMPARE(fixture.state().screen_x, std::int16_t{1});
        QCOMPARE(form.viewport->coords_label->text(), QStringLiteral("screen x = 1, screen y = 0"));
    }

    void the_right_arrow_key_raises_the_colour_on_its_bar() {
        FormFixture fixture;
        MainForm& form = fixture.start();
        QTest::keyClick(form.pickers->f_scroll, Qt::Key_Right);
        QCOMPARE(form.pickers->f_label->text(), QStringLiteral("A"));
        QCOMPARE(form.pickers->colour_box->text(), QStringLiteral("26"));
    }
};

QTEST_MAIN(KeyboardUseTest)
#include "keyboard_use_test.moc"
