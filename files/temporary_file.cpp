/*
 * Builds a file out of sight and gives it its final name only once its content is on the disk. The
 * constructor opens it, write_whole fills it, and then either take_free_name or take_the_name
 * places it, in that order. An empty name_ means that the open file has no name yet, and placed_
 * tells the destructor to leave the file alone. Temporary names carry the process id, by which a
 * later run finds and removes what a killed one left.
 */
#include "files/temporary_file.h"

#include <cerrno>
#include <charconv>
#include <csignal>
#include <cstdio>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tilvern {
namespace {

// Attempts at a free temporary name before giving up.
constexpr int name_attempts = 100;

// Shared by temporary_name and temporary_name_owner, which must agree on it or leftovers are no
// longer recognized.
constexpr std::string_view name_mark = ".new-";

// Reads a decimal number off the front of text.
std::optional<long> take_number(std::string_view& text) {
    long number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // from_chars takes a minus sign, hence the test for negative numbers; a number too large for
    // long comes back as an error. On failure text is left as it was.
    if (error != std::errc{} || end == text.data() || number < 0) {
        return std::nullopt;
    }
    text.remove_prefix(static_cast<std::size_t>(end - text.data()));
    return number;
}

// The file behind an open descriptor, as a path linkat can follow.
std::string path_of_descriptor(int descriptor) {
    return "/proc/self/fd/" + std::to_string(descriptor);
}

// Links the unnamed file to name in folder: through /proc, which any user
// may, or by the descriptor itself, which needs a privilege.
bool link_unnamed(int file, int folder, const std::string& name) {
    // The /proc entry is itself a symbolic link, so without AT_SYMLINK_FOLLOW the link would be
    // made to that entry and not to the open file.
    if (::linkat(AT_FDCWD, path_of_descriptor(file).c_str(), folder, name.c_str(),
                 AT_SYMLINK_FOLLOW) == 0) {
        return true;
    }
    // Only ENOENT, as when /proc is not mounted, leads to the second way. Other errors stay in
    // errno, where name_it looks for EEXIST.
    return errno == ENOENT && ::linkat(file, "", folder, name.c_str(), AT_EMPTY_PATH) == 0;
}

// Whether no process has this id. One that exists but is another user's is
// not gone (EPERM), nor is this one, whatever the name says.
bool process_gone(pid_t pid) { return pid != ::getpid() && ::kill(pid, 0) != 0 && errno == ESRCH; }

// Owns the descriptor it is given: closedir closes it along with the listing, and when fdopendir
// fails it is closed directly. A copy would close the same listing twice, so copying is ruled out.
struct FolderListing {
    explicit FolderListing(int folder) : listing(::fdopendir(folder)) {
        if (listing == nullptr) {
            ::close(folder);
        }
    }
    ~FolderListing() {
        if (listing != nullptr) {
            ::closedir(listing);
        }
    }
    FolderListing(const FolderListing&) = delete;
    FolderListing& operator=(const FolderListing&) = delete;

    DIR* listing;
};

} // namespace

void remove_leftover_temporary_files(const std::string& folder, std::string_view final_name) {
    const FolderListing folder_listing(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder_listing.listing == nullptr) {
        return;
    }
    const int descriptor = ::dirfd(folder_listing.listing);
    while (const dirent* entry = ::readdir(folder_listing.listing)) {
        const std::optional<pid_t> owner = temporary_name_owner(entry->d_name, final_name);
        struct stat status {};
        // An entry goes only if its name fits, its process is gone, and it is a regular file of
        // the effective user. If the id has since been given to another process, the file stays
        // until a run that finds the id free.
        if (owner && process_gone(*owner) &&
            ::fstatat(descriptor, entry->d_name, &status, AT_SYMLINK_NOFOLLOW) == 0 &&
            S_ISREG(status.st_mode) && status.st_uid == ::geteuid()) {
            ::unlinkat(descriptor, entry->d_name, 0);
        }
    }
}

std::string temporary_name(std::string_view final_name, pid_t pid, int attempt) {
    return std::string(final_name) + std::string(name_mark) + std::to_string(pid) + "-" +
           std::to_string(attempt);
}

