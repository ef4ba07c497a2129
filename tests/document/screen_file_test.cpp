/*
 * Runs loading and saving of a screen on real files and compares the message, the bytes and the
 * editor's state afterwards. Two helpers stand for the commands, and the fixture changes into a
 * fresh folder, so short relative paths and real folders, pipes and sockets can be used. A screen
 * fills the first 3680 bytes of a file, each cell as a character byte followed by its attribute,
 * row after row. Patterned states and files make a misplaced byte visible. Later tests cover what
 * a save leaves on disk and that no descriptor stays open.
 */
#include "document/screen_file.h"
#include "files/temporary_file.h"
#include "support/file_modes_bite.h"
#include "support/full_folder.h"

#include <algorithm>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <iterator>
#include <optional>
#include <ostream>
#include <string>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace tilvern {

// GoogleTest finds this through argument-dependent lookup, which does not look into the unnamed
// namespace below, so it has to stand outside it. Failed comparisons then show the message.
void PrintTo(const FileOutcome& outcome, std::ostream* out) {
    *out << "{" << (outcome.succeeded ? "succeeded" : "failed") << ", \"" << outcome.text << "\"}";
}

namespace {

namespace fs = std::filesystem;

using Bytes = std::vector<std::uint8_t>;

// Tests compare whole outcomes with these, so the wording counts as much as the result.
const FileOutcome all_loaded{true, "All loaded!"};
const FileOutcome stuff_saved{true, "Stuff saved!"};

// The commands on a state, as the screen session runs them: a Load that
// succeeded puts the screen it read in place, and nothing else changes.
FileOutcome load_screen(EditorState& state, const std::string& path) {
    const LoadOutcome outcome = load_screen_file(path);
    // Without a screen the state keeps its old cells; the report is passed on either way.
    if (outcome.screen) {
        restore_screen(state, *outcome.screen);
    }
    return outcome.report;
}

FileOutcome save_screen(const EditorState& state, const std::string& path) {
    return save_screen_file(snapshot_of(state), path);
}

// A folder of its own for each test, removed with everything in it.
class TempFolder {
  public:
    TempFolder() {
        // mkdtemp writes the final name over the six X's, so it needs a writable string, and the
        // path is taken from it only after the call succeeded.
        std::string name = (fs::temp_directory_path() / "screen_file_test.XXXXXX").string();
        if (::mkdtemp(name.data()) == nullptr) {
            throw fs::filesystem_error("mkdtemp", std::error_code(errno, std::generic_category()));
        }
        path_ = name;
    }
    ~TempFolder() {
        // The overload with an error code is used because the other one throws, and an exception
        // leaving a destructor ends the program.
        std::error_code ignored;
        fs::remove_all(path_, ignored);
    }
    // A copy would delete the folder while the first object still uses it.
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const fs::path& path() const { return path_; }

  private:
    fs::path path_;
};

// Runs the test inside its own temporary folder, so relative paths land there.
class InTempFolder : public ::testing::Test {
  protected:
    void SetUp() override {
        // Remembered before the switch, because TearDown needs it to get back.
        previous_folder_ = fs::current_path();
        fs::current_path(folder_.path());
    }
    // Runs before the members are destroyed, so the process has left the temporary folder by the
    // time it is deleted.
    void TearDown() override { fs::current_path(previous_folder_); }

    const fs::path& folder() const { return folder_.path(); }

