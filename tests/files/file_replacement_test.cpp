// Replacing a file's content: by a new file where the folder allows one, in
// place where it refuses the new file or lets only the owner replace the
// file, through symbolic links, and never over a file that may not be
// written nor over a pipe or a device.

#include "files/file_replacement.h"
#include "support/file_modes_bite.h"
#include "support/form_fixture.h"
#include "support/full_folder.h"

#include <string>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace tilvern;

namespace {

// A temporary folder that the user "nobody" may enter, and write to when
// writable is set.
struct OpenFolder {
    // QTemporaryDir makes its folder for the owner alone (0700), so the mode has to be widened
    // before another user can reach anything inside.
    explicit OpenFolder(bool writable = true) {
        ::chmod(path().constData(), writable ? 0777 : 0555);
    }
    // This body runs before the member temporary is destroyed, so the owner can write to the
    // folder again by the time QTemporaryDir removes what is in it.
    ~OpenFolder() { ::chmod(path().constData(), 0700); }

    QByteArray path() const { return QFile::encodeName(temporary.path()); }
    QByteArray file(const char* name) const { return path() + '/' + name; }

    QTemporaryDir temporary;
};

// Uses lstat, so a symbolic link is described itself and not what it leads to. When the call fails
// the zeroed struct comes back, whose mode matches no file type.
struct stat status_of(const QByteArray& path) {
    struct stat status {};
    ::lstat(path.constData(), &status);
    return status;
}

// Gives the path stored in a link, unresolved. readlink adds no terminating NUL, so the length
// comes from its result; a failure gives an empty array.
QByteArray link_text(const QByteArray& path) {
    char text[256] = {};
    const ssize_t size = ::readlink(path.constData(), text, sizeof text);
    return size < 0 ? QByteArray() : QByteArray(text, size);
}

bool replace(const QByteArray& path, std::string_view content) {
    return replace_file_content(path.toStdString(), content);
}

} // namespace

class FileReplacementTest : public QObject {
    Q_OBJECT

  private slots:
    // The folder takes new files here, so the content must arrive as a new file under the old
    // name, carrying the old file's permissions.
    void a_new_file_takes_the_old_ones_place_and_permissions() {
        const OpenFolder folder;
        const QByteArray path = folder.file("setup.txt");
        QVERIFY(write_file_bytes(path, "old and longer\r\n"));
        QCOMPARE(::chmod(path.constData(), 0640), 0);
        const ino_t old_file = status_of(path).st_ino;

        QVERIFY(replace(path, "new\r\n"));
        QCOMPARE(file_bytes(path), QByteArray("new\r\n"));
        // A changed inode number tells a replacement from an overwrite, which would have kept the
        // number.
        QVERIFY(status_of(path).st_ino != old_file);
        QCOMPARE(status_of(path).st_mode & 07777, mode_t{0640});
    }

    void a_missing_file_is_made() {
        const OpenFolder folder;
        QVERIFY(replace(folder.file("setup.txt"), "new\r\n"));
        QCOMPARE(file_bytes(folder.file("setup.txt")), QByteArray("new\r\n"));
    }

    // Each row varies one property of the link; the write must reach the target in all of them and
    // leave the link as it was.
    void links_keep_pointing_where_they_point_data() {
        QTest::addColumn<bool>("absolute");
        QTest::addColumn<bool>("chained");
        QTest::addColumn<bool>("dangling");
        QTest::newRow("relative link") << false << false << false;
        QTest::newRow("absolute link") << true << false << false;
        QTest::newRow("link to a link") << false << true << false;
        QTest::newRow("link to nothing yet") << false << false << true;
    }
    void links_keep_pointing_where_they_point() {
        QFETCH(bool, absolute);
        QFETCH(bool, chained);
        QFETCH(bool, dangling);
        const OpenFolder folder;
        QVERIFY(QDir(folder.temporary.path()).mkdir(QStringLiteral("real")));
        const QByteArray target = folder.file("real/setup.txt");
        // For a dangling link the folder "real" exists but the file does not, so the replacement
        // has to make the file at the link's far end.
        if (!dangling) {
            QVERIFY(write_file_bytes(target, "old\r\n"));
        }
        // A relative link is resolved from the folder that holds it, not from the working
        // directory, so "real/setup.txt" leads to the same target as the absolute path.
        const QByteArray first_text = absolute ? target : QByteArray("real/setup.txt");
        QByteArray path = folder.file("link");
        QCOMPARE(::symlink(first_text.constData(), path.constData()), 0);
        // The path now goes through two links: link-to-link leads to link, which leads to
        // real/setup.txt. Following just one step would replace the inner link with a file.
        if (chained) {
            path = folder.file("link-to-link");
            QCOMPARE(::symlink("link", path.constData()), 0);
        }

        QVERIFY(replace(path, "new\r\n"));
        // The link's text must be unchanged; had the new file been renamed over the link itself,
        // there would be no text left to read.
        QCOMPARE(link_text(folder.file("link")), first_text);
        QCOMPARE(file_bytes(target), QByteArray("new\r\n"));
        QVERIFY(S_ISREG(status_of(target).st_mode));
    }

