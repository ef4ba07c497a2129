// The window's icon is the installed icon: at 16, 32 and 48 pixels, the
// picture the theme installs, rendered from the SVG at build time. The SVG
// is drawn on a 32 x 32 grid, so that its pictures at 32 pixels and their
// multiples are sharp: each pixel of the grid is one colour, the same at
// every multiple.

#include "window/platform/app_icon.h"

#include <algorithm>

#include <QImage>
#include <QTest>

using namespace tilvern;

namespace {

// Fully transparent pixels match whatever colour they carry. Pictures are
// compared premultiplied, as a pixmap keeps them, so that the edges' partly
// transparent pixels compare as they are shown.
QRgb comparable(QRgb pixel) { return qAlpha(pixel) == 0 ? 0 : pixel; }

QString pixel_text(QRgb pixel) { return QStringLiteral("#%1").arg(pixel, 8, 16, QLatin1Char('0')); }

QImage installed_picture(int size) {
    return QImage(QStringLiteral(TILVERN_ICONS_DIR "/%1x%1/org.tilvern.Tilvern.png").arg(size))
        .convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// The first pixel where two pictures of one size differ, or nothing.
QString first_difference(const QImage& got, const QImage& want) {
    for (int y = 0; y < want.height(); ++y) {
        for (int x = 0; x < want.width(); ++x) {
            const QRgb got_pixel = comparable(got.pixel(x, y));
            const QRgb want_pixel = comparable(want.pixel(x, y));
            if (got_pixel != want_pixel) {
                return QStringLiteral("pixel (%1, %2): %3 where %4 was due")
                    .arg(x)
                    .arg(y)
                    .arg(pixel_text(got_pixel), pixel_text(want_pixel));
            }
        }
    }
    return {};
}

const QList<int> window_sizes = {16, 32, 48};

} // namespace

class AppIconTest : public QObject {
    Q_OBJECT

  private slots:
    void the_window_icon_offers_the_title_bar_sizes() {
        QList<QSize> sizes;
        for (const int size : window_sizes) {
            sizes.append(QSize(size, size));
        }
        QList<QSize> offered = tilvern_icon().availableSizes();
        std::sort(offered.begin(), offered.end(),
                  [](QSize a, QSize b) { return a.width() < b.width(); });
        QCOMPARE(offered, sizes);
    }

    void the_window_icon_is_the_installed_picture_data() {
        QTest::addColumn<int>("size");
        for (const int size : window_sizes) {
            QTest::addRow("%dx%d", size, size) << size;
        }
    }
    void the_window_icon_is_the_installed_picture() {
        QFETCH(int, size);
        const QImage installed = installed_picture(size);
        QCOMPARE(installed.size(), QSize(size, size));
        const QImage shown = tilvern_icon()
                                 .pixmap(QSize(size, size))
                                 .toImage()
                                 .convertToFormat(QImage::Format_ARGB32_Premultiplied);
        QCOMPARE(shown.size(), QSize(size, size));
        const QString difference = first_difference(shown, installed);
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
    }

    void at_multiples_of_32_each_grid_pixel_is_one_colour_data() {
        QTest::addColumn<int>("size");
        for (const int size : {64, 128, 256}) {
            QTest::addRow("%dx%d", size, size) << size;
        }
    }
    void at_multiples_of_32_each_grid_pixel_is_one_colour() {
        QFETCH(int, size);
        const QImage grid = installed_picture(32);
        const QImage enlarged =
            grid.scaled(size, size, Qt::IgnoreAspectRatio, Qt::FastTransformation);
        const QString difference = first_difference(installed_picture(size), enlarged);
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
    }

    // On the grid: a grey case around a blue screen on a silver stand, a
    // white frame on the screen, and nothing in the corners.
    void the_grid_shows_a_screen_with_a_framed_box_data() {
        QTest::addColumn<QPoint>("pixel");
        QTest::addColumn<QColor>("colour");
        QTest::newRow("corner") << QPoint(0, 0) << QColor(Qt::transparent);
        QTest::newRow("case") << QPoint(1, 3) << QColor(128, 128, 128);
        QTest::newRow("screen") << QPoint(4, 6) << QColor(0, 0, 128);
        QTest::newRow("outer frame") << QPoint(6, 8) << QColor(255, 255, 255);
        QTest::newRow("between the frames") << QPoint(7, 9) << QColor(0, 0, 128);
        QTest::newRow("inner frame") << QPoint(23, 19) << QColor(255, 255, 255);
        QTest::newRow("stand") << QPoint(7, 29) << QColor(192, 192, 192);
        QTest::newRow("beside the stand") << QPoint(6, 30) << QColor(Qt::transparent);
    }
    void the_grid_shows_a_screen_with_a_framed_box() {
        QFETCH(QPoint, pixel);
        QFETCH(QColor, colour);
        QCOMPARE(pixel_text(comparable(installed_picture(32).pixel(pixel))),
                 pixel_text(comparable(colour.rgba())));
    }
};

QTEST_MAIN(AppIconTest)
#include "app_icon_test.moc"
