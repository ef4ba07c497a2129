// Blink as the PC's text mode starts it: offered only in PC text mode and
// off at every start; on, a cell with the attribute's top bit shows its dark
// background and its character comes and goes, while the others stay; the
// export takes the shown phase.

#include "support/answering_file_dialogs.h"
#include "support/form_fixture.h"
#include "window/pictures/vga_rgb.h"
#include "window/whole_screen/whole_screen_form.h"
#include "window/whole_screen/whole_screen_grid.h"

#include <QCheckBox>
#include <QElapsedTimer>
#include <QImage>
#include <QPushButton>
#include <QTest>

using namespace tilvern;

namespace {

// Cell (10, 4): a lower half block in bright white on light blue with the
// top bit (159); cell (11, 4): the same without it (31).
struct BlinkFixture : FormFixture {
    BlinkFixture() {
        form = std::make_unique<MainForm>(session, messages, dialogs, setup_file_place());
        change_screen([](ScreenSnapshot& screen) {
            screen.screen_chr(10, 4) = 220;
            screen.screen_clr(10, 4) = 159;
            screen.screen_chr(11, 4) = 220;
            screen.screen_clr(11, 4) = 31;
        });
        form->show();
        QTest::mouseClick(form->whole_screen_button, Qt::LeftButton);
        view = form->whole_screen();
    }
    // The colours of the top and bottom halves of a cell's picture.
    std::pair<QRgb, QRgb> halves(int x) const { return halves_in(view->grid->grab().toImage(), x); }
    static std::pair<QRgb, QRgb> halves_in(const QImage& picture, int x) {
        const QImage image = picture.convertToFormat(QImage::Format_RGB32);
        const QRect cell = ScreenGeometry().cell_rect({x, 4});
        return {image.pixel(cell.center().x(), cell.top() + 3) | 0xFF000000u,
                image.pixel(cell.center().x(), cell.bottom() - 3) | 0xFF000000u};
    }
    AnsweringFileDialogs dialogs;
    WholeScreenForm* view = nullptr;
};

QRgb vga(int number) { return vga_rgb(number) | 0xFF000000u; }

} // namespace

class BlinkTest : public QObject {
    Q_OBJECT

  private slots:
    void the_check_box_is_offered_only_in_pc_text_mode() {
        BlinkFixture fixture;
        QCheckBox* blink = fixture.view->blink_check;
        QCOMPARE(blink->text(), QStringLiteral("Blink (attribute bit 7)"));
        QCOMPARE(blink->geometry(), QRect(8, 441, 250, 25));
        QVERIFY(!blink->isChecked());
        QVERIFY(!blink->isEnabled());
        fixture.view->pc_text_check->setChecked(true);
        QVERIFY(blink->isEnabled());
        QVERIFY(!blink->isChecked());
        fixture.view->pc_text_check->setChecked(false);
        QVERIFY(!blink->isEnabled());
    }

    // Without blink the top bit is a bright background, as before.
    void without_blink_the_top_bit_is_a_bright_background() {
        BlinkFixture fixture;
        fixture.view->pc_text_check->setChecked(true);
        QCOMPARE(fixture.halves(10), std::pair(vga(9), vga(15)));
        QCOMPARE(fixture.halves(11), std::pair(vga(1), vga(15)));
    }

    // The phases by pixels over time: dark background all along, the
    // character shown, then hidden for 16 frames of 70 Hz, then shown again;
    // the cell without the bit never changes.
    void a_blinking_cell_shows_and_hides_its_character_on_a_dark_background() {
        BlinkFixture fixture;
        fixture.view->pc_text_check->setChecked(true);
        fixture.view->blink_check->setChecked(true);
        QCOMPARE(fixture.halves(10), std::pair(vga(1), vga(15)));
        QElapsedTimer clock;
        clock.start();
        QTRY_COMPARE_WITH_TIMEOUT(fixture.halves(10), std::pair(vga(1), vga(1)), 2000);
        const qint64 hidden_at = clock.elapsed();
        QCOMPARE(fixture.halves(11), std::pair(vga(1), vga(15)));
        QTRY_COMPARE_WITH_TIMEOUT(fixture.halves(10), std::pair(vga(1), vga(15)), 2000);
        // Hidden for a phase, not for a moment: at least most of 229 ms.
        QVERIFY2(clock.elapsed() - hidden_at >= 150, qPrintable(QString::number(clock.elapsed())));
        QCOMPARE(fixture.halves(11), std::pair(vga(1), vga(15)));

        // Off again, the top bit is a bright background once more.
        fixture.view->blink_check->setChecked(false);
        QCOMPARE(fixture.halves(10), std::pair(vga(9), vga(15)));
    }

    // The tiles' look shows no blink even with the box checked before.
    void the_tiles_look_shows_no_blink() {
        BlinkFixture fixture;
        fixture.view->pc_text_check->setChecked(true);
        fixture.view->blink_check->setChecked(true);
        fixture.view->pc_text_check->setChecked(false);
        QVERIFY(!fixture.view->blinking());
        const auto [top, bottom] = fixture.halves(10);
        QTest::qWait(600);
        QCOMPARE(fixture.halves(10), std::pair(top, bottom));
    }

    void the_export_takes_the_shown_phase() {
        BlinkFixture fixture;
        fixture.dialogs.answer = fixture.folder() + QStringLiteral("/blink.png");
        fixture.view->pc_text_check->setChecked(true);
        fixture.view->blink_check->setChecked(true);
        QTRY_VERIFY_WITH_TIMEOUT(fixture.view->blink_phase() == BlinkPhase::hidden, 2000);
        QTest::mouseClick(fixture.view->export_button, Qt::LeftButton);
        QCOMPARE(fixture.messages.texts(), QStringList{QStringLiteral("Picture saved!")});
        const QImage picture(*fixture.dialogs.answer);
        QCOMPARE(picture.size(), QSize(640, 368));
        QCOMPARE(BlinkFixture::halves_in(picture, 10), std::pair(vga(1), vga(15)));
    }
};

QTEST_MAIN(BlinkTest)
#include "blink_test.moc"
