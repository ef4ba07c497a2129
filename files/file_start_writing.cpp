#include "files/file_start_writing.h"

#include "files/file_descriptor.h"
#include "files/file_place.h"
#include "files/temporary_file.h"

#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace tilvern {
namespace {

// No O_TRUNC: a longer file keeps its bytes beyond the content. The room
// for the content is reserved first, so that a full disk does not stop the
// write midway over a shorter file. What is opened must be the regular file
// that was looked at, and O_NONBLOCK keeps a pipe swapped in meanwhile from
// stalling the open.
bool write_over_start(const FilePlace& place, std::string_view content) {
    FileDescriptor file{::openat(place.folder.get(), place.name.c_str(),
                                 O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC)};
    struct stat opened {};
    return file.is_open() && ::fstat(file.get(), &opened) == 0 && S_ISREG(opened.st_mode) &&
           same_file(opened, *place.status) && file.reserve_room(content.size()) &&
           file.write_all(content) && ::fsync(file.get()) == 0 && file.close();
}

bool write_new_file(const FilePlace& place, std::string_view content) {
    TemporaryFile file(place.folder.get(), place.name, 0666);
    return file.is_open() && file.write_whole(content, std::nullopt) && file.take_free_name();
}

} // namespace

bool write_file_start(const std::string& path, std::string_view content) {
    const std::optional<FilePlace> place = find_file_place(path, LinkRule::any_link);
    if (!place) {
        return false;
    }
    if (!place->status) {
        return write_new_file(*place, content);
    }
    return S_ISREG(place->status->st_mode) && write_over_start(*place, content);
}

} // namespace tilvern
