// Where the state folder is for the environment a start is given, and how
// it is made.

#include "files/state_folder.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace tilvern {
namespace {

struct PathCase {
    const char* name;
    const char* state_home;
    const char* home;
    const char* folder;
};

void PrintTo(const PathCase& path_case, std::ostream* out) { *out << path_case.name; }

class StateFolderPath : public testing::TestWithParam<PathCase> {};

TEST_P(StateFolderPath, FollowsTheBaseDirectories) {
    EXPECT_EQ(state_folder_path(GetParam().state_home, GetParam().home, "org.tilvern.Tilvern"),
              GetParam().folder);
}

INSTANTIATE_TEST_SUITE_P(
    Environments, StateFolderPath,
    testing::Values(PathCase{"XDG_STATE_HOME", "/srv/state", "/home/ann",
                             "/srv/state/org.tilvern.Tilvern"},
                    PathCase{"XDG_STATE_HOME ending in slashes", "/srv/state//", "/home/ann",
                             "/srv/state/org.tilvern.Tilvern"},
                    PathCase{"HOME without XDG_STATE_HOME", "", "/home/ann",
                             "/home/ann/.local/state/org.tilvern.Tilvern"},
                    PathCase{"a relative XDG_STATE_HOME is ignored", "state", "/home/ann/",
                             "/home/ann/.local/state/org.tilvern.Tilvern"},
                    PathCase{"the root as XDG_STATE_HOME", "/", "", "/org.tilvern.Tilvern"},
                    PathCase{"the root as HOME", "", "/", "/.local/state/org.tilvern.Tilvern"},
                    PathCase{"a relative HOME is none", "", "ann", ""},
                    PathCase{"neither", "", "", ""},
                    PathCase{"bytes that are not UTF-8", "/srv/caf\xe9", "",
                             "/srv/caf\xe9/org.tilvern.Tilvern"}));

class MakeStateFolder : public testing::Test {
  protected:
    void SetUp() override {
        const char* temporary = std::getenv("TMPDIR");
        base_ = std::string(temporary != nullptr ? temporary : "/tmp") + "/state_folder.XXXXXX";
        ASSERT_NE(::mkdtemp(base_.data()), nullptr);
    }
    void TearDown() override {
        for (const std::string& folder : {folder_, home_}) {
            ::rmdir(folder.c_str());
        }
        ::rmdir((base_ + "/.local").c_str());
        ::rmdir(base_.c_str());
    }

    static mode_t mode_of(const std::string& path) {
        struct stat status {};
        return ::stat(path.c_str(), &status) == 0 ? status.st_mode & 07777 : 0;
    }

    // Each test names the state home and folder it makes in base_.
    std::string base_;
    std::string home_;
    std::string folder_;
};

// Made with whatever the umask lets through, the folders would be open to
// others: each is made for the user alone, and then trusted.
TEST_F(MakeStateFolder, MakesEachFolderForTheUserAlone) {
    home_ = base_ + "/.local/state";
    folder_ = home_ + "/org.tilvern.Tilvern";
    const mode_t umask_before = ::umask(0);
    const bool made = make_state_folder(folder_);
    ::umask(umask_before);
    EXPECT_TRUE(made);
    EXPECT_EQ(mode_of(base_ + "/.local"), 0700U);
    EXPECT_EQ(mode_of(home_), 0700U);
    EXPECT_EQ(mode_of(folder_), 0700U);
    EXPECT_EQ(state_folder_open_to_others(folder_), "");
}

// One that others may write to is not used, nor made trusted.
TEST_F(MakeStateFolder, RefusesAStateHomeOthersMayWriteTo) {
    home_ = base_ + "/shared";
    folder_ = home_ + "/org.tilvern.Tilvern";
    ASSERT_EQ(::mkdir(home_.c_str(), 0700), 0);
    ASSERT_EQ(::chmod(home_.c_str(), 01777), 0);
    EXPECT_EQ(state_folder_open_to_others(folder_), home_);
    EXPECT_FALSE(make_state_folder(folder_));
    EXPECT_EQ(mode_of(home_), 01777U);
}

} // namespace
} // namespace tilvern
