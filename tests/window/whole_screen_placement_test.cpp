// Where the whole-screen window opens on a 1280 x 1024 screen (the offscreen
// platform's screen, set by the test's registration): beside the main
// window where there is room, else against an edge of the screen, covering
// less of it than the middle would (window_placement_test holds the rule);
// never off the screen, at
// twice the pixel density too, where it is larger than the screen and its
// grid scrolls inside it; and where the user moved it, it stays.

#include "support/form_fixture.h"
#include "window/whole_screen/whole_screen_form.h"
#include "window/whole_screen/whole_screen_grid.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

using namespace tilvern;

namespace {

// Starts the main form and shows it in the constructor, so that a test can move it and read its
// frame and its screen before the whole-screen window opens. The usual order is to move the form,
// read frameGeometry(), then call open(), because the view's place is compared with where the main
// window was at the click.
struct PlacementFixture : FormFixture {
    PlacementFixture() {
        start();
        form->show();
    }
    // Clicks the real button, so the placement under test is the one a user gets. A second call
    // returns the same window, and a reference from the first call is still used after it.
    WholeScreenForm& open() {
        QTest::mouseClick(form->whole_screen_button, Qt::LeftButton);
        return *form->whole_screen();
    }
    QRect available() const { return form->screen()->availableGeometry(); }
};

// A value other than "2", or none, counts as single density.
bool doubled() { return qgetenv("QT_SCALE_FACTOR") == "2"; }

} // namespace

class WholeScreenPlacementTest : public QObject {
    Q_OBJECT

  private slots:
    // Qt gives the screen in logical pixels: 1280 x 1024 at single density, 640 x 512 when
    // doubled. Multiplying by the factor gives the same physical size both times, and the numbers
    // below rest on it.
    void initTestCase() {
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        QCOMPARE(screen.size() * (doubled() ? 2 : 1), QSize(1280, 1024));
    }

    void beside_the_main_window_where_there_is_room_data() {
        QTest::addColumn<QPoint>("main_place");
        QTest::addColumn<QString>("side");
        QTest::newRow("main at the left") << QPoint(0, 0) << "right";
        QTest::newRow("main at the right") << QPoint(700, 100) << "left";
        QTest::newRow("main at the top middle") << QPoint(350, 0) << "below";
        QTest::newRow("main at the bottom middle") << QPoint(350, 640) << "above";
        QTest::newRow("main in the middle") << QPoint(351, 323) << "an edge";
    }
    void beside_the_main_window_where_there_is_room() {
        if (doubled()) {
            QSKIP("a window of half the screen's size has no room beside it at double density");
        }
        QFETCH(QPoint, main_place);
        QFETCH(QString, side);
        PlacementFixture fixture;
        fixture.form->move(main_place);
        const QRect main = fixture.form->frameGeometry();
        WholeScreenForm& view = fixture.open();
        const QRect frame = view.frameGeometry();
        QVERIFY(fixture.available().contains(frame));
        QVERIFY(!frame.intersects(main) || side == "an edge");
        QCOMPARE(view.size(), QSize(656, 540));
        if (side == "right") {
            QCOMPARE(frame.left(), main.right() + 1);
            QCOMPARE(frame.top(), main.top());
        } else if (side == "left") {
            QCOMPARE(frame.right(), main.left() - 1);
            QCOMPARE(frame.top(), main.top());
        } else if (side == "below") {
            QCOMPARE(frame.top(), main.bottom() + 1);
            QCOMPARE(frame.left(), main.left());
        } else if (side == "above") {
            QCOMPARE(frame.bottom(), main.top() - 1);
            QCOMPARE(frame.left(), main.left());
        } else {
            const QRect area = fixture.available();
            QVERIFY(frame.left() == area.left() || frame.right() == area.right() ||
                    frame.top() == area.top() || frame.bottom() == area.bottom());
            QRect middle = frame;
            middle.moveCenter(area.center());
            const QRect covered = frame & main;
            const QRect covered_from_the_middle = middle & main;
            QVERIFY(covered.width() * covered.height() <
                    covered_from_the_middle.width() * covered_from_the_middle.height());
        }
    }

    // Within the screen whatever its density; the controls, the status line
    // and the grid's scroll bars are all inside the window, and the grid,
    // of its full size, scrolls to its far corner.
    void the_window_stays_on_the_screen() {
        PlacementFixture fixture;
        WholeScreenForm& view = fixture.open();
        QVERIFY2(fixture.available().contains(view.frameGeometry()),
                 qPrintable(QStringLiteral("%1,%2 %3x%4")
                                .arg(view.frameGeometry().x())
                                .arg(view.frameGeometry().y())
                                .arg(view.frameGeometry().width())
                                .arg(view.frameGeometry().height())));
        // The user cannot resize the window, so whatever does not fit when it opens stays out of
        // reach.
        QCOMPARE(view.minimumSize(), view.maximumSize());
        const QRect client = view.rect();
        // geometry() is in the parent's coordinates, so it can be compared with the view's own
        // rectangle for direct children.
        for (QWidget* control : std::initializer_list<QWidget*>{
                 view.pc_text_check, view.export_button, view.status_line, view.blink_check,
                 view.charts_button, view.grid_area}) {
            QVERIFY2(client.contains(control->geometry()), qPrintable(control->objectName()));
        }
        QVERIFY(!view.export_button->geometry().intersects(view.pc_text_check->geometry()));
        QCOMPARE(view.grid->size(), QSize(640, 368));
        if (doubled()) {
            QVERIFY(view.width() < 656);
            QVERIFY(view.grid_area->horizontalScrollBar()->maximum() > 0);
            // At the end of the bar, x = 640, one past the grid's last column, must land on the
            // right edge of the visible part.
            view.grid_area->horizontalScrollBar()->setValue(
                view.grid_area->horizontalScrollBar()->maximum());
            QCOMPARE(view.grid->mapTo(&view, QPoint(640, 0)).x(),
                     view.grid_area->geometry().left() + view.grid_area->viewport()->width());
        } else {
            QCOMPARE(view.grid_area->geometry(), QRect(8, 8, 640, 368));
            QCOMPARE(view.charts_button->geometry(), QRect(567, 441, 81, 25));
            QCOMPARE(view.status_line->geometry(), QRect(8, 416, 640, 17));
        }
    }

    void a_moved_window_stays_where_the_user_put_it() {
        PlacementFixture fixture;
        WholeScreenForm& view = fixture.open();
        // The main window is moved as well before the view opens again, so a place worked out
        // afresh beside it would not match the remembered one.
        const QPoint moved = view.pos() + QPoint(-7, 5);
        view.move(moved);
        view.close();
        fixture.form->move(fixture.form->pos() + QPoint(3, 3));
        fixture.open();
        QCOMPARE(view.pos(), moved);
    }
};

QTEST_MAIN(WholeScreenPlacementTest)
#include "whole_screen_placement_test.moc"
