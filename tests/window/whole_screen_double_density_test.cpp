// The whole-screen window at twice the pixel density (QT_SCALE_FACTOR=2, set
// by the test's registration): the layout stays in logical pixels, PC text
// mode's glyphs are its 96 dpi pixels each made four, and the export is the
// 640 x 368 picture still.

#include "support/answering_file_dialogs.h"
#include "support/form_fixture.h"
#include "window/main_window/viewport.h"
#include "window/whole_screen/whole_screen_form.h"
#include "window/whole_screen/whole_screen_grid.h"

#include <QCheckBox>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

using namespace tilvern;

class WholeScreenDoubleDensityTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { QCOMPARE(qgetenv("QT_SCALE_FACTOR"), QByteArray("2")); }

    void the_view_keeps_its_layout_and_draws_every_pixel_twice() {
        FormFixture fixture;
        AnsweringFileDialogs dialogs;
        fixture.form = std::make_unique<MainForm>(fixture.session, fixture.messages, dialogs,
                                                  fixture.setup_file_place());
        MainForm& form = *fixture.form;
        fixture.change_screen([](ScreenSnapshot& screen) {
            for (int code = 0; code < 256; ++code) {
                screen.screen_chr.bytes()[static_cast<std::size_t>(code)] =
                    static_cast<std::uint8_t>(code);
            }
        });
        form.viewport->v_scroll->setValue(16);
        QTest::mouseClick(form.whole_screen_button, Qt::LeftButton);
        WholeScreenForm& view = *form.whole_screen();
        // The grid keeps its logical size, scrolled inside a window that
        // the screen may make smaller.
        QCOMPARE(view.grid_area->pos(), QPoint(8, 8));
        QCOMPARE(view.grid->size(), QSize(640, 368));
        QCOMPARE(view.grid->devicePixelRatioF(), 2.0);
        view.pc_text_check->setChecked(true);

        const QImage twice = view.grid->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QImage single = view.grid->picture_at_96_dpi().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(twice.size(), QSize(1280, 736));
        QCOMPARE(single.size(), QSize(640, 368));
        // The first four rows hold all 256 codes, and the outline is below.
        for (int y = 0; y < 64; ++y) {
            for (int x = 0; x < 640; ++x) {
                const QRgb pixel = single.pixel(x, y);
                QVERIFY(twice.pixel(2 * x, 2 * y) == pixel &&
                        twice.pixel(2 * x + 1, 2 * y) == pixel &&
                        twice.pixel(2 * x, 2 * y + 1) == pixel &&
                        twice.pixel(2 * x + 1, 2 * y + 1) == pixel);
            }
        }
    }
};

QTEST_MAIN(WholeScreenDoubleDensityTest)
#include "whole_screen_double_density_test.moc"
