#include "files/file_replacement.h"

#include "files/file_descriptor.h"
#include "files/file_name.h"

#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace tilvern {
namespace {

// The system's own limit on the links it follows in one path.
constexpr int longest_link_chain = 40;

// Attempts at a free name for the new file before giving up.
constexpr int new_file_attempts = 100;

// The file a write to path lands on: path itself, or the end of its chain of
// symbolic links, which may not exist yet. A chain too long is left to the
// system, whose open then fails.
std::string link_target(std::filesystem::path path) {
    for (int step = 0; step < longest_link_chain; ++step) {
        std::error_code error;
        if (!std::filesystem::is_symlink(path, error)) {
            break;
        }
        const std::filesystem::path target = std::filesystem::read_symlink(path, error);
        if (error) {
            break;
        }
        path = target.is_absolute() ? target : path.parent_path() / target;
    }
    return path.native();
}

// Whether this process may write the file, as its effective user.
bool may_write(const std::string& path) {
    return ::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) == 0;
}

// A new file of its own beside target, with the name it was given; not open,
// with errno set, when the folder takes none. O_EXCL and O_NOFOLLOW make sure
// nothing that was there already, a link included, is written through.
FileDescriptor new_file_beside(const std::string& target, mode_t mode, std::string& name) {
    for (int attempt = 0; attempt < new_file_attempts; ++attempt) {
        name = target + ".new-" + std::to_string(::getpid()) + "-" + std::to_string(attempt);
        FileDescriptor file{
            ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode)};
        if (file.is_open() || errno != EEXIST) {
            return file;
        }
    }
    return FileDescriptor{};
}

// The first half of the safe replace: the new file gets the old one's
// permissions and reaches the disk, ready to take the old one's name.
bool write_new_file(FileDescriptor file, std::string_view content, const struct stat* old_status) {
    return file.write_all(content) &&
           (old_status == nullptr || ::fchmod(file.get(), old_status->st_mode & 07777) == 0) &&
           ::fsync(file.get()) == 0 && file.close();
}

// In place there is no second copy to fall back on, so the old content is
// not cut away first (a cut, then a failed write, would leave less than
// either): the new content is written over it, reaches the disk, and only
// then is the file cut to its length. Until the cut the file begins with the
// whole new content, so a setup file, read by its first line, already reads
// the new one. O_NONBLOCK makes a pipe without a reader fail instead of
// waiting.
bool write_in_place(const std::string& target, std::string_view content) {
    FileDescriptor file{::open(target.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC)};
    return file.is_open() && file.write_all(content) && ::fsync(file.get()) == 0 &&
           ::ftruncate(file.get(), static_cast<off_t>(content.size())) == 0 && file.close();
}

} // namespace

bool replace_file_content(const std::string& path, std::string_view content) {
    if (!can_name_a_file(path)) {
        return false;
    }
    const std::string target = link_target(path);
    struct stat old_status {};
    const bool exists = ::stat(target.c_str(), &old_status) == 0;
    // Only a regular file has content to replace. A folder, a pipe or a
    // device there (a link to /dev/null, say) would have the new file
    // renamed over it and take its place.
    if (exists && (!S_ISREG(old_status.st_mode) || !may_write(target))) {
        return false;
    }
    // Until it holds the old file's permissions, the new file is the owner's
    // alone; a file made afresh gets the usual 0666 less the umask.
    std::string name;
    FileDescriptor file = new_file_beside(target, exists ? 0600 : 0666, name);
    if (file.is_open()) {
        if (!write_new_file(std::move(file), content, exists ? &old_status : nullptr)) {
            ::unlink(name.c_str());
            return false;
        }
        if (::rename(name.c_str(), target.c_str()) == 0) {
            return true;
        }
        // A sticky folder (as /tmp is) takes new files from anyone but lets
        // only a file's owner replace it, and a file mounted on its own
        // cannot be replaced at all: there too a file its user may write is
        // rewritten in place.
        const bool replace_refused = errno == EACCES || errno == EPERM || errno == EBUSY;
        ::unlink(name.c_str());
        return replace_refused && exists && write_in_place(target, content);
    }
    // A folder that refuses new files (the folder of an installed program,
    // say) can still hold a file its user may write: rewrite that in place.
    const bool folder_refused = errno == EACCES || errno == EPERM;
    return folder_refused && exists && write_in_place(target, content);
}

} // namespace tilvern