    // A pipe or a device put where the file is (or where its link leads, as
    // a link to /dev/null does) holds no content to replace: a new file
    // renamed over it would take its place.
    void a_pipe_or_device_in_the_files_place_stays_there_data() {
        QTest::addColumn<mode_t>("kind");
        QTest::addColumn<bool>("linked");
        QTest::newRow("pipe") << mode_t{S_IFIFO} << false;
        QTest::newRow("link to a pipe") << mode_t{S_IFIFO} << true;
        QTest::newRow("device") << mode_t{S_IFCHR} << false;
        QTest::newRow("link to a device") << mode_t{S_IFCHR} << true;
    }
    void a_pipe_or_device_in_the_files_place_stays_there() {
        QFETCH(mode_t, kind);
        QFETCH(bool, linked);
        const OpenFolder folder;
        const QByteArray node = folder.file("node");
        // The null device's numbers: a write to it, should one get through,
        // harms nothing.
        if (::mknod(node.constData(), kind | 0666, kind == S_IFCHR ? makedev(1, 3) : 0) != 0) {
            // Making a device node takes a privilege that ordinary users lack, so those rows are
            // skipped without it.
            QSKIP("this process may not make device files");
        }
        QByteArray path = node;
        if (linked) {
            path = folder.file("setup.txt");
            QCOMPARE(::symlink("node", path.constData()), 0);
        }

        QVERIFY(!replace(path, "new\r\n"));
        // S_IFMT keeps the file type bits alone, so this compares pipe or device and ignores the
        // permissions.
        QCOMPARE(status_of(node).st_mode & S_IFMT, kind);
        // QDir::System is needed for pipes and devices to be listed. The node alone makes 1 entry
        // and the node with its link 2, so one more would be a temporary file left behind.
        QCOMPARE(QDir(folder.temporary.path())
                     .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System)
                     .size(),
                 linked ? 2 : 1);
    }

    void a_file_that_may_not_be_written_is_left_alone() {
        // The folder is writable by everyone, so renaming a new file over this one would succeed.
        // The refusal has to come from the file's own mode.
        const OpenFolder folder;
        const QByteArray path = folder.file("setup.txt");
        QVERIFY(write_file_bytes(path, "old\r\n"));
        QCOMPARE(::chmod(path.constData(), 0444), 0);
        {
            // Root passes over permission bits, so a test started as root has to act as nobody for
            // 0444 to count. The block ends that before the content is checked and the folder is
            // cleaned up.
            const FileModesBite modes_bite;
            if (!modes_bite.holds()) {
                QSKIP("root cannot act as the user nobody here");
            }
            QVERIFY(!replace(path, "new\r\n"));
        }
        QCOMPARE(file_bytes(path), QByteArray("old\r\n"));
    }

    void a_folder_that_refuses_new_files_has_the_file_written_in_place_data() {
        QTest::addColumn<bool>("through_a_link");
        QTest::addColumn<QByteArray>("old_content");
        // The 16 old bytes must be cut down to the 5 of "new\r\n", or a tail of the old content
        // would stay. The 3-byte content covers the opposite case, where the file grows.
        QTest::newRow("the file itself") << false << QByteArray("old and longer\r\n");
        QTest::newRow("through a link") << true << QByteArray("old and longer\r\n");
        QTest::newRow("a shorter old content") << false << QByteArray("o\r\n");
    }
    void a_folder_that_refuses_new_files_has_the_file_written_in_place() {
        QFETCH(bool, through_a_link);
        QFETCH(QByteArray, old_content);
        OpenFolder folder;
        const QByteArray path = folder.file("setup.txt");
        QVERIFY(write_file_bytes(path, old_content));
        QCOMPARE(::chmod(path.constData(), 0666), 0);
        if (through_a_link) {
            QCOMPARE(::symlink("setup.txt", folder.file("link").constData()), 0);
        }
        const ino_t old_file = status_of(path).st_ino;
        // The folder is closed to new entries after the file and the link are in place, since
        // neither could be made in it afterwards by an ordinary user.
        QCOMPARE(::chmod(folder.path().constData(), 0555), 0);
        {
            const FileModesBite modes_bite;
            if (!modes_bite.holds()) {
                QSKIP("root cannot act as the user nobody here");
            }
            QVERIFY(replace(through_a_link ? folder.file("link") : path, "new\r\n"));
            // Writing in place needs an existing file. With none there and no right to add one,
            // the call has to report failure.
            QVERIFY(!replace(folder.file("missing.txt"), "new\r\n"));
        }
        QCOMPARE(file_bytes(path), QByteArray("new\r\n"));
        // The same inode number shows that the file itself was rewritten and not exchanged for
        // another.
        QCOMPARE(status_of(path).st_ino, old_file);
        QVERIFY(!QFile::exists(QFile::decodeName(folder.file("missing.txt"))));
    }

    // Written in place on a full disk, the file keeps its old content
    // whole: the room for the new one is reserved before its first byte.
    void a_failed_write_in_place_leaves_the_old_file_whole() {
        FullFolder full;
        if (!full.is_file_system()) {
            QSKIP("no small file system can be mounted here");
        }
        const QByteArray folder = QByteArray::fromStdString(full.path());
        const QByteArray path = folder + "/x.png";
        const QByteArray old_content(100, 'o');
        QVERIFY(write_file_bytes(path, old_content));
        QCOMPARE(::chmod(path.constData(), 0666), 0);
        QVERIFY(full.fill());
        QCOMPARE(::chmod(folder.constData(), 0555), 0); // no new file there
        {
            const FileModesBite modes_bite;
            if (!modes_bite.holds()) {
                QSKIP("root cannot act as the user nobody here");
            }
            QVERIFY(!replace(path, std::string(128 * 1024, 'n')));
        }
        QCOMPARE(file_bytes(path), old_content);
    }

    // A sticky folder, as /tmp is, takes new files from every user but lets
    // only a file's owner replace it: another's file that may be written is
    // written in place, and no new file is left beside it.
    void a_sticky_folder_has_anothers_file_written_in_place() {
        // The file must belong to someone other than the user who writes it: root makes it here,
        // and nobody replaces its content below.
        if (::geteuid() != 0) {
            QSKIP("only root can leave a file of another user's here");
        }
        OpenFolder folder;
        // 01777 is full access for everyone plus the sticky bit, under which a rename over a file
        // is left to the owner of the file or folder, or to root.
        QCOMPARE(::chmod(folder.path().constData(), 01777), 0);
        const QByteArray path = folder.file("setup.txt");
        QVERIFY(write_file_bytes(path, "old and longer\r\n"));
        QCOMPARE(::chmod(path.constData(), 0666), 0);
        const ino_t old_file = status_of(path).st_ino;
        {
            const FileModesBite modes_bite;
            if (!modes_bite.holds()) {
                QSKIP("root cannot act as the user nobody here");
            }
            QVERIFY(replace(path, "new\r\n"));
        }
        QCOMPARE(file_bytes(path), QByteArray("new\r\n"));
        QCOMPARE(status_of(path).st_ino, old_file);
        // Hidden files are listed too, so a temporary file with a leading dot would show up here.
        QCOMPARE(QDir(folder.temporary.path()).entryList(QDir::Files | QDir::Hidden),
                 QStringList{QStringLiteral("setup.txt")});
    }

    void a_path_that_names_no_file_fails_data() {
        QTest::addColumn<QByteArray>("name");
        QTest::newRow("empty") << QByteArray();
        // The length is given because the array would otherwise end at the NUL. The 10 bytes are
        // "setup", the NUL and ".txt"; passed on as a C string they would name a file "setup".
        QTest::newRow("NUL inside") << QByteArray("setup\0.txt", 10);
        QTest::newRow("missing folder") << QByteArray("missing/setup.txt");
    }
    void a_path_that_names_no_file_fails() {
        QFETCH(QByteArray, name);
        const OpenFolder folder;
        // The empty name goes in as it is; joined to the folder it would become the folder's own
        // path and test something else.
        QVERIFY(!replace(name.isEmpty() ? name : folder.path() + '/' + name, "x"));
        // A failed call must leave nothing behind, neither a file "setup" from a path cut at its
        // NUL nor the folder "missing".
        QVERIFY(QDir(folder.temporary.path()).isEmpty());
    }
};

// No test here needs a window, so this main runs without a GUI application or a display.
QTEST_GUILESS_MAIN(FileReplacementTest)
#include "file_replacement_test.moc"
