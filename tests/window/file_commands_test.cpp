// The Load and Save buttons: their messages, the changed flag, and when the
// viewport shows a loaded screen.

#include "document/attribute.h"
#include "support/form_fixture.h"
#include "window/main_window/tile_grid.h"
#include "window/main_window/viewport.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

using namespace tilvern;

namespace {

// A screen file whose every cell holds character 65 + x % 26 in attribute
// of background y % 16 and foreground x % 16.
QByteArray pattern_file() {
    // Row by row, two bytes a cell with the character first: 23 * 80 * 2 = 3680 bytes. Both
    // patterns wrap, so column 26 holds "A" again and row 16 has background 0 again.
    QByteArray bytes;
    for (int y = 0; y < 23; ++y) {
        for (int x = 0; x < 80; ++x) {
            bytes.append(static_cast<char>(65 + x % 26));
            bytes.append(static_cast<char>(attribute_of(y % colour_count, x % colour_count)));
        }
    }
    return bytes;
}

// A failed QVERIFY or QCOMPARE returns from this helper alone: the test is marked failed, but its
// caller still runs on.
void write_file(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

const RecordedMessage all_loaded{MessageIcon::information, QStringLiteral("All loaded!"),
                                 MessageButtons::ok};

} // namespace

// Each test builds its own FormFixture, so no session, form or message list passes from one test
// to the next.
class FileCommandsTest : public QObject {
    Q_OBJECT

  private slots:
    void load_reports_then_redraws_at_the_same_origin() {
        FormFixture fixture;
        MainForm& form = fixture.start();
        const QString path = fixture.folder() + QStringLiteral("/end.bin");
        write_file(path, pattern_file());
        // Scrolled before the load, so the first tile shows column 3. A load that reset the origin
        // would show "A" there instead of "D".
        form.viewport->h_scroll->setValue(3);
        // Gives the load a changed flag to clear; without it the last check would hold even if the
        // load left the flag alone.
        fixture.make_unsaved();

        TileLook shown_during_message;
        // Runs while the click below is still being handled, at the moment the message is shown.
        // It copies the first tile then, because by the time mouseClick returns the loaded screen
        // has been drawn over it.
        fixture.messages.on_show = [&](const RecordedMessage&) {
            shown_during_message = form.viewport->place->tile(0);
        };
        form.file_box->setText(path);
        QTest::mouseClick(form.load_button, Qt::LeftButton);

        // Comparing the whole list also proves that no second message came, such as a question
        // about the unsaved changes.
        QCOMPARE(fixture.messages.shown, QList<RecordedMessage>{all_loaded});
        // While the message was open the old screen was still shown.
        QCOMPARE(shown_during_message.character, U'o');
        QCOMPARE(shown_during_message.background, qRgb(0, 128, 0));
        // Then the loaded one, from column 3 on.
        QCOMPARE(fixture.state().screen_x, std::int16_t{3});
        // Cell (3, 0) holds "D" in attribute 3: cyan on black.
        QCOMPARE(form.viewport->place->tile(0).character, U'D');
        QCOMPARE(form.viewport->place->tile(0).foreground, qRgb(0, 128, 128));
        QCOMPARE(form.viewport->place->tile(0).background, qRgb(0, 0, 0));
        QVERIFY(!fixture.session.changed());
    }

    void load_of_a_missing_file_changes_nothing() {
        FormFixture fixture;
        MainForm& form = fixture.start();
        fixture.make_unsaved();
        // Taken after make_unsaved, so the comparison covers the unsaved edit as well: a failed
        // load must not throw it away.
        const EditorState before = fixture.state();
        form.file_box->setText(fixture.folder() + QStringLiteral("/missing.bin"));
        QTest::mouseClick(form.load_button, Qt::LeftButton);
        QCOMPARE(
            fixture.messages.shown,
            (QList<RecordedMessage>{{MessageIcon::error, QStringLiteral("Couldn't load the file!"),
                                     MessageButtons::ok}}));
        QVERIFY(fixture.state().screen_chr == before.screen_chr);
        QVERIFY(fixture.state().screen_clr == before.screen_clr);
        QVERIFY(fixture.session.changed());
        QCOMPARE(form.viewport->place->tile(0).character, U'o');
    }

