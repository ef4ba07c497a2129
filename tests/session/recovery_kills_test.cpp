// Kills an editor's session at random moments while it draws and writes its
// recovery file, 100 times: every file left behind is found, and reads as a
// whole screen that was drawn, or is refused; none restores a torn screen.
// The writer runs in a child process with a session and a keeper of its
// own, whose clock makes every change due at once.

#include "document/recovery_record.h"
#include "session/recovery_folder.h"
#include "session/recovery_keeper.h"
#include "session/screen_session.h"

#include <chrono>
#include <csignal>
#include <gtest/gtest.h>
#include <random>
#include <sys/wait.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

namespace tilvern {
namespace {

// Screen n: every character n, every colour 255 - n, so that a screen made
// of two writes' bytes shows.
ScreenSnapshot drawing(int n) {
    ScreenSnapshot screen;
    screen.screen_chr.bytes().fill(static_cast<std::uint8_t>(n));
    screen.screen_clr.bytes().fill(static_cast<std::uint8_t>(255 - n));
    return screen;
}

[[noreturn]] void draw_and_write_forever(const QString& folder) {
    int argc = 1;
    char name[] = "tilvern";
    char* argv[] = {name, nullptr};
    QCoreApplication application(argc, argv);
    ScreenSession session;
    session.start_with_filling(111, 42);
    auto now = std::chrono::steady_clock::time_point{};
    RecoveryKeeper keeper(session, folder, [&now] { return now += std::chrono::seconds(3); });
    keeper.set_path("drawing.bin");
    for (int n = 0;; n = (n + 1) % 250) {
        session.replace_screen(drawing(n));
        keeper.write_when_due();
    }
}

TEST(RecoveryKills, EveryFileLeftIsWholeOrRefused) {
    QTemporaryDir state;
    const QString folder = state.path() + QStringLiteral("/org.tilvern.Tilvern");
    std::mt19937 random(20240305);
    std::uniform_int_distribution<int> microseconds(0, 30'000);
    int restorable = 0;
    for (int kill = 0; kill < 100; ++kill) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            draw_and_write_forever(folder);
        }
        ::usleep(static_cast<useconds_t>(5'000 + microseconds(random)));
        ASSERT_EQ(::kill(child, SIGKILL), 0);
        ASSERT_EQ(::waitpid(child, nullptr, 0), child);

        std::vector<LeftRecoveryFile> left = left_recovery_files(folder);
        ASSERT_LE(left.size(), 1U) << "after kill " << kill;
        for (LeftRecoveryFile& file : left) {
            const RecoveryReading reading =
                read_recovery_bytes(read_recovery_file(file.path).value_or(std::string()));
            EXPECT_EQ(reading.fault, RecoveryFault::none) << "after kill " << kill;
            if (reading.record) {
                const int n = reading.record->screen.screen_chr(0, 0);
                EXPECT_EQ(reading.record->screen, drawing(n)) << "after kill " << kill;
                EXPECT_EQ(reading.record->path, "drawing.bin");
                ++restorable;
            }
            remove_left_recovery_file(file);
        }
        ASSERT_TRUE(QDir(folder).isEmpty())
            << "after kill " << kill << ": " << QDir(folder).entryList().join(u' ').toStdString();
    }
    // Most kills come once a file was written.
    EXPECT_GT(restorable, 50);
}

} // namespace
} // namespace tilvern
