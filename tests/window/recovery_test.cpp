// The recovery file as the window keeps it: written soon after a change and
// at most once in two seconds, gone once the screen is saved, undone to the
// saved mark or closed; and the next start's offer of what a gone editor left.

#include "document/recovery_record.h"
#include "session/recovery_folder.h"
#include "support/file_modes_bite.h"
#include "support/form_fixture.h"
#include "window/main_window/recovery_offer.h"

#include <fstream>
#include <iterator>
#include <limits>
#include <sys/stat.h>
#include <unistd.h>
#include <utime.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QLockFile>
#include <QPushButton>
#include <QTest>

using namespace tilvern;
using namespace std::chrono_literals;

namespace {

// Fills both layers with values that depend on the seed and the place, so a restored screen can be
// told from the start-up one and from one made with another seed. With seed 3, the cell at x 4, y
// 2 gets character 3 + 4 + 6 = 13 and colour 15 + 8 = 23.
ScreenSnapshot patterned_screen(int seed) {
    ScreenSnapshot screen;
    for (int y = 0; y < screen_height; ++y) {
        for (int x = 0; x < screen_width; ++x) {
            // The casts keep the low eight bits, so sums past 255 wrap: seed 3 at x 50, y 6 gives
            // colour 15 + 300 = 315, stored as 59.
            screen.screen_chr(x, y) = static_cast<std::uint8_t>(seed + x + 3 * y);
            screen.screen_clr(x, y) = static_cast<std::uint8_t>(seed * 5 + x * y);
        }
    }
    return screen;
}

// What the session holds when nothing was restored: character 111, which is "o", in colour 42 in
// each cell. Tests compare the session with it to show that an offer was refused or undone.
ScreenSnapshot start_up_screen() {
    ScreenSnapshot screen;
    screen.screen_chr.bytes().fill(111);
    screen.screen_clr.bytes().fill(42);
    return screen;
}

// Gives nullopt for a file that cannot be opened and an empty string for one that opens but has no
// bytes, so callers can tell the two apart.
std::optional<std::string> content_of(const QString& path) {
    std::ifstream file(QFile::encodeName(path).toStdString(), std::ios::binary);
    if (!file) {
        return std::nullopt;
    }
    return std::string{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// The recovery file's record once every write asked for is done.
std::optional<RecoveryRecord> own_record(FormFixture& fixture) {
    // The wait comes before the read; without it the file could still be missing or hold the
    // record before the latest one. The result is nullopt both for a missing file and for one
    // whose bytes do not read as a record.
    fixture.recovery->wait_until_written();
    const std::optional<std::string> bytes = content_of(fixture.recovery->own_file());
    return bytes ? read_recovery_bytes(*bytes).record : std::nullopt;
}

// Waits first, as own_record does, so that a write still under way cannot make the answer wrong
// either after a change or after a removal.
bool own_file_there(FormFixture& fixture) {
    fixture.recovery->wait_until_written();
    return QFile::exists(fixture.recovery->own_file());
}

// A recovery file an editor that is gone left (no lock of a running one),
// written at the given local time and as old on disk as its age says.
QString leave_file(FormFixture& fixture, const QString& name, const std::string& bytes,
                   int age_seconds = 0) {
    // The folder has to be made here, because these files are left before the editor under test
    // starts.
    QDir().mkpath(fixture.recovery_folder());
    const QString path = QDir(fixture.recovery_folder()).filePath(name);
    // The stream is a temporary, closed at the end of this statement. The bytes are therefore on
    // disk before the times are set below, and no later write moves the modification time again.
    std::ofstream(QFile::encodeName(path).toStdString(), std::ios::binary) << bytes;
    // An age of 100 puts the file's time 100 seconds before now. The age on disk is separate from
    // the time inside the record, and several_files_are_offered_in_turn depends on it for its
    // order.
    const time_t when = ::time(nullptr) - age_seconds;
    const utimbuf times{when, when};
    ::utime(QFile::encodeName(path).constData(), &times);
    return path;
}

// QDateTime built from a date and a time takes them as local time, so the seconds differ from zone
// to zone while the wording expected of the question stays the same.
std::int64_t local_time(int year, int month, int day, int hour, int minute) {
    return QDateTime(QDate(year, month, day), QTime(hour, minute)).toSecsSinceEpoch();
}

// Lists lock files too, so an empty list means that neither a recovery file nor its lock is left.
// The names come sorted, which the test of several files uses.
QStringList folder_names(const FormFixture& fixture) {
    return QDir(fixture.recovery_folder()).entryList(QDir::Files | QDir::Hidden);
}

// Makes one undo step that changes a single cell. Tests pass different values so they can tell
// from the cell which change a record holds.
void draw_a_cell(FormFixture& fixture, int value) {
    fixture.change_screen([value](ScreenSnapshot& screen) {
        screen.screen_chr(1, 1) = static_cast<std::uint8_t>(value);
    });
}

// A user with no account, who stands for any other user of the machine.
constexpr uid_t another_uid = 4321;

// lchown changes a link itself and not what it points to, which the planted link needs: the link
// becomes another user's while Documents stays with its owner. The group is the same whoever the
// owner is.
bool give_to(const QString& path, uid_t owner) {
    return ::lchown(QFile::encodeName(path).constData(), owner, FileModesBite::group()) == 0;
}

// Unlike give_to, chmod follows links, so this is called for real folders and not for the planted
// link.
bool set_mode(const QString& path, mode_t mode) {
    return ::chmod(QFile::encodeName(path).constData(), mode) == 0;
}

// What another user leaves in a state folder they can reach.
enum class Planted {
    nothing,
    others_recovery_file, // a recovery file of theirs, checksum and all, for ~/.bashrc
    others_link,          // the state folder, a link of theirs to the user's Documents
};

} // namespace

// Qt runs the private slots one by one, and a slot whose name ends in _data supplies the rows for
// its namesake. The two seconds between writes are counted on fixture.now, which the tests move by
// hand, while the write timer runs in real time. That is why a test first moves the clock and then
// lets the event loop turn with QTRY or qWait.
class RecoveryTest : public QObject {
    Q_OBJECT

  private slots:
    void a_saved_screen_writes_nothing() {
        FormFixture fixture;
        fixture.start_keeping_recovery();
        // Twenty milliseconds of event loop give a wrongly started timer the chance to fire before
        // the count is checked.
        QTest::qWait(20);
        QCOMPARE(fixture.recovery->write_count(), 0);
        // Even the folder is not made until there is something to write.
        QVERIFY(!QDir(fixture.recovery_folder()).exists());
    }

    // The clock is not moved here, so the first write cannot be waiting for the two seconds to
    // pass. The mask 0x0077 in the last check picks the group and other bits out of Qt's
    // permission flags, and none of them may be set.
    void a_change_is_written_at_once() {
        FormFixture fixture;
        MainForm& form = fixture.start_keeping_recovery();
        // The two escaped bytes are one accented letter in UTF-8. The record must hold the same
        // bytes again, so the name shows that the path survives beyond plain ASCII.
        form.file_box->setText(QString::fromUtf8("end \xC3\xA9.bin"));
        // Taken before the change, since the record's time must not be earlier. It is compared
        // with the real clock and not with fixture.now, and the five seconds allowed below leave
        // room for a slow machine.
        const std::int64_t before = QDateTime::currentSecsSinceEpoch();
        draw_a_cell(fixture, 7);
        QTRY_COMPARE_WITH_TIMEOUT(fixture.recovery->write_count(), 1, 2000);
        const std::optional<RecoveryRecord> record = own_record(fixture);
        QVERIFY(record);
        QVERIFY(record->screen == fixture.session.screen());
        QCOMPARE(record->path, std::string("end \xC3\xA9.bin"));
        QVERIFY(record->written >= before && record->written <= before + 5);
        // The folder is the user's alone.
        QCOMPARE(QFile::permissions(fixture.recovery_folder()) & 0x0077,
                 QFileDevice::Permissions());
    }

    // However many changes, one write in each two seconds, each due within
    // two seconds of the change it writes.
    void a_burst_of_changes_is_written_once_in_two_seconds() {
        // Nineteen changes follow the first write at 100 ms steps, from 100 ms to 1900 ms, all
        // inside the two seconds. They must add up to one further write, which holds the last of
        // them.
        FormFixture fixture;
        fixture.start_keeping_recovery();
        draw_a_cell(fixture, 1);
        QTRY_COMPARE(fixture.recovery->write_count(), 1);
        // The steps below are counted from this point, which stays put because the clock moves
        // only when the test sets it.
        const auto first_write = fixture.now;
        for (int step = 1; step < 20; ++step) {
            fixture.now = first_write + step * 100ms;
            draw_a_cell(fixture, 1 + step);
            // Runs any timer that is already due, so a write that came too early would show in the
            // count.
            QCoreApplication::processEvents();
            // Asking directly must not get round the limit either: before the two seconds are up
            // the call writes nothing and leaves the timer running.
            fixture.recovery->write_when_due();
            QCOMPARE(fixture.recovery->write_count(), 1);
            QVERIFY(fixture.recovery->write_timer().isActive());
            // The wait left must shrink as the clock moves on and must not start afresh with each
            // change. At step 5 it may be at most 2000 - 500 + 50 = 1550 ms, where 50 is slack.
            QVERIFY2(fixture.recovery->write_timer().remainingTime() <= 2000 - step * 100 + 50,
                     qPrintable(QString::number(fixture.recovery->write_timer().remainingTime())));
        }
        // Exactly two seconds after the first write already counts as due.
        fixture.now = first_write + 2s;
        fixture.recovery->write_when_due();
        QCOMPARE(fixture.recovery->write_count(), 2);
        // The last step was 19 and drew 1 + 19 = 20, so the single write took the newest state and
        // not the one that first asked for it.
        QCOMPARE(own_record(fixture)->screen.screen_chr(1, 1), 20);
        // Nothing new: nothing more to write.
        fixture.now += 5s;
        // Time alone is no reason to write: the clock is well past the limit, but nothing has
        // changed since the second write.
        fixture.recovery->write_when_due();
        QCOMPARE(fixture.recovery->write_count(), 2);
    }

    void a_change_after_a_quiet_while_is_written_at_once() {
        FormFixture fixture;
        fixture.start_keeping_recovery();
        draw_a_cell(fixture, 1);
        QTRY_COMPARE(fixture.recovery->write_count(), 1);
        // Three seconds is past the limit, so the next change owes no wait.
        fixture.now += 3s;
        draw_a_cell(fixture, 2);
        // Zero means the timer is set and fires at the next turn of the event loop; a stopped
        // timer would give -1. The check has to come before QTRY below, which turns the loop.
        QCOMPARE(fixture.recovery->write_timer().remainingTime(), 0);
        QTRY_COMPARE(fixture.recovery->write_count(), 2);
    }

    void a_new_path_is_written_too() {
        FormFixture fixture;
        MainForm& form = fixture.start_keeping_recovery();
        draw_a_cell(fixture, 1);
        QTRY_COMPARE(fixture.recovery->write_count(), 1);
        // Moves past the limit so that the new path is due at once. The screen stays as it was,
        // which makes the path alone the cause of the second write.
        fixture.now += 2s;
        form.file_box->setText(QStringLiteral("renamed.bin"));
        QTRY_COMPARE(fixture.recovery->write_count(), 2);
        QCOMPARE(own_record(fixture)->path, std::string("renamed.bin"));
    }

    void a_save_removes_it() {
        FormFixture fixture;
        MainForm& form = fixture.start_keeping_recovery();
        draw_a_cell(fixture, 1);
        QTRY_VERIFY(own_file_there(fixture));
        // A full path inside the fixture's own folder, so the save works and leaves nothing
        // elsewhere.
        form.file_box->setText(fixture.folder() + QStringLiteral("/saved.bin"));
        form.save_button->click();
        // No QTRY here: the file must be gone when the click returns, and the wait inside
        // own_file_there shows that no write still under way puts it back.
        QVERIFY(!own_file_there(fixture));
        // The save's own message is the only one; removing the recovery file says nothing.
        QCOMPARE(fixture.messages.texts(), QStringList{QStringLiteral("Stuff saved!")});
        // The next change keeps one again.
        fixture.now += 2s;
        // The clock was moved first because the two seconds still count from the write before the
        // save.
        draw_a_cell(fixture, 2);
        QTRY_VERIFY(own_file_there(fixture));
    }

    // Two steps are drawn so that the first undo lands on a screen that is still unsaved, which
    // must be written, and the second on the saved one, which must remove the file.
    void an_undo_to_the_saved_mark_removes_it() {
        FormFixture fixture;
        fixture.start_keeping_recovery();
        draw_a_cell(fixture, 1);
        draw_a_cell(fixture, 2);
        QTRY_VERIFY(own_file_there(fixture));
        fixture.now += 2s;
        QVERIFY(fixture.session.undo());
        // The cell goes from 2 back to 1, so a record with 1 can only come from a write after the
        // undo.
        QTRY_COMPARE(own_record(fixture)->screen.screen_chr(1, 1), 1);
        QVERIFY(fixture.session.undo());
        QVERIFY(!own_file_there(fixture));
        fixture.now += 2s;
        // Redo leaves the saved mark again, so there is unsaved work once more and the file must
        // come back.
        QVERIFY(fixture.session.redo());
        QTRY_VERIFY(own_file_there(fixture));
    }

    void a_close_that_quits_removes_it_and_lets_the_lock_go() {
        FormFixture fixture;
        MainForm& form = fixture.start_keeping_recovery();
        draw_a_cell(fixture, 1);
        QTRY_VERIFY(own_file_there(fixture));
        // The answer is queued before the close, because the question is asked while close() runs.
        // No keeps the window open, and the recovery file has to stay with it.
        fixture.messages.answer_next(MessageAnswer::no);
        QVERIFY(!form.close());
        QVERIFY(own_file_there(fixture));
        fixture.messages.answer_next(MessageAnswer::yes);
        QVERIFY(form.close());
        QVERIFY(!own_file_there(fixture));
        // The lock file would be listed as well, so an empty folder shows that both are gone.
        QVERIFY(folder_names(fixture).isEmpty());
        // Nothing is written after the end.
        fixture.now += 2s;
        // The session outlives the closed window and can still change. Such a change must not
        // bring the file back, even with the two seconds over.
        draw_a_cell(fixture, 2);
        QTest::qWait(20);
        QVERIFY(!own_file_there(fixture));
    }

    // Here nobody calls close() and no question is answered: the form and the keeper are destroyed
    // with the screen unsaved. That has to leave the folder as empty as an ordinary quit does.
    void the_keepers_end_removes_it() {
        FormFixture fixture;
        fixture.start_keeping_recovery();
        draw_a_cell(fixture, 1);
        QTRY_VERIFY(own_file_there(fixture));
        fixture.form.reset();
        fixture.recovery.reset();
        QVERIFY(folder_names(fixture).isEmpty());
    }

    // A state folder that cannot be made: drawing, saving and closing go on
    // as ever, and nothing is shown.
    void a_folder_that_cannot_be_made_stops_nothing() {
        FormFixture fixture;
        // A plain file stands where the folder should be, so making the folder fails for root too,
        // which taking away write permission would not ensure.
        QVERIFY(write_file_bytes(QFile::encodeName(fixture.recovery_folder()), "a file"));
        MainForm& form = fixture.start_keeping_recovery();
        draw_a_cell(fixture, 1);
        QTest::qWait(20);
        // Moves past the limit, so a second attempt at writing is due and is covered as well as
        // the first.
        fixture.now += 2s;
        draw_a_cell(fixture, 2);
        QTest::qWait(20);
        QVERIFY(fixture.messages.shown.isEmpty());
        form.file_box->setText(fixture.folder() + QStringLiteral("/saved.bin"));
        form.save_button->click();
        QCOMPARE(fixture.messages.texts(), QStringList{QStringLiteral("Stuff saved!")});
        // The save above left nothing unsaved, so another change is needed for the close to have
        // something to ask about.
        draw_a_cell(fixture, 3);
        fixture.messages.answer_next(MessageAnswer::yes);
        QVERIFY(form.close());
    }

    // The rows are built from local times and so pass in any time zone. They cover the padding of
    // single digits in the month, day and minute.
    void the_question_says_when_in_local_time_data() {
        QTest::addColumn<std::int64_t>("written");
        QTest::addColumn<QString>("when");
        QTest::newRow("afternoon")
            << local_time(2024, 3, 5, 14, 7) << QStringLiteral("at 14:07 on 2024-03-05");
        // Midnight must read 00:00 and belong to the day that begins with it, here still 31
        // December.
        QTest::newRow("just after midnight")
            << local_time(1999, 12, 31, 0, 0) << QStringLiteral("at 00:00 on 1999-12-31");
    }
    void the_question_says_when_in_local_time() {
        QFETCH(std::int64_t, written);
        QFETCH(QString, when);
        QCOMPARE(restore_question(written),
                 QStringLiteral("The screen was not saved when Tilvern last ended (") + when +
                     QStringLiteral("). Restore it?"));
    }

    // Yes: after the start-up's own message, the screen and path come back
    // as one step that Undo takes back, and the file becomes the editor's own.
    void yes_restores_the_screen_and_path() {
        // Without a screen to open, the start shows its own error first. This lets the test check
        // that the recovery question comes after that message and not before or instead of it.
        FormFixture fixture(std::nullopt);
        const RecoveryRecord left{patterned_screen(3), "found.bin", local_time(2024, 3, 5, 14, 7)};
        const QString path =
            leave_file(fixture, QStringLiteral("1-1.recovery"), recovery_file_bytes(left));
        // Queued before the start, since the question is asked while the editor starts.
        fixture.messages.answer_next(MessageAnswer::yes);
        MainForm& form = fixture.start_keeping_recovery();

        QCOMPARE(fixture.messages.shown,
                 (QList<RecordedMessage>{
                     {MessageIcon::error, QStringLiteral("Couldn't get the setup file loaded!"),
                      MessageButtons::ok},
                     {MessageIcon::question,
                      QStringLiteral("The screen was not saved when Tilvern last ended (at 14:07 "
                                     "on 2024-03-05). Restore it?"),
                      MessageButtons::yes_no}}));
        QVERIFY(fixture.session.screen() == left.screen);
        QCOMPARE(form.file_box->text(), QStringLiteral("found.bin"));
        // Restored work is still unsaved, so the session must count as changed or a quit would
        // drop it without asking.
        QVERIFY(fixture.session.changed());
        // The file that was left and its lock are both gone, which keeps the next start from
        // offering the same work again.
        QVERIFY(!QFile::exists(path));
        QVERIFY(!QFile::exists(recovery_lock_path(path)));
        // The first call guards the second: own_record gives nullopt until the editor has written
        // its own file, and QTRY repeats the whole test until it holds.
        QTRY_VERIFY(own_record(fixture) && own_record(fixture)->screen == left.screen);
        QCOMPARE(own_record(fixture)->path, std::string("found.bin"));

        // One undo must take back the whole restore and reach the saved mark, which in turn
        // removes the editor's own file.
        QVERIFY(fixture.session.undo());
        QVERIFY(fixture.session.screen() == start_up_screen());
        QVERIFY(!fixture.session.changed());
        QVERIFY(!own_file_there(fixture));
    }

    // The path comes back by its bytes, which the file box cannot show.
    void a_restored_path_is_kept_by_its_bytes() {
        FormFixture fixture(std::nullopt);
        // The byte E9 alone is an accented letter in Latin-1 but not valid UTF-8. A path passed
        // through the file box's text would come back with other bytes and name another file.
        const std::string latin1 = "caf\xe9.bin";
        const RecoveryRecord left{patterned_screen(3), latin1, local_time(2024, 3, 5, 14, 7)};
        leave_file(fixture, QStringLiteral("1-1.recovery"), recovery_file_bytes(left));
        fixture.messages.answer_next(MessageAnswer::yes);
        MainForm& form = fixture.start_keeping_recovery();
        // Read from file_path, which holds the path itself, and not from the text of the box.
        QCOMPARE(form.file_path->path().toStdString(), latin1);
        // Written afresh, not only the file taken over.
        QTRY_COMPARE_WITH_TIMEOUT(fixture.recovery->write_count(), 1, 2000);
        QCOMPARE(own_record(fixture)->path, latin1);
    }

    // After a No there must be no trace: no file, no changed mark and no undo step. The one
    // message counted is the question, as this fixture starts with a screen and so without the
    // setup error.
    void no_removes_the_file_and_changes_nothing() {
        FormFixture fixture;
        leave_file(fixture, QStringLiteral("1-1.recovery"),
                   recovery_file_bytes({patterned_screen(3), "found.bin", 0}));
        fixture.messages.answer_next(MessageAnswer::no);
        MainForm& form = fixture.start_keeping_recovery();
        QCOMPARE(fixture.messages.shown.size(), 1);
        QVERIFY(fixture.session.screen() == start_up_screen());
        QCOMPARE(form.file_box->text(), QStringLiteral("screen.bin"));
        QVERIFY(!fixture.session.changed());
        QVERIFY(!fixture.session.can_undo());
        QVERIFY(folder_names(fixture).isEmpty());
    }

    void an_unreadable_file_is_removed_with_a_warning_data() {
        QTest::addColumn<QByteArray>("bytes");
        const std::string whole = recovery_file_bytes({patterned_screen(3), "found.bin", 0});
        // One byte short at the end, as when a write was cut off.
        QTest::newRow("torn") << QByteArray::fromStdString(whole.substr(0, whole.size() - 1));
        std::string flipped = whole;
        // Flips a single bit and keeps the length, so a check of the size alone would let it pass.
        flipped[100] = static_cast<char>(flipped[100] ^ 0x10);
        QTest::newRow("a changed byte") << QByteArray::fromStdString(flipped);
        std::string other_version = whole;
        other_version[8] = 2;
        QTest::newRow("another version") << QByteArray::fromStdString(other_version);
        QTest::newRow("a screen file") << QByteArray(3680, 'x');
        // This record is written whole and undamaged, but its time in seconds is too large for a
        // date, so the question could not say when. It is treated like a damaged one.
        QTest::newRow("a time no date shows") << QByteArray::fromStdString(recovery_file_bytes(
            {patterned_screen(3), "found.bin", std::numeric_limits<std::int64_t>::max()}));
        QTest::newRow("empty") << QByteArray();
    }
    void an_unreadable_file_is_removed_with_a_warning() {
        QFETCH(QByteArray, bytes);
        FormFixture fixture;
        leave_file(fixture, QStringLiteral("1-1.recovery"), bytes.toStdString());
        fixture.start_keeping_recovery();
        // One warning with nothing but an OK button: there is nothing to choose, as the file is
        // removed in any case.
        QCOMPARE(fixture.messages.shown,
                 (QList<RecordedMessage>{{MessageIcon::warning,
                                          QStringLiteral("A recovery file could not be read and "
                                                         "was removed."),
                                          MessageButtons::ok}}));
        QVERIFY(fixture.session.screen() == start_up_screen());
        QVERIFY(!fixture.session.changed());
        QVERIFY(folder_names(fixture).isEmpty());
    }

    // Oldest first, each asked only once the one before was answered and
    // done with.
    void several_files_are_offered_in_turn() {
        // The files are 100, 50 and 10 seconds old, so the order is 1-1, 3-3, 2-2. Sorting by name
        // would put 2-2 before 3-3, and the order in which they are left here differs as well, so
        // only the age on disk explains the result.
        FormFixture fixture;
        const RecoveryRecord older{patterned_screen(1), "older.bin", local_time(2024, 1, 1, 9, 0)};
        const RecoveryRecord newer{patterned_screen(2), "newer.bin", local_time(2024, 1, 2, 9, 0)};
        leave_file(fixture, QStringLiteral("2-2.recovery"), recovery_file_bytes(newer), 10);
        leave_file(fixture, QStringLiteral("1-1.recovery"), recovery_file_bytes(older), 100);
        leave_file(fixture, QStringLiteral("3-3.recovery"), "torn", 50);
        QList<ScreenSnapshot> screens_asked_over;
        // Keeps a copy of the session's screen at the moment each message appears. Entry 0 belongs
        // to the first question, 1 to the warning and 2 to the last question.
        fixture.messages.on_show = [&](const RecordedMessage&) {
            screens_asked_over.append(fixture.session.screen());
        };
        // Two answers serve three messages, because the warning about the torn file asks nothing.
        fixture.messages.answer_next(MessageAnswer::yes);
        fixture.messages.answer_next(MessageAnswer::no);
        MainForm& form = fixture.start_keeping_recovery();

        QCOMPARE(fixture.messages.texts(),
                 (QStringList{restore_question(older.written), unreadable_recovery_warning,
                              restore_question(newer.written)}));
        QVERIFY(screens_asked_over.at(0) == start_up_screen());
        // By the last question the older screen is already in place, so the restore was finished
        // before the next file was offered.
        QVERIFY(screens_asked_over.at(2) == older.screen);
        // The No to the newer file must leave the older one, restored just before, untouched.
        QVERIFY(fixture.session.screen() == older.screen);
        QCOMPARE(form.file_box->text(), QStringLiteral("older.bin"));
        QTRY_VERIFY(own_file_there(fixture));
        // Of the three files left behind none remains; there is just the editor's own file and its
        // lock. The lock's name is the file's name with an ending added, so it sorts second.
        QCOMPARE(folder_names(fixture),
                 (QStringList{QFileInfo(fixture.recovery->own_file()).fileName(),
                              QFileInfo(fixture.recovery->own_file()).fileName() + ".lock"}));
    }

    // Which state folder recovery trusts: only one that, with the state home
    // above it, is the user's (or root's) and closed to group and others,
    // reached by no link of another user's. Elsewhere the start warns once
    // and keeps nothing; another user's recovery file is neither offered
    // nor removed, and a link leads nowhere.
    void only_a_state_folder_closed_to_others_keeps_recovery_data() {
        QTest::addColumn<mode_t>("state_home_mode");
        QTest::addColumn<bool>("state_home_users");
        QTest::addColumn<mode_t>("folder_mode");
        // Planted travels through the table as an int, which Qt's test data takes without
        // registering a type, and is turned back where it is used.
        QTest::addColumn<int>("planted");
        QTest::addColumn<QString>("open_to_others"); // "home", "folder" or none
        QTest::addColumn<bool>("keeps");
        QTest::newRow("the user's own")
            << mode_t{0700} << true << mode_t{0700} << int(Planted::nothing) << QString() << true;
        // The folder itself has mode 0700 here and is refused because of its parent: whoever can
        // write to the state home can put a folder there first. The warning therefore names the
        // state home.
        QTest::newRow("a state home others may write to, as /tmp")
            << mode_t{01777} << false << mode_t{0700} << int(Planted::others_recovery_file)
            << QStringLiteral("home") << false;
        // Write permission for the group alone is enough to refuse the folder.
        QTest::newRow("a state folder its group may write to")
            << mode_t{0700} << true << mode_t{0770} << int(Planted::nothing)
            << QStringLiteral("folder") << false;
        // The folder is the user's own and closed, so recovery goes on working in it; the foreign
        // file is passed over without a message.
        QTest::newRow("another user's recovery file")
            << mode_t{0700} << true << mode_t{0700} << int(Planted::others_recovery_file)
            << QString() << true;
        QTest::newRow("another user's link for the state folder")
            << mode_t{0700} << true << mode_t{0700} << int(Planted::others_link)
            << QStringLiteral("folder") << false;
    }
    void only_a_state_folder_closed_to_others_keeps_recovery() {
        QFETCH(mode_t, state_home_mode);
        QFETCH(bool, state_home_users);
        QFETCH(mode_t, folder_mode);
        QFETCH(int, planted);
        QFETCH(QString, open_to_others);
        QFETCH(bool, keeps);
        // Giving files to another user takes root, so without it none of the rows can be set up.
        if (::geteuid() != 0) {
            QSKIP("only root can leave files and folders of other users here");
        }
        FormFixture fixture;
        fixture.open_program_folder(0700, true);
        const QString state_home = QFile::decodeName(fixture.state_home.path());
        const QString folder = fixture.recovery_folder();
        const QString documents =
            QFile::decodeName(fixture.temporary_folder.path()) + QStringLiteral("/Documents");
        const QString planted_file = QDir(folder).filePath(QStringLiteral("1-1.recovery"));
        QVERIFY(give_to(state_home, state_home_users ? FileModesBite::user() : 0));
        QVERIFY(set_mode(state_home, state_home_mode));
        if (Planted(planted) == Planted::others_link) {
            QVERIFY(QDir().mkpath(documents));
            QVERIFY(give_to(documents, FileModesBite::user()));
            // Others may read Documents before the start. The check at the end looks for the same
            // permission, which would be lost if the editor closed its state folder to others
            // through the link.
            QVERIFY(set_mode(documents, 0755));
            // One name ends like a recovery file and one merely contains the word. Neither holds a
            // record, so an editor that went through the link could take them for damaged files to
            // remove.
            for (const QString& name :
                 {QStringLiteral("report.recovery"), QStringLiteral("plan.recovery.txt")}) {
                QVERIFY(write_file_bytes(QFile::encodeName(documents + u'/' + name), "mine"));
                QVERIFY(give_to(documents + u'/' + name, FileModesBite::user()));
            }
            // The first argument is the target and the second the link, so the state folder's path
            // now leads to Documents.
            QVERIFY(QFile::link(documents, folder));
            QVERIFY(give_to(folder, another_uid));
        } else {
            QVERIFY(QDir().mkpath(folder));
            QVERIFY(give_to(folder, FileModesBite::user()));
            QVERIFY(set_mode(folder, folder_mode));
        }
        if (Planted(planted) == Planted::others_recovery_file) {
            const std::string bytes =
                recovery_file_bytes({patterned_screen(3), "/home/user/.bashrc", 0});
            QVERIFY(write_file_bytes(QFile::encodeName(planted_file),
                                     QByteArray::fromStdString(bytes)));
            QVERIFY(give_to(planted_file, another_uid));
            // Sets the folder's owner once more, over the one given above: the user where the
            // state home is theirs, the other user where it is open to all.
            QVERIFY(give_to(folder, state_home_users ? FileModesBite::user() : another_uid));
        }
        // Takes in hidden files, folders and locks, so that anything added or removed shows. A
        // folder that does not exist lists as empty, as Documents does in the rows without a link.
        const auto listing = [](const QString& path) {
            return QDir(path).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
        };
        const QStringList documents_before = listing(documents);
        const QStringList folder_before = listing(folder);

        // Both results are carried out of the block below, so that the comparisons run once the
        // test is root again and can read each folder.
        QList<RecordedMessage> shown;
        bool own_file_written = false;
        {
            // Root is not held back by file modes, so the editor runs as an ordinary user for as
            // long as this object lives. Leaving the block ends that.
            const FileModesBite modes_bite;
            if (!modes_bite.holds()) {
                QSKIP("root cannot act as the user nobody here");
            }
            fixture.start_keeping_recovery();
            shown = fixture.messages.shown;
            draw_a_cell(fixture, 1);
            QTest::qWait(20);
            own_file_written = own_file_there(fixture);
            // The form and the keeper must go inside the block, so that they clean up with the
            // user's rights and not with root's.
            fixture.form.reset();
            fixture.recovery.reset();
        }
        // The column holds a word and not a path, because the folders are made anew for each run.
        // An empty result means that no warning is expected.
        const QString warned_folder = open_to_others == QStringLiteral("home")     ? state_home
                                      : open_to_others == QStringLiteral("folder") ? folder
                                                                                   : QString();
        const QList<RecordedMessage> expected =
            warned_folder.isEmpty()
                ? QList<RecordedMessage>{}
                : QList<RecordedMessage>{{MessageIcon::warning,
                                          QStringLiteral("Unsaved work cannot be kept for "
                                                         "recovery: ") +
                                              warned_folder +
                                              QStringLiteral(" may be written by others."),
                                          MessageButtons::ok}};
        QCOMPARE(shown, expected);
        QCOMPARE(own_file_written, keeps);
        // Nothing was added to Documents or removed from it, neither a recovery file nor a lock.
        QCOMPARE(listing(documents), documents_before);
        if (Planted(planted) == Planted::others_link) {
            QCOMPARE(QFileInfo(documents).permissions() & QFileDevice::ReadOther,
                     QFileDevice::ReadOther); // its mode as it was
        } else {
            // The editor's own file and lock are gone again after its end, so the listing matches
            // the earlier one even in the rows where recovery was kept.
            QCOMPARE(listing(folder), folder_before);
        }
        if (Planted(planted) == Planted::others_recovery_file) {
            QVERIFY(QFile::exists(planted_file));
        }
    }

    void a_running_editors_file_is_not_offered() {
        FormFixture fixture;
        const QString path = leave_file(fixture, QStringLiteral("1-1.recovery"),
                                        recovery_file_bytes({patterned_screen(3), "found.bin", 0}));
        // The test itself plays the running editor by holding the lock until the end of the test.
        // The process named in the lock is alive, so the lock does not count as left over.
        QLockFile running(recovery_lock_path(path));
        QVERIFY(running.tryLock(0));
        fixture.start_keeping_recovery();
        QVERIFY(fixture.messages.shown.isEmpty());
        QVERIFY(QFile::exists(path));
    }
};

// Makes the main function with an application object, which widgets need. The moc file is included
// below because the class with Q_OBJECT is declared in this source file and not in a header.
QTEST_MAIN(RecoveryTest)
#include "recovery_test.moc"