    void paths_are_taken_relative_to_the_current_folder() {
        FormFixture fixture;
        MainForm& form = fixture.start();
        // The current folder belongs to the whole process, so it is put back straight after the
        // click, before the comparison that could end the test early and leave later tests in this
        // fixture's folder.
        const QString previous = QDir::currentPath();
        QVERIFY(QDir::setCurrent(fixture.folder()));
        form.file_box->setText(QStringLiteral("relative.bin"));
        QTest::mouseClick(form.save_button, Qt::LeftButton);
        QDir::setCurrent(previous);
        // 80 columns * 23 rows * 2 bytes. Finding that size under the fixture's folder shows that
        // the bare name was resolved there.
        QCOMPARE(QFileInfo(fixture.folder() + QStringLiteral("/relative.bin")).size(), 3680);
    }

    void save_reports_without_repainting() {
        FormFixture fixture;
        MainForm& form = fixture.start();
        fixture.change_screen([&](ScreenSnapshot& screen) { screen.screen_chr(0, 0) = 'Z'; });
        const QString path = fixture.folder() + QStringLiteral("/saved.bin");
        form.file_box->setText(path);
        // Made after the edit above, so that it counts only the signals sent during the save.
        const QSignalSpy screen_changes(&fixture.session, &ScreenSession::screen_changed);
        QTest::mouseClick(form.save_button, Qt::LeftButton);

        QCOMPARE(fixture.messages.shown,
                 (QList<RecordedMessage>{{MessageIcon::information, QStringLiteral("Stuff saved!"),
                                          MessageButtons::ok}}));
        QVERIFY(!fixture.session.changed());
        QCOMPARE(screen_changes.count(), 0);
        // The edit was drawn before the save, and the save has to leave it on view.
        QCOMPARE(form.viewport->place->tile(0).character, U'Z');
        QFile saved(path);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        // Cell (0, 0) comes first in the file and its character before its attribute, so the
        // edited cell is the very first byte.
        QCOMPARE(saved.read(1), QByteArray("Z"));

        // Nothing is unsaved now, so closing asks nothing.
        fixture.messages.shown.clear();
        // The list was emptied first, so a message found after this close can only come from the
        // close itself.
        QVERIFY(form.close());
        QVERIFY(fixture.messages.shown.isEmpty());
    }

    void a_failed_save_keeps_the_changes_unsaved() {
        FormFixture fixture;
        MainForm& form = fixture.start();
        fixture.make_unsaved();
        // On Linux this device can be opened, but writes to it fail as if the disk were full. The
        // path is absolute, so the fixture's folder plays no part.
        form.file_box->setText(QStringLiteral("/dev/full"));
        QTest::mouseClick(form.save_button, Qt::LeftButton);
        QCOMPARE(fixture.messages.texts(), QStringList{QStringLiteral("Couldn't save the file!")});
        QCOMPARE(fixture.messages.shown.first().icon, MessageIcon::error);
        QVERIFY(fixture.session.changed());
    }

