// Where a window opens when no side of its neighbour has room for it, on a
// 1600 x 1000 screen (the offscreen platform's, set by the test's
// registration): against an edge of the screen, covering no more of the
// neighbour than any place against an edge would.

#include "support/form_fixture.h"
#include "window/controls/window_placement.h"
#include "window/whole_screen/whole_screen_form.h"

#include <algorithm>
#include <limits>

#include <QPushButton>
#include <QScreen>
#include <QTest>

using namespace tilvern;

namespace {

qint64 covered(QRect place, QRect neighbour) {
    const QRect both = place & neighbour;
    return both.isEmpty() ? 0 : qint64{both.width()} * both.height();
}

// The least any place against an edge of the area covers of the neighbour,
// tried at every position along every edge.
qint64 least_covered_against_an_edge(QRect neighbour, QSize size, QRect area) {
    qint64 least = std::numeric_limits<qint64>::max();
    const auto try_place = [&](int x, int y) {
        least = std::min(least, covered(QRect(QPoint(x, y), size), neighbour));
    };
    for (int y = area.top(); y + size.height() <= area.bottom() + 1; ++y) {
        try_place(area.left(), y);
        try_place(area.right() + 1 - size.width(), y);
    }
    for (int x = area.left(); x + size.width() <= area.right() + 1; ++x) {
        try_place(x, area.top());
        try_place(x, area.bottom() + 1 - size.height());
    }
    return least;
}

bool against_an_edge(QRect place, QRect area) {
    return place.left() == area.left() || place.right() == area.right() ||
           place.top() == area.top() || place.bottom() == area.bottom();
}

// The whole-screen window's size, with the frame of a window manager.
constexpr QSize whole_screen_frame(666, 504);

} // namespace

class WindowPlacementTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() {
        QCOMPARE(QGuiApplication::primaryScreen()->geometry().size(), QSize(1600, 1000));
    }

    void covers_the_least_of_the_neighbour_data() {
        QTest::addColumn<QRect>("neighbour");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QRect>("expected");
        const QSize whole(656, 474);
        // The main window centred, without a frame and with one.
        QTest::newRow("centred") << QRect(511, 311, 578, 378) << whole << QRect(944, 0, 656, 474);
        QTest::newRow("centred, framed")
            << QRect(506, 284, 588, 432) << whole_screen_frame << QRect(934, 0, 666, 504);
        QTest::newRow("towards the top right")
            << QRect(600, 100, 578, 500) << whole << QRect(0, 526, 656, 474);
        QTest::newRow("towards the bottom right")
            << QRect(400, 450, 578, 378) << whole << QRect(944, 0, 656, 474);
        QTest::newRow("tall, in the middle")
            << QRect(500, 0, 600, 1000) << whole << QRect(944, 0, 656, 474);
        QTest::newRow("wide, in the middle")
            << QRect(0, 300, 1600, 400) << whole << QRect(944, 0, 656, 474);
        QTest::newRow("larger than the screen")
            << QRect(511, 311, 578, 378) << QSize(1700, 1100) << QRect(0, 0, 1700, 1100);
    }
    void covers_the_least_of_the_neighbour() {
        QFETCH(QRect, neighbour);
        QFETCH(QSize, size);
        QFETCH(QRect, expected);
        const QRect area(0, 0, 1600, 1000);
        QVERIFY(!place_beside(neighbour, size, area));
        const QRect place = place_covering_least(neighbour, size, area);
        QCOMPARE(place, expected);
        if (area.contains(place)) {
            QVERIFY(against_an_edge(place, area));
            QCOMPARE(covered(place, neighbour),
                     least_covered_against_an_edge(neighbour, size, area));
        }
    }

    // Where the main window is centred on the screen, as it opens.
    void the_whole_screen_window_hides_the_least_of_the_main_window() {
        FormFixture fixture;
        fixture.start();
        fixture.form->show();
        QTest::mouseClick(fixture.form->whole_screen_button, Qt::LeftButton);
        const QRect main = fixture.form->frameGeometry();
        const QRect view = fixture.form->whole_screen()->frameGeometry();
        const QRect area = fixture.form->screen()->availableGeometry();
        QVERIFY(area.contains(view));
        QVERIFY(against_an_edge(view, area));
        QVERIFY(covered(view, main) > 0);
        QCOMPARE(covered(view, main), least_covered_against_an_edge(main, view.size(), area));
    }
};

QTEST_MAIN(WindowPlacementTest)
#include "window_placement_test.moc"
