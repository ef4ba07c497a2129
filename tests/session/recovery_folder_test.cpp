// Which recovery files a start finds: only those whose editor is gone, by
// its lock; and what it clears away of a gone editor besides.

#include "document/recovery_record.h"
#include "session/recovery_folder.h"

#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <utime.h>

#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QTemporaryDir>

namespace tilvern {
namespace {

// Each test gets a temporary folder of its own, removed with the fixture, so locks and files from
// one test cannot turn up in another.
class RecoveryFolderTest : public ::testing::Test {
  protected:
    QString file(const QString& name) const { return QDir(folder.path()).filePath(name); }

    // Writes a complete recovery record under the given name and returns its full path, the form
    // in which left_recovery_files reports it. The stream closes on return, so the bytes are in
    // the file before a test goes looking.
    QString put_recovery_file(const QString& name) const {
        const QString path = file(name);
        std::ofstream out(QFile::encodeName(path).toStdString(), std::ios::binary);
        out << recovery_file_bytes({ScreenSnapshot{}, "screen.bin", 0});
        return path;
    }

    // A lock as an editor that then died leaves it: taken in a process of
    // its own that ends without letting it go.
    static void lock_in_a_process_that_ends(const QString& recovery_file) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // _exit ends the child at once: the lock's destructor, which would remove the lock
            // file, does not run, and neither do the exit handlers inherited from the test
            // program. The exit status tells the parent whether the lock was taken.
            QLockFile lock(recovery_lock_path(recovery_file));
            ::_exit(lock.tryLock(0) ? 0 : 1);
        }
        int status = 0;
        // Waiting also reaps the child. Until then its process id still exists, and the lock would
        // look as if its owner were alive.
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        ASSERT_TRUE(QFile::exists(recovery_lock_path(recovery_file)));
    }

    // Hidden files are listed too, so nothing left behind goes unnoticed. QDir sorts by name,
    // which the comparison of whole lists relies on.
    QStringList names() const { return QDir(folder.path()).entryList(QDir::Files | QDir::Hidden); }

    static QStringList paths(const std::vector<LeftRecoveryFile>& left) {
        QStringList result;
        for (const LeftRecoveryFile& found : left) {
            result.append(found.path);
        }
        return result;
    }

    QTemporaryDir folder;
};

TEST_F(RecoveryFolderTest, OffersTheFileOfAnEditorThatIsGone) {
    const QString gone = put_recovery_file(QStringLiteral("1-1.recovery"));
    lock_in_a_process_that_ends(gone);
    EXPECT_EQ(paths(left_recovery_files(folder.path())), QStringList{gone});
}

TEST_F(RecoveryFolderTest, OffersAFileWithoutALock) {
    const QString unlocked = put_recovery_file(QStringLiteral("2-2.recovery"));
    EXPECT_EQ(paths(left_recovery_files(folder.path())), QStringList{unlocked});
}

// However long ago its editor took the lock: only a dead owner makes it stale.
TEST_F(RecoveryFolderTest, LeavesTheFileOfARunningEditorAlone) {
    const QString running = put_recovery_file(QStringLiteral("3-3.recovery"));
    QLockFile lock(recovery_lock_path(running));
    ASSERT_TRUE(lock.tryLock(0));
    // QLockFile by default takes a lock older than 30 seconds as stale. A day-old time on the file
    // shows that age does not count here.
    const utimbuf a_day_ago{::time(nullptr) - 86'400, ::time(nullptr) - 86'400};
    ASSERT_EQ(::utime(QFile::encodeName(recovery_lock_path(running)).constData(), &a_day_ago), 0);
    EXPECT_TRUE(left_recovery_files(folder.path()).empty());
    EXPECT_TRUE(QFile::exists(running));
    EXPECT_TRUE(lock.isLocked());
}

TEST_F(RecoveryFolderTest, OffersOnlyTheGoneOfSeveral) {
    const QString running = put_recovery_file(QStringLiteral("4-4.recovery"));
    // Held to the end of the test, so this process stays the living owner while the folder is
    // searched.
    QLockFile lock(recovery_lock_path(running));
    ASSERT_TRUE(lock.tryLock(0));
    const QString gone = put_recovery_file(QStringLiteral("5-5.recovery"));
    lock_in_a_process_that_ends(gone);
    EXPECT_EQ(paths(left_recovery_files(folder.path())), QStringList{gone});
}

// An editor killed while it wrote its lock leaves one that names no owner:
// stale once no process has the id the file's name gives, kept while one
// does.
TEST_F(RecoveryFolderTest, ALockThatNamesNoOwnerIsStaleOnceTheNamedProcessIsGone) {
    struct Case {
        QString name;
        bool offered;
    };
    const QString alive = QStringLiteral("%1-7.recovery").arg(::getpid());
    for (const Case& torn :
         {Case{QStringLiteral("999999999-7.recovery"), true}, Case{alive, false}}) {
        const QString path = put_recovery_file(torn.name);
        QFile lock_file(recovery_lock_path(path));
        ASSERT_TRUE(lock_file.open(QIODevice::WriteOnly)); // empty, as a kill leaves it
        lock_file.close();
        std::vector<LeftRecoveryFile> left = left_recovery_files(folder.path());
        EXPECT_EQ(paths(left), torn.offered ? QStringList{path} : QStringList{})
            << torn.name.toStdString();
        for (LeftRecoveryFile& file : left) {
            remove_left_recovery_file(file);
        }
        EXPECT_EQ(QFile::exists(recovery_lock_path(path)), !torn.offered)
            << torn.name.toStdString();
        QFile::remove(path);
        QFile::remove(recovery_lock_path(path));
    }
}