// Undoes temporary_name step by step: "a.txt.new-1234-0" with final name "a.txt" loses the name
// and the mark, yields 1234, then must hold "-", a number and nothing more. An id of 0 is refused,
// because kill would take it for the caller's whole process group.
std::optional<pid_t> temporary_name_owner(std::string_view entry, std::string_view final_name) {
    if (!entry.starts_with(final_name)) {
        return std::nullopt;
    }
    entry.remove_prefix(final_name.size());
    if (!entry.starts_with(name_mark)) {
        return std::nullopt;
    }
    entry.remove_prefix(name_mark.size());
    const std::optional<long> pid = take_number(entry);
    if (!pid || !entry.starts_with('-')) {
        return std::nullopt;
    }
    entry.remove_prefix(1);
    if (!take_number(entry) || !entry.empty() || *pid == 0) {
        return std::nullopt;
    }
    return static_cast<pid_t>(*pid);
}

TemporaryFile::TemporaryFile(int folder, std::string final_name, mode_t mode)
    : folder_(folder), final_name_(std::move(final_name)) {
    // A file opened with O_TMPFILE has no name and vanishes with its last descriptor, even when
    // the process is killed. O_EXCL must stay out of these flags, as it would forbid linking the
    // file to a name later.
    file_ = FileDescriptor{::openat(folder_, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, mode)};
    if (file_.is_open()) {
        return;
    }
    // O_EXCL and O_NOFOLLOW: nothing that was there already, a link
    // included, is written through.
    for (int attempt = 0; attempt < name_attempts; ++attempt) {
        name_ = temporary_name(final_name_, ::getpid(), attempt);
        file_ = FileDescriptor{::openat(
            folder_, name_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode)};
        // Only a taken name is worth another number; any other error ends the attempts.
        if (file_.is_open() || errno != EEXIST) {
            break;
        }
    }
    if (!file_.is_open()) {
        // The last name tried may be another file's, and the destructor would remove it if it
        // stayed here.
        name_.clear();
    }
}

TemporaryFile::~TemporaryFile() {
    if (!placed_ && !name_.empty()) {
        ::unlinkat(folder_, name_.c_str(), 0);
    }
}

bool TemporaryFile::write_whole(std::string_view content, std::optional<mode_t> mode) {
    return write_whole(content_of(content), mode);
}

bool TemporaryFile::write_whole(const ContentSource& content, std::optional<mode_t> mode) {
    const auto to_file = [this](std::string_view bytes) {
        return file_.write_all(bytes);
    };
    // The mode is set after the content and before fsync, so that both are on the disk before the
    // file gets its name. The mask drops the file type from a whole st_mode: 0100644 becomes 0644.
    // Unlike the mode at opening, this one is not reduced by the umask.
    return content(to_file) && (!mode || ::fchmod(file_.get(), *mode & 07777) == 0) &&
           ::fsync(file_.get()) == 0;
}

bool TemporaryFile::take_free_name() {
    if (name_.empty()) {
        // linkat fails when the name exists, so a file already there is never replaced.
        placed_ = link_unnamed(file_.get(), folder_, final_name_);
    } else {
        placed_ = ::renameat2(folder_, name_.c_str(), folder_, final_name_.c_str(),
                              RENAME_NOREPLACE) == 0;
        // A file system that cannot refuse to replace may still link.
        if (!placed_ && errno == EINVAL &&
            ::linkat(folder_, name_.c_str(), folder_, final_name_.c_str(), 0) == 0) {
            ::unlinkat(folder_, name_.c_str(), 0);
            // From here the destructor must not act: the file stands under its final name, and the
            // temporary one has been dealt with.
            placed_ = true;
        }
    }
    return placed_ && file_.close();
}

bool TemporaryFile::take_the_name() {
    // linkat cannot replace an existing file but a rename can, in one step, so an unnamed file
    // first gets a temporary name.
    if (!name_it()) {
        return false;
    }
    placed_ = ::renameat(folder_, name_.c_str(), folder_, final_name_.c_str()) == 0;
    return placed_ && file_.close();
}

bool TemporaryFile::name_it() {
    if (!name_.empty()) {
        return true;
    }
    for (int attempt = 0; attempt < name_attempts; ++attempt) {
        std::string name = temporary_name(final_name_, ::getpid(), attempt);
        if (link_unnamed(file_.get(), folder_, name)) {
            // Set only after the link succeeded, so name_ never holds a name that belongs to
            // another file.
            name_ = std::move(name);
            return true;
        }
        if (errno != EEXIST) {
            return false;
        }
    }
    return false;
}

} // namespace tilvern