    // A screen is saved only to a regular file: a device or a pipe takes
    // the bytes, or throws them away, and keeps no screen to load again.
    void a_save_to_a_device_or_pipe_keeps_the_changes_unsaved_data() {
        QTest::addColumn<QString>("path"); // "pipe" is made in the program folder
        QTest::newRow("the null device") << "/dev/null";
        QTest::newRow("the zero device") << "/dev/zero";
        QTest::newRow("a pipe with a reader") << "pipe";
    }
    void a_save_to_a_device_or_pipe_keeps_the_changes_unsaved() {
        QFETCH(QString, path);
        FormFixture fixture;
        MainForm& form = fixture.start();
        // Made for the device rows too, which never write to it, so that the reading and closing
        // below are the same for every row.
        const QByteArray pipe = fixture.folder_bytes() + "/pipe";
        QCOMPARE(::mkfifo(pipe.constData(), 0600), 0);
        // O_NONBLOCK lets this open return although no writer exists yet. With the reader in
        // place, opening the pipe for writing would neither wait nor fail for want of one, so a
        // refusal has to come from the save's own rule.
        const int reader = ::open(pipe.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        QVERIFY(reader >= 0);
        fixture.make_unsaved();
        // Device paths start with a slash and are used as they stand; "pipe" becomes the path of
        // the pipe made above.
        form.file_box->setText(path.startsWith('/') ? path : fixture.folder() + '/' + path);

        QTest::mouseClick(form.save_button, Qt::LeftButton);

        char received[16];
        // Read and closed before the checks, since a failing check returns at once and would leave
        // the descriptor open.
        const ssize_t got = ::read(reader, received, sizeof received);
        ::close(reader);
        QCOMPARE(
            fixture.messages.shown,
            (QList<RecordedMessage>{{MessageIcon::error, QStringLiteral("Couldn't save the file!"),
                                     MessageButtons::ok}}));
        QVERIFY(fixture.session.changed());
        // 0 means that no writer has the pipe open and -1 that there is nothing to read; a
        // positive count would mean that bytes of the screen went into the pipe.
        QVERIFY(got <= 0);
    }

    void save_then_load_gives_the_same_screen() {
        FormFixture fixture;
        MainForm& form = fixture.start();
        const QString path = fixture.folder() + QStringLiteral("/round.bin");
        write_file(path, pattern_file());
        form.file_box->setText(path);
        QTest::mouseClick(form.load_button, Qt::LeftButton);
        // A copy, so the edits made later do not alter what the second load is compared with.
        const EditorState loaded = fixture.state();

        QTest::mouseClick(form.save_button, Qt::LeftButton);
        // Spoils a cell after the save, so the second load has something to restore. The pattern
        // holds "F" there (65 + 5), which differs from 0.
        fixture.change_screen([&](ScreenSnapshot& screen) { screen.screen_chr(5, 5) = 0; });
        fixture.make_unsaved();
        QTest::mouseClick(form.load_button, Qt::LeftButton);
        QVERIFY(fixture.state().screen_chr == loaded.screen_chr);
        QVERIFY(fixture.state().screen_clr == loaded.screen_clr);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // Compares byte for byte with the file first loaded, so an error that saving and loading
        // both made, and that cancelled out on screen, would still show.
        QCOMPARE(file.readAll(), pattern_file());
    }

    void save_and_load_open_the_path_by_its_own_bytes() {
        FormFixture fixture;
        // A lone 0xE9 byte is not valid UTF-8, so this name can be lost when turned into text and
        // back. That is why the path is held as bytes here.
        const QByteArray path = fixture.folder_bytes() + "/caf\xe9.bin";
        // Written before start(), and the file box is never typed into, so the path the buttons
        // use comes from the setup file.
        QVERIFY(write_file_bytes(fixture.setup_path(), path + "\r\n"));
        MainForm& form = fixture.start();
        // 200 lies above 127, so the cell also shows whether such a character survives the file.
        fixture.change_screen([&](ScreenSnapshot& screen) { screen.screen_chr(2, 1) = 200; });
        QTest::mouseClick(form.save_button, Qt::LeftButton);
        QCOMPARE(file_bytes(path).size(), 3680);

        // Cleared after the save, so the 200 checked at the end can only have come from the file.
        fixture.change_screen([&](ScreenSnapshot& screen) { screen.screen_chr(2, 1) = 0; });
        QTest::mouseClick(form.load_button, Qt::LeftButton);
        QCOMPARE(fixture.messages.texts(),
                 (QStringList{QStringLiteral("Stuff saved!"), QStringLiteral("All loaded!")}));
        QCOMPARE(fixture.state().screen_chr(2, 1), 200);
    }
};

// Makes a main function with an application object, which widgets need, and runs the private slots
// as tests. The include after it brings in the meta-object code for a Q_OBJECT class defined in a
// .cpp file.
QTEST_MAIN(FileCommandsTest)
#include "file_commands_test.moc"
