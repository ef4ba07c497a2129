// The setup file on disk: its first line, what counts as no setup file, the
// bytes a write leaves, and whose files and links it is read and written
// through.

#include "files/setup_file.h"
#include "files/temporary_file.h"
#include "support/file_modes_bite.h"
#include "support/form_fixture.h"
#include "support/temporary_folder.h"

#include <csignal>
#include <optional>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace tilvern;

namespace {

// Gives a marker text instead of an empty array when the file cannot be opened, so that a
// comparison with expected bytes fails visibly rather than passing for an empty file.
QByteArray read_all(const QByteArray& path) {
    QFile file(QFile::decodeName(path));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// The setup file's functions, with the byte arrays of the tests' paths.
QByteArray setup_path_in(const QByteArray& folder) {
    return QByteArray::fromStdString(setup_file_path(folder.toStdString()));
}

// Keeps the two empty results apart: nullopt says there is no setup file to use, while an empty
// array is a first line with nothing in it.
std::optional<QByteArray> read_setup(const QByteArray& path) {
    const std::optional<std::string> line = read_setup_file(path.toStdString());
    return line ? std::optional<QByteArray>(QByteArray::fromStdString(*line)) : std::nullopt;
}

// Takes the line without its ending; the CR LF that the tests find on disk is added by the write.
bool write_setup(const QByteArray& path, const QByteArray& line) {
    return write_setup_file(path.toStdString(), line.toStdString());
}

// encodeName gives the folder's path as the bytes the system calls take, which the tests also hand
// straight to mkfifo and chmod.
QByteArray setup_file_in(const QTemporaryDir& folder) {
    return setup_path_in(QFile::encodeName(folder.path()));
}

// The bytes this process has read from files so far, as the system counts
// them (its own reads of the count included); nothing where it keeps none.
std::optional<qint64> bytes_read_so_far() {
    QFile io(QStringLiteral("/proc/self/io"));
    if (!io.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    // The count stands in a line such as "rchar: 4096": dropping the six characters of the key
    // leaves " 4096", which is trimmed and read as 4096.
    for (const QByteArray& line : io.readAll().split('\n')) {
        if (line.startsWith("rchar:")) {
            return line.mid(6).trimmed().toLongLong();
        }
    }
    return std::nullopt;
}

// Who a file or folder of a test belongs to.
enum Owner { the_user, another_user, root };

// A user with no account, who stands for any other user of the machine.
constexpr uid_t another_uid = 4321;

// Root leaves the switch by its break and gets uid 0 from the last line. The tests pass owners
// through their tables as int and cast them back to Owner before they come here.
uid_t uid_of(Owner owner) {
    switch (owner) {
    case the_user:
        return FileModesBite::user();
    case another_user:
        return another_uid;
    case root:
        break;
    }
    return 0;
}

// Gives path (a link itself, not where it leads) to owner.
bool give(const QByteArray& path, Owner owner) {
    // A group of -1 leaves the group as it is. With chown instead of lchown, giving away a link
    // would change the file it leads to, and a dangling link could not be given at all.
    return ::lchown(path.constData(), uid_of(owner), static_cast<gid_t>(-1)) == 0;
}

// lstat looks at the link itself, so a dangling link counts as one too. A path that cannot be
// looked at counts as no link.
bool is_link(const QByteArray& path) {
    struct stat status {};
    return ::lstat(path.constData(), &status) == 0 && S_ISLNK(status.st_mode);
}

} // namespace

// Qt Test runs each private slot as a test. A slot whose name ends in _data fills the table for
// the slot named without that ending, which then runs once per row and fetches its columns by
// name, so the names and types in QFETCH must match those in addColumn.
class SetupFileTest : public QObject {
    Q_OBJECT

  private slots:
    // The folder is given without a slash at its end. The setup file's path gets a slash and the
    // name, while the fallback for the file box is the folder with the slash alone.
    void lives_beside_the_program() {
        QCOMPARE(setup_file_path("/opt/tilvern"), "/opt/tilvern/tilvstup.txt");
        QCOMPARE(fallback_file_box_path("/opt/tilvern"), "/opt/tilvern/");
    }

    // The line column counts only where has_line is true; in the row of the empty file it merely
    // fills the place.
    void first_line_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("has_line");
        QTest::addColumn<QByteArray>("line");
        QTest::newRow("empty file: no line") << QByteArray() << false << QByteArray();
        QTest::newRow("CR LF only") << QByteArray("\r\n") << true << QByteArray();
        QTest::newRow("line and CR LF") << QByteArray("path\r\n") << true << QByteArray("path");
        QTest::newRow("no CR") << QByteArray("path") << true << QByteArray("path");
        // Only a CR ends the line. An LF without one stays in the result, and in the next row the
        // LF after the CR is dropped with all that follows it.
        QTest::newRow("LF alone is part of it") << QByteArray("a\nb") << true << QByteArray("a\nb");
        QTest::newRow("second line ignored") << QByteArray("a\r\nb\r\n") << true << QByteArray("a");
        // The lengths are given because a literal without one would end at its NUL. Of the four
        // bytes a, NUL, b and CR, the first three are the line.
        QTest::newRow("NUL kept") << QByteArray("a\0b\r", 4) << true << QByteArray("a\0b", 3);
    }
    void first_line() {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, has_line);
        QFETCH(QByteArray, line);
        // The namespace is needed: inside the class, the plain name first_line finds this slot and
        // not the function under test. The view is built with its size so that a NUL does not cut
        // it short.
        const auto result = tilvern::first_line(std::string_view(bytes.constData(), bytes.size()));
        QCOMPARE(result.has_value(), has_line);
        // An absent result must not be dereferenced, and has no line to compare.
        if (has_line) {
            QCOMPARE(QByteArray::fromStdString(*result), line);
        }
    }

