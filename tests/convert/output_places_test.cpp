// Where the output goes: a regular file by the safe replace, a device, a
// FIFO and standard output as they are, and the reason for each place that
// is refused, another user's link and a missing folder among them.

#include "convert/output_writing.h"
#include "files/file_descriptor.h"
#include "scratch_folder.h"

#include <cstdio>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace tilvern {
namespace {

using convert_testing::read_bytes;
using convert_testing::ScratchFolder;
using convert_testing::write_bytes;
namespace fs = std::filesystem;

// Sends the same eight bytes to many kinds of place through write_output and checks both the
// answer and what arrived. Each case in the table has a function that prepares its place in a
// fresh folder already holding the file "old", and returns the path to write to and where to look
// afterwards. One test body then expects the new bytes after a success, or the old content and an
// empty FIFO after a refusal. Standard output has a test of its own, which points descriptor 1 at
// a file and puts it back.
const std::vector<std::uint8_t> written{'t', 'i', 'l', 'v', 'e', 'r', 'n', '\n'};
// Much longer than the eight bytes written, so writing over the old file without cutting it short
// would leave a tail and fail the comparison.
const std::vector<std::uint8_t> old_content(5000, 'o');

constexpr uid_t another_user = 65534; // nobody

// The reading end of a FIFO, open before the write so that the writer's
// open need not wait, and the bytes that came through once it is done.
std::vector<std::uint8_t> drained(const FileDescriptor& reader) {
    std::vector<std::uint8_t> bytes(4096);
    // One read is enough, as the writer has finished and its eight bytes fit in the buffer. If no
    // writer ever came, read returns 0, and the result is empty just as after an error.
    const ssize_t got = ::read(reader.get(), bytes.data(), bytes.size());
    bytes.resize(got > 0 ? static_cast<std::size_t>(got) : 0);
    return bytes;
}

// A place made in the folder: the output's path, and where to look for
// what was written (a file, or a FIFO's reading end); nothing to look at
// for a device.
struct Place {
    std::string output;
    std::string file_to_read; // empty when none
    // Open only in the FIFO cases, which is how the test knows whether to drain it. It is kept in
    // the Place so that the reading end stays open during the write.
    FileDescriptor fifo_reader;
};

// The FIFO itself is always named "fifo". The output may be another path, such as a link to it
// that the caller makes afterwards.
Place fifo_at(const ScratchFolder& folder, const std::string& output) {
    const std::string fifo = folder.file("fifo");
    EXPECT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // Without O_NONBLOCK this open would wait for a writer, and the only one comes later in the
    // same thread.
    return {output, "", FileDescriptor{::open(fifo.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)}};
}

// lchown changes the link itself. chown would follow it and give away the target, leaving the link
// with its old owner.
bool lchown_to_another_user(const std::string& path) {
    return ::lchown(path.c_str(), another_user, another_user) == 0;
}

struct PlaceCase {
    const char* name;
    // A plain function pointer, so the lambdas in the table can capture nothing and get all they
    // need from the folder.
    Place (*make)(const ScratchFolder& folder);
    // Nothing when written; else the reason, with the folder's path as %.
    std::optional<std::string_view> why_not;
    bool needs_root = false; // to make another user's link
};

class OutputPlaces : public testing::TestWithParam<PlaceCase> {};

TEST_P(OutputPlaces, WriteWhatMayBeWrittenAndNameTheReasonElse) {
    const PlaceCase& place_case = GetParam();
    // Giving a link to another user takes root's rights, so for anyone else these cases are
    // skipped and do not fail.
    if (place_case.needs_root && ::geteuid() != 0) {
        GTEST_SKIP() << "only root can make another user's link";
    }
    const ScratchFolder folder;
    ASSERT_TRUE(folder.made());
    // Written before the case makes its place, because some cases link to "old" or use it as part
    // of a path.
    ASSERT_TRUE(write_bytes(folder.file("old"), old_content));
    const Place place = place_case.make(folder);
    const std::optional<std::string> why_not = write_output(place.output, written);

    if (!place_case.why_not) {
        EXPECT_EQ(why_not, std::nullopt);
    } else {
        std::string wanted(*place_case.why_not);
        if (const std::size_t at = wanted.find('%'); at != std::string::npos) {
            wanted.replace(at, 1, folder.file(""));
        }
        EXPECT_EQ(why_not, wanted);
    }
    // A refused write must leave the old file as it was, even where the output is a link that
    // leads to it.
    const std::vector<std::uint8_t> arrived = place_case.why_not ? old_content : written;
    if (!place.file_to_read.empty()) {
        EXPECT_EQ(read_bytes(place.file_to_read), arrived);
    }
    if (place.fifo_reader.is_open()) {
        // A refusal that comes only after some bytes went into the FIFO would show here.
        EXPECT_EQ(drained(place.fifo_reader),
                  place_case.why_not ? std::vector<std::uint8_t>{} : written);
    }
    // Nothing is left beside what the case made.
    for (const std::string& name : folder.names()) {
        // Looks only for names containing ".new-", so the links, folders and FIFOs made by the
        // cases do not count.
        EXPECT_EQ(name.find(".new-"), std::string::npos) << name;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, OutputPlaces,
    testing::Values(PlaceCase{"new_file",
                              [](const ScratchFolder& folder) {
                                  return Place{folder.file("new.png"), folder.file("new.png"), {}};
                              },
                              std::nullopt},
                    PlaceCase{"old_file",
                              [](const ScratchFolder& folder) {
                                  return Place{folder.file("old"), folder.file("old"), {}};
                              },
                              std::nullopt},
                    PlaceCase{"dev_null",
                              [](const ScratchFolder&) {
                                  return Place{"/dev/null", "", {}};
                              },
                              std::nullopt},
                    PlaceCase{"dev_full",
                              [](const ScratchFolder&) {
                                  // /dev/full opens normally and then fails every write, so this
                                  // case shows that an error in writing is reported and not only
                                  // one in opening.
                                  return Place{"/dev/full", "", {}};
                              },
                              "No space left on device"},
                    PlaceCase{"fifo",
                              [](const ScratchFolder& folder) {
                                  return fifo_at(folder, folder.file("fifo"));
                              },
                              std::nullopt},
                    PlaceCase{"link_to_a_fifo",
                              [](const ScratchFolder& folder) {
                                  Place place = fifo_at(folder, folder.file("to-fifo.png"));
                                  // A relative target is looked up from the link's own folder, so
                                  // this means the FIFO beside it and not one in the working
                                  // directory.
                                  fs::create_symlink("fifo", place.output);
                                  return place;
                              },
                              std::nullopt},
                    PlaceCase{"link_to_a_file",
                              [](const ScratchFolder& folder) {
                                  fs::create_symlink("old", folder.file("to-old.png"));
                                  // The target is read and not the link: if the link were replaced
                                  // by a new file, "old" would keep its 5000 bytes and the case
                                  // would fail.
                                  return Place{folder.file("to-old.png"), folder.file("old"), {}};
                              },
                              std::nullopt},
                    PlaceCase{"another_users_link_to_a_file",
                              [](const ScratchFolder& folder) {
                                  fs::create_symlink("old", folder.file("theirs.png"));
                                  EXPECT_TRUE(lchown_to_another_user(folder.file("theirs.png")));
                                  return Place{folder.file("theirs.png"), folder.file("old"), {}};
                              },
                              "a link that is not yours", true},
                    PlaceCase{"another_users_link_to_a_fifo",
                              [](const ScratchFolder& folder) {
                                  Place place = fifo_at(folder, folder.file("theirs.png"));
                                  fs::create_symlink("fifo", place.output);
                                  EXPECT_TRUE(lchown_to_another_user(place.output));
                                  return place;
                              },
                              "a link that is not yours", true},
                    PlaceCase{"another_users_link_to_nothing",
                              [](const ScratchFolder& folder) {
                                  // The target does not exist but could be created, so the reason
                                  // wanted is the link's owner and not a missing file.
                                  fs::create_symlink("none.png", folder.file("theirs.png"));
                                  EXPECT_TRUE(lchown_to_another_user(folder.file("theirs.png")));
                                  return Place{folder.file("theirs.png"), "", {}};
                              },
                              "a link that is not yours", true},
                    PlaceCase{"missing_folder",
                              [](const ScratchFolder& folder) {
                                  return Place{folder.file("none/end.png"), "", {}};
                              },
                              "No such file or directory"},
                    PlaceCase{"missing_folder_named_as_one",
                              [](const ScratchFolder& folder) {
                                  // Ends in a slash, so the path names the missing folder itself
                                  // and no file in it.
                                  return Place{folder.file("none/"), "", {}};
                              },
                              "No such file or directory"},
                    PlaceCase{"link_to_a_missing_folder",
                              [](const ScratchFolder& folder) {
                                  // The link is the user's own and its folder exists. What is
                                  // missing is the folder its target would be in.
                                  fs::create_symlink("none/end.png", folder.file("dangling.png"));
                                  return Place{folder.file("dangling.png"), "", {}};
                              },
                              "No such file or directory"},
                    PlaceCase{"folder",
                              [](const ScratchFolder& folder) {
                                  fs::create_directory(folder.file("folder"));
                                  return Place{folder.file("folder"), "", {}};
                              },
                              "Is a directory"},
                    PlaceCase{"under_a_file",
                              [](const ScratchFolder& folder) {
                                  // Here the regular file "old" stands where a folder should be,
                                  // and it is read afterwards to see that it was left alone.
                                  return Place{folder.file("old/end.png"), folder.file("old"), {}};
                              },
                              "Not a directory"}),
    [](const auto& info) { return std::string(info.param.name); });

// Standard output, as "-" and as /dev/stdout, is written where it stands,
// after what was written to it before, and stays open for what follows.
TEST(OutputPlaces, StandardOutputIsWrittenAtItsOffsetAndStaysOpen) {
    const ScratchFolder folder;
    ASSERT_TRUE(folder.made());
    const std::string path = folder.file("standard-output");
    // Text still in the buffer has to go out before descriptor 1 is moved, or it would end up in
    // the file.
    std::fflush(stdout);
    // Holds on to the real standard output so that it can be put back below.
    const FileDescriptor kept{::dup(STDOUT_FILENO)};
    ASSERT_TRUE(kept.is_open());
    {
        // Opened without O_APPEND, so each write lands at the offset. Descriptor 1 shares that
        // offset through dup2 and keeps the file open after this descriptor closes.
        const FileDescriptor file{::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600)};
        ASSERT_TRUE(file.is_open());
        ASSERT_EQ(::dup2(file.get(), STDOUT_FILENO), STDOUT_FILENO);
    }
    // The results are only stored until standard output is back, since a failed check would print
    // its message into the file.
    const bool before = ::write(STDOUT_FILENO, "[", 1) == 1;
    const std::optional<std::string> dash = write_output("-", written);
    // On Linux, opening /dev/stdout anew when it is a regular file starts at offset 0, which would
    // overwrite the bracket and the first copy.
    const std::optional<std::string> named = write_output("/dev/stdout", written);
    // Succeeds only if neither call closed descriptor 1.
    const bool after = ::write(STDOUT_FILENO, "]", 1) == 1;
    ASSERT_EQ(::dup2(kept.get(), STDOUT_FILENO), STDOUT_FILENO);

    EXPECT_TRUE(before && after);
    EXPECT_EQ(dash, std::nullopt);
    EXPECT_EQ(named, std::nullopt);
    // In all 1 + 8 + 8 + 1 = 18 bytes, with the brackets showing that nothing was overwritten or
    // moved.
    std::vector<std::uint8_t> wanted{'['};
    wanted.insert(wanted.end(), written.begin(), written.end());
    wanted.insert(wanted.end(), written.begin(), written.end());
    wanted.push_back(']');
    EXPECT_EQ(read_bytes(path), wanted);
}

} // namespace
} // namespace tilvern
