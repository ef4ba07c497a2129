#include "convert/output_writing.h"

#include "convert/command_line.h"
#include "files/file_descriptor.h"
#include "files/file_name.h"
#include "files/file_place.h"
#include "files/file_replacement.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

namespace tilvern {
namespace {

constexpr std::string_view link_not_yours = "a link that is not yours";

std::string system_reason(int error) { return std::strerror(error != 0 ? error : EIO); }

// Why the output at path was not written, the last failed call having left
// error. The replace leaves a folder or another user's link alone without a
// system error of its own, so what is in the output's place is looked at
// first.
std::string why_not_written(const std::string& path, int error) {
    if (!can_name_a_file(path)) {
        return std::strerror(ENOENT);
    }
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0 && errno != ENOENT) {
        return std::strerror(errno); // "file/x" (ENOTDIR), a loop of links
    }
    if (S_ISDIR(status.st_mode)) {
        return std::strerror(EISDIR);
    }
    errno = 0;
    if (!find_file_place(path, LinkRule::any_link)) {
        return std::strerror(errno != 0 ? errno : ENOENT); // a missing folder
    }
    if (!find_file_place(path, LinkRule::users_or_roots)) {
        return std::string(link_not_yours);
    }
    return system_reason(error);
}

// The thing at path, its links followed as the system follows them: also
// those of /proc that /dev/stdout and >(...) lead through, which name a pipe
// that has no path.
std::optional<struct stat> status_followed(const std::string& path) {
    struct stat status {};
    if (!can_name_a_file(path) || ::stat(path.c_str(), &status) != 0) {
        return std::nullopt;
    }
    return status;
}

bool is_standard_output(const struct stat& status) {
    struct stat out {};
    return ::fstat(STDOUT_FILENO, &out) == 0 && same_file(out, status);
}

// Standard output is the caller's and stays open, for anything written
// after: a copy of it is written and closed, and a close that fails (a full
// disk found late) is a failed write too.
std::optional<std::string> write_standard_output(const ContentSource& content) {
    FileDescriptor out{::fcntl(STDOUT_FILENO, F_DUPFD_CLOEXEC, 0)};
    if (!out.is_open()) {
        return system_reason(errno);
    }
    errno = 0;
    if (!content([&out](std::string_view bytes) { return out.write_all(bytes); }) || !out.close()) {
        return system_reason(errno);
    }
    return std::nullopt;
}

// A device or a pipe has no content to replace: it takes the bytes as they
// come. A FIFO is opened as a shell opens one, waiting for its reader. The
// link rule holds as for a file; where the links end in one of /proc's,
// which has no path to check, the system follows them.
std::optional<std::string> write_device(const std::string& path, const ContentSource& content) {
    const std::optional<FilePlace> place = find_file_place(path, LinkRule::users_or_roots);
    if (!place) {
        return why_not_written(path, 0);
    }
    constexpr int flags = O_WRONLY | O_NOCTTY | O_CLOEXEC;
    FileDescriptor device{
        place->status ? ::openat(place->folder.get(), place->name.c_str(), flags | O_NOFOLLOW)
                      : ::open(path.c_str(), flags)};
    struct stat opened {};
    if (!device.is_open() || ::fstat(device.get(), &opened) != 0) {
        return system_reason(errno);
    }
    if (S_ISREG(opened.st_mode) || (place->status && !same_file(opened, *place->status))) {
        return "Changed while being written"; // a file swapped in meanwhile
    }
    errno = 0;
    if (!content([&device](std::string_view bytes) { return device.write_all(bytes); }) ||
        !device.close()) {
        return system_reason(errno);
    }
    return std::nullopt;
}

} // namespace

std::optional<std::string> write_output(const std::string& output,
                                        std::span<const std::uint8_t> bytes) {
    return write_output(output,
                        content_of({reinterpret_cast<const char*>(bytes.data()), bytes.size()}));
}

std::optional<std::string> write_output(const std::string& output, const ContentSource& content) {
    if (output == standard_stream_name) {
        return write_standard_output(content);
    }
    if (const std::optional<struct stat> there = status_followed(output)) {
        if (is_standard_output(*there)) {
            return write_standard_output(content);
        }
        if (!S_ISREG(there->st_mode) && !S_ISDIR(there->st_mode)) {
            return write_device(output, content);
        }
    }
    errno = 0;
    if (!replace_file_content(output, content)) {
        return why_not_written(output, errno);
    }
    return std::nullopt;
}

} // namespace tilvern