  private:
    TempFolder folder_;
    fs::path previous_folder_;
};

void write_file(const fs::path& path, const Bytes& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    // A failed ASSERT returns from this helper only, and works here because the helper returns
    // void. The calling test goes on, already marked as failed.
    ASSERT_TRUE(out.good()) << path;
}

// A file that cannot be opened reads as no bytes; no failure is raised here.
Bytes read_file(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A byte pattern that differs between neighbouring offsets and rows.
std::uint8_t pattern_byte(std::size_t offset) {
    // The values run from 1 to 251 and are never 0, so a byte from the file cannot be taken for
    // the zeroes that fill up a short one. Offsets 0 and 1 give 8 and 39. The pattern repeats
    // every 251 bytes, which does not line up with a row's 160.
    return static_cast<std::uint8_t>((offset * 31 + 7) % 251 + 1);
}

Bytes pattern_bytes(std::size_t size) {
    Bytes bytes(size);
    for (std::size_t offset = 0; offset < size; ++offset) {
        bytes[offset] = pattern_byte(offset);
    }
    return bytes;
}

// A screen whose every cell is told apart from the others, with unsaved changes.
EditorState patterned_state() {
    EditorState state;
    for (int y = 0; y < 23; ++y) {
        for (int x = 0; x < 80; ++x) {
            // The casts wrap modulo 256: at (79, 22) the character is 553 + 286 + 1 = 840, stored
            // as 72, and the attribute is 200 - 237 - 242 = -279, stored as 233. Values repeat
            // within a plane, but no two cells share the same pair.
            state.screen_chr(x, y) = static_cast<std::uint8_t>(x * 7 + y * 13 + 1);
            state.screen_clr(x, y) = static_cast<std::uint8_t>(200 - x * 3 - y * 11);
        }
    }
    return state;
}

// Checks the first 3680 bytes of a file against the screen, cell by cell.
void expect_file_start_holds_screen(const Bytes& file, const EditorState& state) {
    // Leaves before the loop could read past the end of a short file.
    ASSERT_GE(file.size(), 3680u);
    for (int y = 0; y < 23; ++y) {
        for (int x = 0; x < 80; ++x) {
            // Two bytes a cell and 80 cells a row: (5, 3) has its character at 2 * (240 + 5) = 490
            // and its attribute at 491.
            const std::size_t offset = 2 * (80 * static_cast<std::size_t>(y) + x);
            EXPECT_EQ(file[offset], state.screen_chr(x, y))
                << "character of (" << x << ", " << y << ")";
            EXPECT_EQ(file[offset + 1], state.screen_clr(x, y))
                << "attribute of (" << x << ", " << y << ")";
        }
    }
}

// --- Loading files of every length -----------------------------------------

struct SizeCase {
    const char* name;
    std::size_t size;
};

// Gives GoogleTest a readable name where it would otherwise print the struct's raw bytes.
void PrintTo(const SizeCase& test_case, std::ostream* out) { *out << test_case.name; }

// Only the parameter interface is added, because InTempFolder already derives from Test and
// TestWithParam would bring in a second copy of that base.
class LoadBySize : public InTempFolder, public ::testing::WithParamInterface<SizeCase> {};

TEST_P(LoadBySize, ReadsTheFirst3680BytesAndZeroesTheRest) {
    const std::size_t size = GetParam().size;
    const fs::path path = folder() / "screen.scr";
    // Real bytes a little past 3680; beyond that a long file is left sparse.
    write_file(path, pattern_bytes(std::min<std::size_t>(size, 8192)));
    // Changes only the largest case, which grows from 8192 bytes to 30 megabytes without the data
    // being written. The others already have their size.
    fs::resize_file(path, size);
    ASSERT_EQ(fs::file_size(path), size);

    // Starting from a patterned screen shows that the load also clears the cells a short file does
    // not reach.
    EditorState state = patterned_state();
    EXPECT_EQ(load_screen(state, path.string()), all_loaded);

    for (int y = 0; y < 23; ++y) {
        for (int x = 0; x < 80; ++x) {
            const std::size_t offset = 2 * (80 * static_cast<std::size_t>(y) + x);
            // Decided for each byte, not each cell: a file of 3679 bytes still gives the last cell
            // its character, at 3678, while its attribute becomes 0.
            const auto expected = [&](std::size_t at) {
                return at < size ? pattern_byte(at) : 0;
            };
            // ASSERT stops at the first wrong cell, where EXPECT could report thousands.
            ASSERT_EQ(state.screen_chr(x, y), expected(offset)) << "(" << x << ", " << y << ")";
            ASSERT_EQ(state.screen_clr(x, y), expected(offset + 1)) << "(" << x << ", " << y << ")";
        }
    }
}

// The lengths lie on both sides of 3680, and those of 1 and 3679 bytes end between a character and
// its attribute.
INSTANTIATE_TEST_SUITE_P(ScreenFile, LoadBySize,
                         ::testing::Values(SizeCase{"empty", 0}, SizeCase{"one_byte", 1},
                                           SizeCase{"one_short", 3679}, SizeCase{"exact", 3680},
                                           SizeCase{"one_over", 3681},
                                           SizeCase{"five_thousand", 5000},
                                           SizeCase{"thirty_megabytes_sparse", 30u * 1024 * 1024}),
                         [](const ::testing::TestParamInfo<SizeCase>& info) {
                             // GoogleTest takes only letters, digits and underscores here, which
                             // is why the case names have no blanks.
                             return std::string(info.param.name);
                         });

// --- Paths that fail, and their messages ------------------------------------

enum class Command { load, save };

// The path is made by a function and not stored as text, since the files it names can only be
// created once the test's own folder is the current one.
struct FailingPathCase {
    const char* name;
    Command command;
    // Prepares the folder (the current one) and returns the path to type.
    std::function<std::string(const fs::path& folder)> make_path;
    const char* text;
    // File permissions do not stop root, so such cases only run for others.
    bool needs_permission_checks = false;
};

std::string make_plain_file(const fs::path& folder) {
    write_file(folder / "plain.scr", pattern_bytes(3680));
    return "plain.scr";
}

std::string make_fifo(const fs::path& folder) {
    const fs::path path = folder / "pipe";
    if (::mkfifo(path.c_str(), 0666) != 0) {
        // Records the failure and goes on; a fatal assertion cannot be used in a function that
        // returns a value.
        ADD_FAILURE() << "mkfifo: " << std::strerror(errno);
    }
    return "pipe";
}

std::string make_socket(const fs::path& folder) {
    const fs::path path = folder / "sock";
    const int listener = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // The address starts as zeroes and one byte fewer than its room is copied, so the path stays
    // null-terminated. It is bind that creates the socket file.
    std::strncpy(address.sun_path, path.c_str(), sizeof(address.sun_path) - 1);
    if (listener < 0 ||
        ::bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0) {
        ADD_FAILURE() << "socket: " << std::strerror(errno);
    }
    ::close(listener); // the socket file stays behind
    return "sock";
}

std::string make_folder(const fs::path& folder) {
    fs::create_directory(folder / "sub");
    return "sub";
}

std::string with_mode(const fs::path& folder, fs::perms mode) {
    const std::string name = make_plain_file(folder);
    // The mode comes after the bytes, because a file its owner may not write could not be filled.
    fs::permissions(folder / name, mode);
    return name;
}

void PrintTo(const FailingPathCase& test_case, std::ostream* out) { *out << test_case.name; }

class FailingPath : public InTempFolder, public ::testing::WithParamInterface<FailingPathCase> {};

TEST_P(FailingPath, ReportsItsMessageAndLeavesTheStateAlone) {
    const FailingPathCase& test_case = GetParam();
    const std::string path = test_case.make_path(folder());
    // The null check has to come first: file system calls take C strings, so a path of plain.scr
    // and a null would be looked up as plain.scr itself.
    const bool is_regular_file = path.find('\0') == std::string::npos && fs::is_regular_file(path);
    const Bytes file_before = is_regular_file ? read_file(path) : Bytes{};

    EditorState state = patterned_state();
    // A full copy, so that a failed load which had already changed some cells would be noticed.
    const EditorState before = state;
    FileOutcome outcome;
    {
        // The optional stays empty for cases that do not need it, and the block ends its life
        // before the files are read back below.
        std::optional<FileModesBite> modes_bite;
        if (test_case.needs_permission_checks) {
            // Only the file's own mode may stop the user the test acts as.
            fs::permissions(folder(), fs::perms::all);
            modes_bite.emplace();
            if (!modes_bite->holds()) {
                GTEST_SKIP() << "root cannot act as the user nobody here";
            }
        }
        outcome = test_case.command == Command::load ? load_screen(state, path)
                                                     : save_screen(state, path);
    }

    EXPECT_EQ(outcome, (FileOutcome{false, test_case.text}));
    EXPECT_TRUE(state.screen_chr == before.screen_chr);
    EXPECT_TRUE(state.screen_clr == before.screen_clr);
    if (is_regular_file) {
        EXPECT_EQ(read_file(path), file_before) << "the file was changed";
    }
}

// Loading has two messages. The first is for names that lead to nothing, for folders and for paths
// with a null; the second is for things that are there but cannot be read or are not regular
// files. Saving has one for all its failures.
const char* const cannot_load = "Couldn't load the file!";
const char* const load_error = "Error with loading!";
const char* const cannot_save = "Couldn't save the file!";

INSTANTIATE_TEST_SUITE_P(
    ScreenFile, FailingPath,
    ::testing::Values(
        FailingPathCase{"load_missing_file", Command::load,
                        [](const fs::path&) { return std::string("missing.scr"); }, cannot_load},
        FailingPathCase{"load_folder", Command::load, make_folder, cannot_load},
        FailingPathCase{"load_empty_path", Command::load,
                        [](const fs::path&) { return std::string(); }, cannot_load},
        FailingPathCase{"load_in_missing_folder", Command::load,
                        [](const fs::path&) { return std::string("no such folder/screen.scr"); },
                        cannot_load},
        FailingPathCase{"load_below_a_file", Command::load,
                        [](const fs::path& f) { return make_plain_file(f) + "/screen.scr"; },
                        cannot_load},
        FailingPathCase{"load_leading_blank", Command::load,
                        [](const fs::path& f) { return " " + make_plain_file(f); }, cannot_load},
        FailingPathCase{"load_trailing_blank", Command::load,
                        [](const fs::path& f) { return make_plain_file(f) + " "; }, cannot_load},
        FailingPathCase{"load_nul_in_path", Command::load,
                        [](const fs::path& f) { return make_plain_file(f) + std::string(1, '\0'); },
                        cannot_load},
        FailingPathCase{"load_unreadable_file", Command::load,
                        [](const fs::path& f) { return with_mode(f, fs::perms::none); }, load_error,
                        true},
        FailingPathCase{"load_fifo", Command::load, make_fifo, load_error},
        FailingPathCase{"load_socket", Command::load, make_socket, load_error},
        FailingPathCase{"load_device", Command::load,
                        [](const fs::path&) { return std::string("/dev/zero"); }, load_error},
        FailingPathCase{"save_folder", Command::save, make_folder, cannot_save},
        FailingPathCase{"save_empty_path", Command::save,
                        [](const fs::path&) { return std::string(); }, cannot_save},
        FailingPathCase{"save_in_missing_folder", Command::save,
                        [](const fs::path&) { return std::string("no such folder/screen.scr"); },
                        cannot_save},
        FailingPathCase{"save_below_a_file", Command::save,
                        [](const fs::path& f) { return make_plain_file(f) + "/screen.scr"; },
                        cannot_save},
        FailingPathCase{"save_nul_in_path", Command::save,
                        [](const fs::path& f) { return make_plain_file(f) + std::string(1, '\0'); },
                        cannot_save},
        FailingPathCase{"save_read_only_file", Command::save,
                        [](const fs::path& f) { return with_mode(f, fs::perms::owner_read); },
                        cannot_save, true},
        FailingPathCase{"save_full_disk", Command::save,
                        [](const fs::path&) { return std::string("/dev/full"); }, cannot_save},
        FailingPathCase{"save_fifo_without_reader", Command::save, make_fifo, cannot_save},
        FailingPathCase{"save_null_device", Command::save,
                        [](const fs::path&) { return std::string("/dev/null"); }, cannot_save},
        FailingPathCase{"save_zero_device", Command::save,
                        [](const fs::path&) { return std::string("/dev/zero"); }, cannot_save},
        FailingPathCase{"save_socket", Command::save, make_socket, cannot_save}),
    [](const ::testing::TestParamInfo<FailingPathCase>& info) {
        return std::string(info.param.name);
    });

// --- Saving -------------------------------------------------------------------

using ScreenFileSave = InTempFolder;

TEST_F(ScreenFileSave, WritesEachCellAtItsOffset) {
    EditorState state;
    state.screen_chr(0, 0) = 'A';
    state.screen_clr(0, 0) = 0x1E;
    state.screen_chr(1, 0) = 0x42;
    state.screen_clr(1, 0) = 0x07;
    state.screen_chr(79, 0) = 0xFF;
    state.screen_clr(79, 0) = 0x80;
    state.screen_chr(0, 1) = 0x01;
    state.screen_clr(0, 1) = 0x02;
    state.screen_chr(5, 3) = 0x33;
    state.screen_clr(5, 3) = 0x44;
    state.screen_chr(79, 22) = 0xC9;
    state.screen_clr(79, 22) = 0x9F;

    ASSERT_EQ(save_screen(state, "cells.scr"), stuff_saved);

    // A new state is all zeroes, so the cells not set above must be written as zeroes too.
    // Comparing the whole vector also fixes the length at 3680.
    Bytes expected(3680, 0);
    expected[0] = 'A';
    expected[1] = 0x1E;
    expected[2] = 0x42;
    expected[3] = 0x07;
    // The last cell of row 0 is at 2 * 79 = 158, and (0, 1) follows at 160 with nothing between
    // the rows.
    expected[158] = 0xFF;
    expected[159] = 0x80;
    expected[160] = 0x01;
    expected[161] = 0x02;
    expected[490] = 0x33;
    expected[491] = 0x44;
    expected[3678] = 0xC9;
    expected[3679] = 0x9F;
    EXPECT_EQ(read_file(folder() / "cells.scr"), expected);
}

TEST_F(ScreenFileSave, OverALongerFileKeepsItsLengthAndTail) {
    const Bytes old_file = pattern_bytes(5000);
    write_file(folder() / "long.scr", old_file);
    EditorState state = patterned_state();

    ASSERT_EQ(save_screen(state, "long.scr"), stuff_saved);

    const Bytes file = read_file(folder() / "long.scr");
    ASSERT_EQ(file.size(), 5000u);
    expect_file_start_holds_screen(file, state);
    // Saving must not truncate: the 1320 bytes after the screen keep their old values.
    EXPECT_TRUE(std::equal(file.begin() + 3680, file.end(), old_file.begin() + 3680));
}

TEST_F(ScreenFileSave, OverAShorterFileMakesIt3680BytesLong) {
    // All 100 old bytes lie inside the screen's part, so none of them may remain once the file has
    // grown.
    write_file(folder() / "short.scr", pattern_bytes(100));
    EditorState state = patterned_state();

    ASSERT_EQ(save_screen(state, "short.scr"), stuff_saved);

    const Bytes file = read_file(folder() / "short.scr");
    EXPECT_EQ(file.size(), 3680u);
    expect_file_start_holds_screen(file, state);
}

TEST_F(ScreenFileSave, NewFileGetsMode0666LessTheUmask) {
    // The mask belongs to the whole process, so it is put back before an assertion can leave the
    // test.
    const mode_t previous_umask = ::umask(027);
    EditorState state;
    const FileOutcome outcome = save_screen(state, "new.scr");
    ::umask(previous_umask);

    ASSERT_EQ(outcome, stuff_saved);
    struct stat status {};
    ASSERT_EQ(::stat((folder() / "new.scr").c_str(), &status), 0);
    // 0666 without the bits of 027 is 0640. The mask 07777 removes the file type, which st_mode
    // also holds.
    EXPECT_EQ(status.st_mode & 07777, 0640u);
}

TEST_F(ScreenFileSave, KeepsBlanksAroundThePath) {
    EditorState state = patterned_state();

    ASSERT_EQ(save_screen(state, " spaced name.scr "), stuff_saved);

    EXPECT_TRUE(fs::is_regular_file(folder() / " spaced name.scr "));
    // This name would exist if the path had been trimmed.
    EXPECT_FALSE(fs::exists(folder() / "spaced name.scr"));
    // The load has to take the path as typed too, or it would not find the file.
    EditorState loaded;
    EXPECT_EQ(load_screen(loaded, " spaced name.scr "), all_loaded);
    EXPECT_TRUE(loaded.screen_chr == state.screen_chr);
}

// A screen is saved only to a regular file: a pipe, even one with a reader
// that would take the bytes, is refused, and the reader gets nothing.
TEST_F(ScreenFileSave, ToAPipeWithAReaderIsRefused) {
    ASSERT_EQ(::mkfifo("pipe", 0666), 0) << std::strerror(errno);
    // Without O_NONBLOCK this open would wait for a writer that never comes. With a reader in
    // place, a save cannot fail merely for want of one, so the refusal must come from the kind of
    // file.
    const int reader = ::open("pipe", O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    ASSERT_GE(reader, 0) << std::strerror(errno);
    EditorState state = patterned_state();

    const FileOutcome outcome = save_screen(state, "pipe");

    Bytes received(4096);
    const ssize_t got = ::read(reader, received.data(), received.size());
    ::close(reader);
    EXPECT_EQ(outcome, (FileOutcome{false, "Couldn't save the file!"}));
    // Zero means no writer has the pipe open, and -1 that there is nothing to read; in both cases
    // no byte came through.
    EXPECT_LE(got, 0);
}

std::vector<std::string> entries_of(const fs::path& folder) {
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    // The order of a directory listing is unspecified, so two lists can be compared only once
    // sorted.
    std::sort(names.begin(), names.end());
    return names;
}

// A Save to a new name writes the whole file before the name is given to
// it: on a full disk there is then no file under the name, empty or cut
// short, and the files beside it are as they were.
TEST_F(ScreenFileSave, ToANewNameOnAFullDiskLeavesNoFile) {
    FullFolder full;
    const fs::path old_file = fs::path(full.path()) / "old.scr";
    // Written while there is still room, before the folder is filled.
    write_file(old_file, pattern_bytes(3680));
    if (!full.fill()) {
        GTEST_SKIP() << "no file system that fills up here";
    }
    // Taken after filling, so anything the filling itself put there is in both lists.
    const std::vector<std::string> before = entries_of(full.path());

    const FileOutcome outcome = save_screen(patterned_state(), full.path() + "/new.scr");

    EXPECT_EQ(outcome, (FileOutcome{false, "Couldn't save the file!"}));
    EXPECT_EQ(entries_of(full.path()), before);
    EXPECT_EQ(read_file(old_file), pattern_bytes(3680));
}

// The Save's process ends while the new file is written: SIGXFSZ, at the
// file-size limit, ends it before the file has its name.
TEST_F(ScreenFileSave, KilledBeforeTheNewFileHasItsNameLeavesNone) {
    // Made before the fork, so the child has only its limits to set before it saves.
    const ScreenSnapshot screen = snapshot_of(patterned_state());
    const pid_t child = ::fork();
    ASSERT_GE(child, 0) << std::strerror(errno);
    if (child == 0) {
        // A core file would land in this folder and be counted among the leftovers.
        const rlimit no_core{0, 0};
        rlimit small{};
        ::getrlimit(RLIMIT_FSIZE, &small);
        // Only the soft limit is lowered, the hard one stays as read. The screen's 3680 bytes do
        // not fit in 1024, so the signal comes during the write.
        small.rlim_cur = 1024;
        ::setrlimit(RLIMIT_CORE, &no_core);
        // A child inherits an ignored signal, and the write would then just fail instead of ending
        // the process.
        std::signal(SIGXFSZ, SIG_DFL);
        if (::setrlimit(RLIMIT_FSIZE, &small) != 0) {
            ::_exit(2);
        }
        // If the save does return, _exit ends the child without destructors, so it does not delete
        // the folder the parent is still using.
        static_cast<void>(save_screen_file(screen, "new.scr"));
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // A normal exit, 0 after a finished save or 2 when the limit could not be set, fails here, so
    // the test cannot pass without the kill.
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ) << "status " << status;

    EXPECT_FALSE(fs::exists(folder() / "new.scr"));
    // Only a temporary file a later start recognises may be left, where
    // the file system cannot leave the file unnamed.
    for (const std::string& name : entries_of(folder())) {
        EXPECT_EQ(temporary_name_owner(name, "new.scr"), child) << name;
    }
    // The child has been waited for, so its process has ended before its leftovers are removed.
    remove_leftover_temporary_files(folder().string(), "new.scr");
    EXPECT_TRUE(entries_of(folder()).empty());
}

// Over a file that is there the Save writes in place: the same file, its
// owner, links and permissions kept, and no second copy beside it.
TEST_F(ScreenFileSave, OverAFileWritesThatFile) {
    write_file(folder() / "kept.scr", pattern_bytes(4000));
    struct stat old_status {};
    ASSERT_EQ(::stat((folder() / "kept.scr").c_str(), &old_status), 0);
    const EditorState state = patterned_state();

    ASSERT_EQ(save_screen(state, "kept.scr"), stuff_saved);

    struct stat new_status {};
    ASSERT_EQ(::stat((folder() / "kept.scr").c_str(), &new_status), 0);
    // The same inode means the same file. Writing a second file and renaming it over the first
    // would give another inode and cut off other hard links.
    EXPECT_EQ(new_status.st_ino, old_status.st_ino);
    EXPECT_EQ(entries_of(folder()), std::vector<std::string>{"kept.scr"});
    expect_file_start_holds_screen(read_file(folder() / "kept.scr"), state);
}

// --- Round trip and the state around it ----------------------------------------

using ScreenFileRoundTrip = InTempFolder;

TEST_F(ScreenFileRoundTrip, SaveThenLoadGivesTheSameScreen) {
    EditorState saved_state = patterned_state();
    ASSERT_EQ(save_screen(saved_state, "round.scr"), stuff_saved);
    EXPECT_EQ(fs::file_size(folder() / "round.scr"), 3680u);

    const LoadOutcome loaded = load_screen_file((folder() / "round.scr").string());
    EXPECT_EQ(loaded.report, all_loaded);
    ASSERT_TRUE(loaded.screen);
    // Compares the screen as it was read, before it is put into a state.
    EXPECT_EQ(*loaded.screen, snapshot_of(saved_state));
}

// --- No descriptor outlives a command --------------------------------------------

std::size_t open_descriptor_count() {
    // The listing opens a descriptor of its own and counts it, but does so in both counts, so it
    // cancels out.
    const fs::directory_iterator entries("/proc/self/fd");
    return static_cast<std::size_t>(std::distance(begin(entries), end(entries)));
}

using ScreenFileDescriptors = InTempFolder;

TEST_F(ScreenFileDescriptors, NoneStaysOpenAfterAnyOutcome) {
    write_file(folder() / "good.scr", pattern_bytes(3680));
    write_file(folder() / "unreadable.scr", pattern_bytes(3680));
    fs::permissions(folder() / "unreadable.scr", fs::perms::none);
    fs::create_directory(folder() / "sub");
    make_fifo(folder());
    make_socket(folder());
    EditorState state = patterned_state();

    // Counted after the setup, so only the commands can change the number.
    const std::size_t before = open_descriptor_count();
    int successes = 0;
    // A path that leaked one descriptor each time would leave 50 more open at the end.
    for (int round = 0; round < 50; ++round) {
        for (const char* path : {"good.scr", "missing.scr", "sub", "pipe", "sock", "unreadable.scr",
                                 "/dev/zero", ""}) {
            successes += load_screen(state, path).succeeded ? 1 : 0;
        }
        // good.scr is loaded first and then saved over in each round, so it stays a full screen
        // for the next one.
        for (const char* path : {"saved.scr", "good.scr", "sub", "pipe", "sock", "/dev/full",
                                 "no such folder/x.scr", ""}) {
            successes += save_screen(state, path).succeeded ? 1 : 0;
        }
    }
    const std::size_t after = open_descriptor_count();

    EXPECT_EQ(after, before);
    // Both kinds of outcome really ran: good.scr loads and two saves succeed
    // each round, plus the unreadable file for root.
    EXPECT_GE(successes, 150);
    // Three successes a round make 150, and a fourth makes 200.
    EXPECT_LE(successes, 200);
}

} // namespace
} // namespace tilvern
