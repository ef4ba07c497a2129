// One picture of PC text mode for everyone: the whole-screen window's PNG
// export and tilvern-convert's PNG of the same screen are the same pixels.

#include "document/screen_file.h"
#include "support/answering_file_dialogs.h"
#include "support/form_fixture.h"
#include "window/whole_screen/whole_screen_form.h"

#include <QCheckBox>
#include <QImage>
#include <QProcess>
#include <QPushButton>
#include <QTest>

using namespace tilvern;

namespace {

// Draws one screen by two routes and compares the pictures. The window's route goes through the
// export button, with the file dialog answered by the fixture; the other saves the session's
// screen to a file and runs the converter on it as a separate process. Both start from the same
// session, so a differing pixel comes from one of the routes.
struct ExportFixture : FormFixture {
    // Hides the base fixture's start() to hand the form these dialogs, whose answer the test sets
    // before it clicks export.
    MainForm& start() {
        form = std::make_unique<MainForm>(session, messages, dialogs, setup_file_place());
        return *form;
    }
    AnsweringFileDialogs dialogs;
};

// Every code in every colour somewhere, the line-drawing codes beside one
// another.
void fill_with_every_code(ScreenSnapshot& screen) {
    for (std::size_t i = 0; i < screen.screen_chr.bytes().size(); ++i) {
        // The cast wraps at 256, so the codes run 0 to 255 over and over along the screen.
        screen.screen_chr.bytes()[i] = static_cast<std::uint8_t>(i);
        // The colour moves on at another pace than the code, so a code meets a new colour when it
        // returns: code 0 has colour 0 in cell 0 and 73 in cell 256, as 256 * 37 / 7 is 1353, or
        // 73 after wrapping.
        screen.screen_clr.bytes()[i] = static_cast<std::uint8_t>(i * 37 / 7);
    }
}

} // namespace

class ConverterPictureTest : public QObject {
    Q_OBJECT

  private slots:
    void window_export_and_converter_draw_the_same_pixels() {
        ExportFixture fixture;
        MainForm& form = fixture.start();
        fixture.change_screen(fill_with_every_code);
        QTest::mouseClick(form.whole_screen_button, Qt::LeftButton);
        WholeScreenForm& view = *form.whole_screen();
        // The converter draws PC text mode, so the window must leave its tiles' look before the
        // export.
        view.pc_text_check->setChecked(true);
        const QString exported = fixture.folder() + QStringLiteral("/window.png");
        fixture.dialogs.answer = exported;
        QTest::mouseClick(view.export_button, Qt::LeftButton);
        QCOMPARE(fixture.messages.texts(), QStringList{QStringLiteral("Picture saved!")});

        const QString screen_file = fixture.folder() + QStringLiteral("/end.scr");
        QVERIFY(
            save_screen_file(fixture.session.screen(), QFile::encodeName(screen_file).toStdString())
                .succeeded);
        const QString converted = fixture.folder() + QStringLiteral("/converter.png");
        QProcess converter;
        converter.start(QStringLiteral(TILVERN_CONVERT), {screen_file, converted});
        // Also false when the program could not be started, so a wrong path fails here.
        QVERIFY(converter.waitForFinished(10000));
        // Checked before the exit code, which means something only after a normal exit.
        QCOMPARE(converter.exitStatus(), QProcess::NormalExit);
        QCOMPARE(converter.exitCode(), 0);
        QCOMPARE(converter.readAllStandardError(), QByteArray());

        // Both files are brought to one format, so a different way of storing the colours in the
        // PNG does not count as a difference.
        const QImage window_picture = QImage(exported, "PNG").convertToFormat(QImage::Format_RGB32);
        const QImage converter_picture =
            QImage(converted, "PNG").convertToFormat(QImage::Format_RGB32);
        QCOMPARE(window_picture.size(), QSize(640, 368));
        // The loop reads both pictures by the window picture's size, so the sizes must agree
        // first.
        QCOMPARE(converter_picture.size(), window_picture.size());
        for (int y = 0; y < window_picture.height(); ++y) {
            for (int x = 0; x < window_picture.width(); ++x) {
                if (window_picture.pixel(x, y) != converter_picture.pixel(x, y)) {
                    // QFAIL leaves the test at once, so just the first differing pixel is
                    // reported, its two colours in hexadecimal.
                    QFAIL(qPrintable(QStringLiteral("pixel %1, %2 is %3 in the window's picture, "
                                                    "%4 in the converter's")
                                         .arg(x)
                                         .arg(y)
                                         .arg(window_picture.pixel(x, y), 0, 16)
                                         .arg(converter_picture.pixel(x, y), 0, 16)));
                }
            }
        }
    }
};

QTEST_MAIN(ConverterPictureTest)
#include "converter_picture_test.moc"
