// The installed icon and the window's icon are one design: each PNG rendered
// from the SVG at build time at a whole multiple of 32 pixels is the icon the
// window draws, scaled up pixel for pixel.

#include "window/platform/app_icon.h"

#include <QImage>
#include <QTest>

using namespace tilvern;

namespace {

// Fully transparent pixels match whatever colour they carry.
QRgb comparable(QRgb pixel) { return qAlpha(pixel) == 0 ? 0 : pixel; }

QString pixel_text(QRgb pixel) { return QStringLiteral("#%1").arg(pixel, 8, 16, QLatin1Char('0')); }

} // namespace

class AppIconTest : public QObject {
    Q_OBJECT

  private slots:
    void rendered_icon_is_the_window_icon_data() {
        QTest::addColumn<int>("size");
        for (const int size : {32, 64, 128, 256}) {
            QTest::addRow("%dx%d", size, size) << size;
        }
    }
    void rendered_icon_is_the_window_icon() {
        QFETCH(int, size);
        const QString path =
            QStringLiteral(TILVERN_ICONS_DIR "/%1x%1/org.tilvern.Tilvern.png").arg(size);
        const QImage rendered = QImage(path).convertToFormat(QImage::Format_ARGB32);
        QVERIFY2(!rendered.isNull(), qPrintable(path));
        QCOMPARE(rendered.size(), QSize(size, size));
        const QImage drawn = tilvern_icon_pixmap().toImage().convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(drawn.size(), QSize(32, 32));

        const int scale = size / 32;
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x) {
                const QRgb want = comparable(drawn.pixel(x / scale, y / scale));
                const QRgb got = comparable(rendered.pixel(x, y));
                QVERIFY2(got == want,
                         qPrintable(QStringLiteral("pixel (%1, %2): %3 where %4 was due")
                                        .arg(x)
                                        .arg(y)
                                        .arg(pixel_text(got), pixel_text(want))));
            }
        }
    }
};

QTEST_MAIN(AppIconTest)
#include "app_icon_test.moc"
