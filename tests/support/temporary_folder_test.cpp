// The temporary folder leaves nothing behind: not the names that are not
// UTF-8, not what a folder without write permission holds.

#include "support/temporary_folder.h"

#include <fstream>
#include <sys/stat.h>

#include <QDir>
#include <QTest>

using namespace tilvern;

namespace {

bool exists(const QByteArray& path) {
    // lstat looks at the entry itself, so even a dangling symbolic link counts as left behind.
    struct stat status {};
    return ::lstat(path.constData(), &status) == 0;
}

// By the path's own bytes, which QFile cannot open where they are not UTF-8.
bool make_file(const QByteArray& path) {
    std::ofstream file(path.constData(), std::ios::binary);
    file << "screen";
    // Closing flushes the buffered bytes, so a failed write may show in fail() only after it.
    file.close();
    return !file.fail();
}

} // namespace

class TemporaryFolderTest : public QObject {
    Q_OBJECT

  private slots:
    void it_is_made_empty_under_the_temporary_folder() {
        const TemporaryFolder folder;
        QVERIFY(!folder.path().isEmpty());
        QVERIFY(folder.name().startsWith(QDir::tempPath() + QLatin1Char('/')));
        // Hidden is needed to count dot files too; "." and ".." are left out because they are in
        // every folder.
        QVERIFY(
            QDir(folder.name()).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden));
    }

    void it_goes_with_names_that_are_not_utf8() {
        // Declared outside the block, so that the path is still known after the folder's
        // destructor has run.
        QByteArray path;
        {
            const TemporaryFolder folder;
            path = folder.path();
            // The byte E9 is a whole letter in Latin-1 but an unfinished sequence in UTF-8. The
            // file inside makes the removal pass through one such name to reach another.
            const QByteArray latin1 = path + "/caf\xe9";
            QCOMPARE(::mkdir(latin1.constData(), 0700), 0);
            QVERIFY(make_file(latin1 + "/\xff\xfe.bin"));
            QVERIFY(make_file(path + "/caf\xe9.bin"));
        }
        QVERIFY2(!exists(path), path.constData());
    }

    void it_goes_with_what_a_folder_without_write_permission_holds() {
        QByteArray path;
        {
            const TemporaryFolder folder;
            path = folder.path();
            const QByteArray locked = path + "/locked";
            QCOMPARE(::mkdir(locked.constData(), 0700), 0);
            QCOMPARE(::mkdir((locked + "/inner").constData(), 0700), 0);
            QVERIFY(make_file(locked + "/inner/tilvstup.txt"));
            // Mode 0500 still lets a folder be read and entered, but nothing in it can be added or
            // unlinked except by root, so the file has to be made before this.
            QCOMPARE(::chmod((locked + "/inner").constData(), 0500), 0);
            QCOMPARE(::chmod(locked.constData(), 0500), 0);
            // The temporary folder is locked as well: even taking "locked" out of it needs the
            // permission back.
            QCOMPARE(::chmod(path.constData(), 0500), 0);
        }
        QVERIFY2(!exists(path), path.constData());
    }

    void removing_what_is_not_there_succeeds() {
        const TemporaryFolder folder;
        // remove_tree takes ENOENT from its first lstat as success.
        QVERIFY(remove_tree(folder.path() + "/missing"));
    }
};

QTEST_GUILESS_MAIN(TemporaryFolderTest)
#include "temporary_folder_test.moc"