    void write_replaces_the_content_with_one_line() {
        QTemporaryDir folder;
        const QByteArray path = setup_file_in(folder);
        QFile old(QFile::decodeName(path));
        QVERIFY(old.open(QIODevice::WriteOnly));
        // The old content is longer than the new, so a write that failed to cut the file would
        // leave its tail behind "short" and be caught by the comparison of all bytes.
        old.write("a much longer old first line\r\nand a second\r\n");
        old.close();
        QVERIFY(write_setup(path, "short"));
        QCOMPARE(read_all(path), QByteArray("short\r\n"));
    }

    void a_written_line_reads_back_byte_for_byte_data() {
        QTest::addColumn<QByteArray>("line");
        QTest::newRow("UTF-8") << QString::fromUtf8("/home/jörg/Спасибо/画面.bin").toUtf8();
        // A lone \xf6 or \xe9 is not valid UTF-8, so decoding the line to text and back on its way
        // to disk would change it. The next row does the same for a mark that a text reader might
        // strip.
        QTest::newRow("Latin-1, not UTF-8") << QByteArray("/home/j\xf6rg/caf\xe9.bin");
        QTest::newRow("byte-order mark") << QByteArray("\xef\xbb\xbfscreen.bin");
    }
    void a_written_line_reads_back_byte_for_byte() {
        QFETCH(QByteArray, line);
        QTemporaryDir folder;
        const QByteArray path = setup_file_in(folder);
        QVERIFY(write_setup(path, line));
        // The bytes on disk are checked as well as the line read back, since a write and a read
        // that changed the line in opposite ways would still agree with each other.
        QCOMPARE(read_all(path), line + "\r\n");
        QCOMPARE(read_setup(path), std::optional<QByteArray>(line));
    }

    void a_folder_whose_name_is_not_utf8_holds_its_setup_file() {
        // Removed by its own bytes, which QTemporaryDir cannot do.
        const TemporaryFolder temporary;
        const QByteArray folder = temporary.path() + "/caf\xe9";
        // The folder is made with the system call from the raw bytes, so its name never passes
        // through a QString.
        QCOMPARE(::mkdir(folder.constData(), 0700), 0);
        QVERIFY(write_setup(setup_path_in(folder), "screen.bin"));
        QCOMPARE(read_setup(setup_path_in(folder)), std::optional<QByteArray>("screen.bin"));
    }

