#include "files/file_replacement.h"

#include "files/file_descriptor.h"
#include "files/file_place.h"
#include "files/temporary_file.h"

#include <cerrno>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace tilvern {
namespace {

// Whether this process may write the file, as its effective user.
bool may_write(const FilePlace& place) {
    return ::faccessat(place.folder.get(), place.name.c_str(), W_OK,
                       AT_EACCESS | AT_SYMLINK_NOFOLLOW) == 0;
}

bool may_replace(const struct stat& status, FileOwners owners) {
    return S_ISREG(status.st_mode) && (owners == FileOwners::anyone ||
                                       (belongs_to_user_or_root(status) && status.st_nlink == 1));
}

// In place there is no second copy to fall back on, so the old content is
// not cut away first (a cut, then a failed write, would leave less than
// either), and the room for the new content is reserved before its first
// byte is written (a full disk midway would leave a torn file): the new
// content is written over it, reaches the disk, and only then is the file
// cut to its length. Until the cut the file begins with the whole new
// content, so a setup file, read by its first line, already reads the new
// one. What is opened must be the file that was looked at, and O_NONBLOCK
// keeps a pipe swapped in meanwhile from stalling the open.
bool write_in_place(const FilePlace& place, const ContentSource& content, FileOwners owners) {
    const std::optional<std::size_t> size = content_size(content);
    if (!size) {
        return false;
    }
    FileDescriptor file{::openat(place.folder.get(), place.name.c_str(),
                                 O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC)};
    struct stat opened {};
    std::size_t written = 0;
    const auto to_file = [&](std::string_view bytes) {
        written += bytes.size();
        return written <= *size && file.write_all(bytes);
    };
    return file.is_open() && ::fstat(file.get(), &opened) == 0 &&
           same_file(opened, *place.status) && may_replace(opened, owners) &&
           file.reserve_room(*size) && content(to_file) && written == *size &&
           ::fsync(file.get()) == 0 && ::ftruncate(file.get(), static_cast<off_t>(*size)) == 0 &&
           file.close();
}

} // namespace

bool replace_file_content(const std::string& path, std::string_view content, FileOwners owners) {
    return replace_file_content(path, content_of(content), owners);
}

bool replace_file_content(const std::string& path, const ContentSource& content,
                          FileOwners owners) {
    const std::optional<FilePlace> place = find_file_place(path, LinkRule::users_or_roots);
    if (!place || (owners == FileOwners::user_or_root && could_be_planted(*place))) {
        return false;
    }
    const std::optional<struct stat>& old_status = place->status;
    // Only a regular file has content to replace. A folder, a pipe or a
    // device there (a link to /dev/null, say) would have the new file
    // renamed over it and take its place.
    if (old_status && (!may_replace(*old_status, owners) || !may_write(*place))) {
        return false;
    }
    // Until it holds the old file's permissions, the new file is the owner's
    // alone; a file made afresh gets the usual 0666 less the umask.
    const bool exists = old_status.has_value();
    {
        TemporaryFile file(place->folder.get(), place->name, exists ? 0600 : 0666);
        if (file.is_open()) {
            const std::optional<mode_t> mode =
                exists ? std::optional<mode_t>(old_status->st_mode) : std::nullopt;
            if (!file.write_whole(content, mode)) {
                return false;
            }
            if (file.take_the_name()) {
                return true;
            }
            // A sticky folder (as /tmp is) takes new files from anyone but
            // lets only a file's owner replace it, and a file mounted on its
            // own cannot be replaced at all: there too a file its user may
            // write is rewritten in place.
            if (errno != EACCES && errno != EPERM && errno != EBUSY) {
                return false;
            }
        } else if (errno != EACCES && errno != EPERM) {
            // A folder that refuses new files (the folder of an installed
            // program, say) can still hold a file its user may write: that
            // is rewritten in place.
            return false;
        }
    }
    return exists && write_in_place(*place, content, owners);
}

} // namespace tilvern
