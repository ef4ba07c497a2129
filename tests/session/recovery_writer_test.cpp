// The recovery writer does the GUI thread's last wish, whatever came before.

#include "session/recovery_writer.h"

#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <string>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace tilvern {
namespace {

// A file that cannot be opened gives nothing, while an empty one gives an empty string, so a test
// can tell a removed file from one cut to no bytes.
std::optional<std::string> content_of(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        return std::nullopt;
    }
    return std::string{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

class RecoveryWriterTest : public ::testing::Test {
  protected:
    QTemporaryDir folder;
    const std::string path =
        QFile::encodeName(QDir(folder.path()).filePath(QStringLiteral("1-1.recovery")))
            .toStdString();
};

TEST_F(RecoveryWriterTest, TheNewestWishWins) {
    RecoveryWriter writer(path);
    // Each write asks for 3708 bytes of one value, so the content tells which wish it came from:
    // 199 is the last index, and a single byte left by an earlier write would fail the comparison.
    for (int index = 0; index < 200; ++index) {
        writer.write(std::string(3708, static_cast<char>(index)));
    }
    writer.wait_until_done();
    EXPECT_EQ(content_of(path), std::string(3708, static_cast<char>(199)));
    writer.write("last");
    writer.remove();
    writer.wait_until_done();
    EXPECT_FALSE(content_of(path));
    writer.remove();
    writer.write("again");
    writer.wait_until_done();
    EXPECT_EQ(content_of(path), "again");
}

TEST_F(RecoveryWriterTest, TheLastWishIsDoneAtTheEnd) {
    {
        RecoveryWriter writer(path);
        // No wait comes before the block ends, so the destructor alone has to see the newest wish
        // done before content_of() reads.
        writer.write("first");
        writer.write("second");
    }
    EXPECT_EQ(content_of(path), "second");
    {
        RecoveryWriter writer(path);
        writer.remove();
    }
    EXPECT_FALSE(content_of(path));
}

TEST_F(RecoveryWriterTest, AFolderThatTakesNoFileIsNoFault) {
    // The folders in this path were never made, so the write cannot land; the wait has to return
    // all the same.
    RecoveryWriter writer(path + "/inside/a/file");
    writer.write("lost");
    writer.wait_until_done();
    EXPECT_FALSE(content_of(path + "/inside/a/file"));
}

TEST_F(RecoveryWriterTest, WaitingWithNothingAskedReturns) {
    RecoveryWriter writer(path);
    writer.wait_until_done();
    EXPECT_FALSE(content_of(path));
}

} // namespace
} // namespace tilvern