    void nothing_to_read_data() {
        QTest::addColumn<QString>("kind");
        QTest::newRow("missing") << "missing";
        QTest::newRow("empty") << "empty";
        QTest::newRow("folder") << "folder";
        QTest::newRow("named pipe") << "fifo";
    }
    // Each kind but "missing" puts something at the setup file's path; for that one, no branch
    // applies and the path stays free.
    void nothing_to_read() {
        QFETCH(QString, kind);
        QTemporaryDir folder;
        const QByteArray path = setup_file_in(folder);
        if (kind == QLatin1String("empty")) {
            QFile file(QFile::decodeName(path));
            // Opening for writing is enough to make the file; nothing is written, and it closes at
            // the end of the block.
            QVERIFY(file.open(QIODevice::WriteOnly));
        } else if (kind == QLatin1String("folder")) {
            QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("tilvstup.txt")));
        } else if (kind == QLatin1String("fifo")) {
            // A pipe nobody writes to would stall a reader for ever.
            QCOMPARE(mkfifo(path.constData(), 0600), 0);
        }
        // For the named pipe this also checks that the call returns at all, as a plain blocking
        // open for reading would wait for a writer.
        QCOMPARE(read_setup(path), std::nullopt);
    }

    void a_long_file_is_read_only_up_to_its_first_cr() {
        QTemporaryDir folder;
        const QByteArray path = setup_file_in(folder);
        QFile file(QFile::decodeName(path));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("first\r");
        // A mebibyte of filler follows the CR directly, without an LF, so the CR alone must end
        // the line. How much of the filler is read is measured by
        // reading_stops_where_nothing_more_can_matter.
        file.write(QByteArray(1 << 20, 'x'));
        file.close();
        QCOMPARE(read_setup(path), std::optional<QByteArray>("first"));
    }

    void a_line_without_cr_is_read_only_as_far_as_the_box_holds() {
        QTemporaryDir folder;
        const QByteArray path = setup_file_in(folder);
        QFile file(QFile::decodeName(path));
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The file is a mebibyte longer than the longest line, so the cut falls well inside it. A
        // file that is too long still gives a line, shortened to exactly longest_first_line bytes,
        // and not nullopt.
        file.write(QByteArray(static_cast<qsizetype>(longest_first_line) + (1 << 20), 'x'));
        file.close();
        const auto line = read_setup(path);
        QVERIFY(line.has_value());
        QCOMPARE(line->size(), static_cast<qsizetype>(longest_first_line));
    }

    // However large the file, reading stops at the first CR or at what the
    // file box can hold. Past its start the file is a hole, so it costs no
    // disk however large it is; the bound is what the system counts as read.
    void reading_stops_where_nothing_more_can_matter_data() {
        QTest::addColumn<QByteArray>("start");
        QTest::addColumn<qint64>("most_read");
        QTest::addColumn<qsizetype>("line_size");
        // Room for reading in blocks past the CR, and for the read of the counter itself, which
        // falls between the two counts.
        constexpr qint64 slack = 64 * 1024;
        QTest::newRow("a CR at the start") << QByteArray("first\r") << slack << qsizetype(5);
        QTest::newRow("no CR at all")
            << QByteArray("first") << static_cast<qint64>(longest_first_line) + slack
            << static_cast<qsizetype>(longest_first_line);
    }
    void reading_stops_where_nothing_more_can_matter() {
        QFETCH(QByteArray, start);
        QFETCH(qint64, most_read);
        QFETCH(qsizetype, line_size);
        QTemporaryDir folder;
        const QByteArray path = setup_file_in(folder);
        QFile file(QFile::decodeName(path));
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(start), start.size());
        // Extends the file to 1 GiB without writing. The added bytes read as zeros, which are no
        // CR, so in the row without one the line runs on through them until it reaches the limit.
        QVERIFY(file.resize(qint64{1} << 30));
        file.close();

        const std::optional<qint64> before = bytes_read_so_far();
        // Without a count there is nothing to measure, so the test is skipped before the read.
        if (!before) {
            QSKIP("the system keeps no count of the bytes read");
        }
        const auto line = read_setup(path);
        // The count is of the whole process, so nothing else that reads files may be put between
        // the two calls.
        const qint64 read = *bytes_read_so_far() - *before;
        QVERIFY(line.has_value());
        QCOMPARE(line->size(), line_size);
        // The first five bytes are "first" in both rows; left(5) drops the CR that the first row's
        // start carries, as it is no part of the line.
        QVERIFY(line->startsWith(start.left(5)));
        QVERIFY2(read <= most_read, qPrintable(QStringLiteral("%1 bytes read").arg(read)));
    }

    // The close's process ends while the new setup file is written (SIGXFSZ,
    // at the file-size limit): the old one stays whole, and no temporary
    // file outlives the next start.
    void a_close_killed_while_writing_leaves_the_old_file_and_no_other() {
        QTemporaryDir folder;
        const QByteArray path = setup_file_in(folder);
        QVERIFY(write_file_bytes(path, "kept.bin\r\n"));
        // With 4096 bytes to write and a limit of 1024 set below, the write is bound to pass the
        // limit before the line is complete.
        const std::string long_line(4096, 'x');
        // The limits and the signal are set in a child, so that only the child ends and the test
        // process keeps its own limits.
        const pid_t child = ::fork();
        QVERIFY(child >= 0);
        if (child == 0) {
            // The default action of SIGXFSZ also dumps core; a limit of zero keeps the child from
            // leaving a core file.
            const rlimit no_core{0, 0};
            rlimit small{};
            ::getrlimit(RLIMIT_FSIZE, &small);
            // Only the soft limit is lowered. The hard limit stays as getrlimit gave it, since the
            // system refuses a soft limit above the hard one.
            small.rlim_cur = 1024;
            ::setrlimit(RLIMIT_CORE, &no_core);
            // If the signal were ignored, which a child inherits, the write would fail with an
            // error instead of ending the process, and the test would not see a killed writer.
            std::signal(SIGXFSZ, SIG_DFL);
            if (::setrlimit(RLIMIT_FSIZE, &small) == 0) {
                static_cast<void>(write_setup_file(path.toStdString(), long_line));
            }
            ::_exit(0);
        }
        int status = 0;
        QCOMPARE(::waitpid(child, &status, 0), child);
        // Had the write come back, the child would have left through _exit(0); an exit of its own
        // therefore fails here, and shows that the limit did not strike.
        QVERIFY(WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ);

        QCOMPARE(file_bytes(path), QByteArray("kept.bin\r\n"));
        const QStringList entries = QDir(folder.path()).entryList(QDir::Files | QDir::Hidden);
        for (const QString& entry : entries) {
            // A temporary file may still be there at this point, but only one whose name gives the
            // child's process id as its owner. Hidden entries are listed too, so that a name
            // starting with a dot is not missed.
            QVERIFY2(entry == QLatin1String("tilvstup.txt") ||
                         temporary_name_owner(entry.toStdString(), "tilvstup.txt") == child,
                     qPrintable(entry));
        }
        // Called only after waitpid, when the writer has ended, as a next start would find things.
        // Afterwards the setup file must be the only entry left.
        remove_leftover_setup_files({path.toStdString(), std::string()});
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden),
                 QStringList{QStringLiteral("tilvstup.txt")});
    }

    void write_to_a_folder_fails() {
        QTemporaryDir folder;
        const QByteArray path = setup_file_in(folder);
        QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("tilvstup.txt")));
        // A folder stands where the file should be, so the write has to report failure by its
        // result.
        QVERIFY(!write_setup(path, "x"));
    }
    // A link in the setup file's place is followed only where it and its
    // folder are the user's or root's: else another user could plant one
    // to a file of the user's (~/.bashrc, say) and have the close rewrite
    // it, or a dangling one to have it made.
    void a_link_is_followed_only_where_the_user_or_root_put_it_data() {
        // Owners travel as int, a type Qt's test tables already know; the test turns them back
        // into Owner where it calls give.
        QTest::addColumn<int>("folder_owner");
        QTest::addColumn<mode_t>("folder_mode");
        QTest::addColumn<int>("link_owner");
        QTest::addColumn<bool>("dangling");
        QTest::addColumn<bool>("followed");
        QTest::newRow("another user's link in a sticky folder")
            << int{root} << mode_t{01777} << int{another_user} << false << false;
        QTest::newRow("another user's dangling link in a sticky folder")
            << int{root} << mode_t{01777} << int{another_user} << true << false;
        QTest::newRow("another user's link in the user's folder")
            << int{the_user} << mode_t{0755} << int{another_user} << false << false;
        // The link is the user's own here, so it is the folder's owner alone that decides against
        // following it.
        QTest::newRow("the user's link in another user's folder")
            << int{another_user} << mode_t{01777} << int{the_user} << false << false;
        QTest::newRow("the user's link in their own folder")
            << int{the_user} << mode_t{0755} << int{the_user} << false << true;
        QTest::newRow("the user's dangling link in their own folder")
            << int{the_user} << mode_t{0755} << int{the_user} << true << true;
        QTest::newRow("root's link in root's folder")
            << int{root} << mode_t{0755} << int{root} << false << true;
    }
    void a_link_is_followed_only_where_the_user_or_root_put_it() {
        QFETCH(int, folder_owner);
        QFETCH(mode_t, folder_mode);
        QFETCH(int, link_owner);
        QFETCH(bool, dangling);
        QFETCH(bool, followed);
        // The rows in which both folder and link are the user's need no file of anyone else, so
        // they are not skipped when the tests run without root.
        const bool all_the_users = folder_owner == the_user && link_owner == the_user;
        if (!all_the_users && ::geteuid() != 0) {
            QSKIP("only root can leave files of other users here");
        }
        QTemporaryDir temporary;
        const QByteArray base = QFile::encodeName(temporary.path());
        // QTemporaryDir makes its folder for its owner alone; when root runs the test, the user
        // acted as below could not pass through it to home and links.
        QCOMPARE(::chmod(base.constData(), 0755), 0);
        const QByteArray home = base + "/home";
        const QByteArray links = base + "/links";
        QCOMPARE(::mkdir(home.constData(), 0755), 0);
        QCOMPARE(::mkdir(links.constData(), 0755), 0);
        QVERIFY(give(home, the_user));
        // The dangling link's target is named but never made. The other target is filled and given
        // to the user, so its owner is no ground for refusing it.
        const QByteArray target = home + (dangling ? "/.profile" : "/.bashrc");
        const QByteArray old_bytes("the user's own\n");
        if (!dangling) {
            QVERIFY(write_file_bytes(target, old_bytes));
            QVERIFY(give(target, the_user));
        }
        const QByteArray link = links + "/tilvstup.txt";
        QCOMPARE(::symlink(target.constData(), link.constData()), 0);
        QVERIFY(give(link, Owner(link_owner)));
        QVERIFY(give(links, Owner(folder_owner)));
        // mkdir's mode is narrowed by the umask, so the row's exact mode, with its sticky and
        // write bits, has to be set by chmod.
        QCOMPARE(::chmod(links.constData(), folder_mode), 0);

        bool written = false;
        std::optional<QByteArray> read;
        {
            // The read and the write happen while modes_bite lives, in a block of their own; the
            // checks come after it is gone. The read goes first, because the write replaces what
            // it should find.
            const FileModesBite modes_bite;
            if (!modes_bite.holds()) {
                QSKIP("root cannot act as the user nobody here");
            }
            read = read_setup(link);
            written = write_setup(link, "planted");
        }
        QCOMPARE(written, followed);
        // Followed or not, the link must still be a link: a write that renamed a new file over it
        // would fail here.
        QVERIFY(is_link(link));
        if (followed) {
            // The old bytes end in an LF without a CR, so the whole content, LF included, is the
            // first line. Behind a dangling link there is nothing to read until the write makes
            // the target.
            QCOMPARE(read, dangling ? std::nullopt : std::optional<QByteArray>("the user's own\n"));
            QCOMPARE(file_bytes(target), QByteArray("planted\r\n"));
        } else {
            QCOMPARE(read, std::nullopt);
            // One check for both kinds of link: a missing target must not have been made, and an
            // existing one must not have been removed.
            QCOMPARE(QFile::exists(QFile::decodeName(target)), !dangling);
            if (!dangling) {
                QCOMPARE(file_bytes(target), old_bytes);
            }
        }
    }

    // A setup file is the user's own only where it has no second name and
    // its folder is the user's or root's: another user could have made a
    // hard link of the user's notes in a folder of theirs, for the close to
    // write over in place.
    void a_setup_file_another_user_may_have_planted_is_left_alone_data() {
        QTest::addColumn<int>("folder_owner");
        QTest::addColumn<mode_t>("folder_mode");
        QTest::addColumn<bool>("second_name");
        QTest::addColumn<bool>("used");
        QTest::newRow("the user's, in their own folder")
            << int{the_user} << mode_t{0755} << false << true;
        QTest::newRow("the user's, in root's sticky folder")
            << int{root} << mode_t{01777} << false << true;
        // Mode 0777 would let the user write in this folder, so the refusal has to come from who
        // owns the folder and not from its permissions.
        QTest::newRow("the user's, in another user's folder")
            << int{another_user} << mode_t{0777} << false << false;
        QTest::newRow("a second name of the user's notes, in another user's folder")
            << int{another_user} << mode_t{0755} << true << false;
        // Even in the user's own folder a second name is enough for refusal, whoever made it.
        QTest::newRow("a second name of the user's notes, in their own folder")
            << int{the_user} << mode_t{0755} << true << false;
    }
    void a_setup_file_another_user_may_have_planted_is_left_alone() {
        QFETCH(int, folder_owner);
        QFETCH(mode_t, folder_mode);
        QFETCH(bool, second_name);
        QFETCH(bool, used);
        if (::geteuid() != 0) {
            QSKIP("only root can make folders of other users and hard links of theirs here");
        }
        QTemporaryDir temporary;
        const QByteArray base = QFile::encodeName(temporary.path());
        QCOMPARE(::chmod(base.constData(), 0755), 0);
        const QByteArray home = base + "/home";
        const QByteArray notes = home + "/notes.txt";
        const QByteArray folder = base + "/config";
        const QByteArray setup = folder + "/tilvstup.txt";
        const QByteArray notes_bytes("the user's notes\n");
        QCOMPARE(::mkdir(home.constData(), 0755), 0);
        QVERIFY(give(home, the_user));
        QVERIFY(write_file_bytes(notes, notes_bytes));
        QVERIFY(give(notes, the_user));
        QCOMPARE(::mkdir(folder.constData(), 0755), 0);
        if (second_name) {
            // Both names now lead to the same file, which already belongs to the user. Writing
            // through setup in place would therefore change the notes.
            QCOMPARE(::link(notes.constData(), setup.constData()), 0);
        } else {
            QVERIFY(write_file_bytes(setup, "kept.bin\r\n"));
            QVERIFY(give(setup, the_user));
        }
        QVERIFY(give(folder, Owner(folder_owner)));
        QCOMPARE(::chmod(folder.constData(), folder_mode), 0);

        bool written = false;
        std::optional<QByteArray> read;
        {
            const FileModesBite modes_bite;
            if (!modes_bite.holds()) {
                QSKIP("root cannot act as the user nobody here");
            }
            read = read_setup(setup);
            written = write_setup(setup, "planted");
        }
        // A refused file reads as if there were none: in the rows with a second name, the notes'
        // text must not come back as a line.
        QCOMPARE(read, used ? std::optional<QByteArray>("kept.bin") : std::nullopt);
        QCOMPARE(written, used);
        QCOMPARE(file_bytes(notes), notes_bytes);
        // With a second name, setup is the notes file, whose bytes were compared just above.
        if (!second_name) {
            QCOMPARE(file_bytes(setup),
                     used ? QByteArray("planted\r\n") : QByteArray("kept.bin\r\n"));
        }
    }

    // In a folder that others may write to, as /tmp is, a setup file of
    // another user's may be one planted to be read and rewritten.
    void only_the_users_or_roots_setup_file_is_read_and_written_data() {
        QTest::addColumn<int>("owner");
        QTest::addColumn<bool>("used");
        QTest::newRow("the user's") << int{the_user} << true;
        QTest::newRow("root's") << int{root} << true;
        QTest::newRow("another user's") << int{another_user} << false;
    }
    void only_the_users_or_roots_setup_file_is_read_and_written() {
        QFETCH(int, owner);
        QFETCH(bool, used);
        if (owner != the_user && ::geteuid() != 0) {
            QSKIP("only root can leave files of other users here");
        }
        QTemporaryDir folder;
        QCOMPARE(::chmod(QFile::encodeName(folder.path()).constData(), 01777), 0);
        const QByteArray path = setup_file_in(folder);
        QVERIFY(write_file_bytes(path, "kept.bin\r\n"));
        // Everyone may read and write the file, so a refusal can come only from its owner. When
        // root runs this, the user cannot rename a new file over root's in the sticky folder, so
        // that row needs a write into the existing file.
        QCOMPARE(::chmod(path.constData(), 0666), 0);
        QVERIFY(give(path, Owner(owner)));

        bool written = false;
        std::optional<QByteArray> read;
        {
            const FileModesBite modes_bite;
            if (!modes_bite.holds()) {
                QSKIP("root cannot act as the user nobody here");
            }
            read = read_setup(path);
            written = write_setup(path, "next.bin");
        }
        QCOMPARE(read, used ? std::optional<QByteArray>("kept.bin") : std::nullopt);
        QCOMPARE(written, used);
        QCOMPARE(file_bytes(path), used ? QByteArray("next.bin\r\n") : QByteArray("kept.bin\r\n"));
        // Used or refused, the write must leave no temporary file beside the setup file.
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden),
                 QStringList{QStringLiteral("tilvstup.txt")});
    }
};

// Supplies main. The moc file has to be included here because the class with Q_OBJECT is declared
// in this source file and not in a header.
QTEST_MAIN(SetupFileTest)
#include "setup_file_test.moc"