// The lock found is held until the file is dealt with: a second editor
// starting meanwhile does not offer it too.
TEST_F(RecoveryFolderTest, AFoundFileIsNotFoundTwice) {
    put_recovery_file(QStringLiteral("6-6.recovery"));
    // The vector has to stay alive for the next check, as the locks are held through its entries.
    std::vector<LeftRecoveryFile> first = left_recovery_files(folder.path());
    ASSERT_EQ(first.size(), 1U);
    EXPECT_TRUE(left_recovery_files(folder.path()).empty());
    // Has to take the lock file away along with the recovery file, or the folder would not be
    // empty.
    remove_left_recovery_file(first.front());
    EXPECT_TRUE(names().isEmpty());
}

// Editor 7-7 left a lock and a half-made file but no finished recovery file, so there is nothing
// to offer and both are cleared. The same kind of file beside 8-8 must stay, because that editor
// may still be writing it.
TEST_F(RecoveryFolderTest, ClearsWhatAGoneEditorLeftBeside) {
    const QString gone = file(QStringLiteral("7-7.recovery"));
    lock_in_a_process_that_ends(gone);
    put_recovery_file(QStringLiteral("7-7.recovery.new-7-0"));
    const QString running = file(QStringLiteral("8-8.recovery"));
    QLockFile lock(recovery_lock_path(running));
    ASSERT_TRUE(lock.tryLock(0));
    put_recovery_file(QStringLiteral("8-8.recovery.new-8-0"));

    EXPECT_TRUE(left_recovery_files(folder.path()).empty());
    EXPECT_EQ(names(), (QStringList{QStringLiteral("8-8.recovery.lock"),
                                    QStringLiteral("8-8.recovery.new-8-0")}));
}

struct NameCase {
    const char* name;
    bool the_programs; // a name the sweep may remove
};

void PrintTo(const NameCase& name_case, std::ostream* out) { *out << name_case.name; }

class RecoverySweepNames : public RecoveryFolderTest,
                           public ::testing::WithParamInterface<NameCase> {};

// Beside a gone editor's file, the sweep removes only what the program
// names so, and offers only that file.
TEST_P(RecoverySweepNames, RemoveOnlyTheProgramsOwn) {
    const QString gone = put_recovery_file(QStringLiteral("1-1.recovery"));
    const QString name = QString::fromLatin1(GetParam().name);
    put_recovery_file(name);
    std::vector<LeftRecoveryFile> left = left_recovery_files(folder.path());
    EXPECT_EQ(paths(left), QStringList{gone});
    for (LeftRecoveryFile& found : left) {
        remove_left_recovery_file(found);
    }
    EXPECT_EQ(names(), GetParam().the_programs ? QStringList{} : QStringList{name});
}

INSTANTIATE_TEST_SUITE_P(
    Names, RecoverySweepNames,
    ::testing::Values(NameCase{"1-1.recovery.new-7-0", true},
                      NameCase{"2-2.recovery.new-7-0", true}, NameCase{"notes.recovery.txt", false},
                      NameCase{"report.recovery", false}, NameCase{"report.recovery.lock", false},
                      NameCase{"1-1.recovery.txt", false}, NameCase{"1-x.recovery", false},
                      NameCase{"-1.recovery", false}, NameCase{"1-1.recovery.new-", false}));

TEST_F(RecoveryFolderTest, FindsNothingInAFolderThatIsNotThere) {
    EXPECT_TRUE(left_recovery_files(file(QStringLiteral("missing"))).empty());
    // QDir takes an empty path for the current directory, so an empty name must not lead to a
    // search there.
    EXPECT_TRUE(left_recovery_files(QString()).empty());
}

TEST_F(RecoveryFolderTest, ReadsAtMostOneBytePastTheLongestFile) {
    const QString path = file(QStringLiteral("9-9.recovery"));
    {
        // The inner block closes the stream, so that all its bytes are in the file before it is
        // read.
        std::ofstream out(QFile::encodeName(path).toStdString(), std::ios::binary);
        out << std::string(longest_recovery_file + 100, 'x');
    }
    // One byte over the limit is enough to tell that a file is too long, without loading the rest.
    // A missing file gives no value instead of an empty text.
    EXPECT_EQ(read_recovery_file(path)->size(), longest_recovery_file + 1);
    EXPECT_FALSE(read_recovery_file(file(QStringLiteral("none.recovery"))));
}

TEST(OwnRecoveryFileName, NamesTheProcessAndDiffersFromStartToStart) {
    // The process id alone would not do: both calls come from one process and still have to
    // differ.
    const QString first = own_recovery_file_name();
    EXPECT_TRUE(first.startsWith(QString::number(::getpid()) + u'-'));
    EXPECT_TRUE(first.endsWith(QStringLiteral(".recovery")));
    EXPECT_NE(own_recovery_file_name(), first);
}

} // namespace
} // namespace tilvern
