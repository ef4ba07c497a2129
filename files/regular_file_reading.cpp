/*
 * Opens a regular file for reading or says why not, then reads its beginning. Both ways of opening
 * judge the kind, open, and judge again through the descriptor, turning errno or the file mode
 * into a ReadRefusal when a step fails. The caller receives the descriptor and hands it to one of
 * the two readers. read_file_start leaves the file offset alone, while read_up_to starts at it and
 * moves it on.
 */
#include "files/regular_file_reading.h"

#include "files/file_name.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

namespace tilvern {
namespace {

constexpr std::size_t read_chunk = 4096;

// Errors that say nothing is at the path (or the path cannot lead to one),
// as opposed to something being there that cannot be read.
bool means_nothing_there(int error) {
    // ELOOP covers a chain of links that goes in circles, and also a link met by an open with
    // O_NOFOLLOW.
    return error == ENOENT || error == ENOTDIR || error == ENAMETOOLONG || error == ELOOP;
}

ReadRefusal refusal_for_error(int error) {
    return means_nothing_there(error) ? ReadRefusal::nothing_there : ReadRefusal::unreadable;
}

ReadRefusal refusal_for_kind(const struct stat& status) {
    if (S_ISREG(status.st_mode)) {
        return ReadRefusal::none;
    }
    return S_ISDIR(status.st_mode) ? ReadRefusal::folder : ReadRefusal::not_regular_file;
}

FileToRead refused(ReadRefusal refusal) { return {FileDescriptor{}, refusal}; }

} // namespace

FileToRead open_regular_file(const std::string& path) {
    if (!can_name_a_file(path)) {
        return refused(ReadRefusal::nothing_there);
    }
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0) {
        return refused(refusal_for_error(errno));
    }
    if (const ReadRefusal refusal = refusal_for_kind(status); refusal != ReadRefusal::none) {
        return refused(refusal);
    }
    // With O_NONBLOCK, opening a pipe returns at once instead of waiting for a writer, and
    // O_NOCTTY keeps a terminal from becoming the controlling one.
    FileDescriptor file{::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC)};
    if (!file.is_open()) {
        return refused(refusal_for_error(errno));
    }
    // Whatever was swapped in between the look and the open is no regular
    // file's content either.
    if (::fstat(file.get(), &status) != 0 || !S_ISREG(status.st_mode)) {
        return refused(ReadRefusal::not_regular_file);
    }
    return {std::move(file), ReadRefusal::none};
}

FileToRead open_regular_file(const FilePlace& place) {
    if (!place.status) {
        return refused(ReadRefusal::nothing_there);
    }
    if (const ReadRefusal refusal = refusal_for_kind(*place.status); refusal != ReadRefusal::none) {
        return refused(refusal);
    }
    // Opening relative to the folder's descriptor stays in that folder even if its path is
    // renamed. A link put at the name since the look fails with ELOOP and is reported as
    // nothing_there.
    FileDescriptor file{::openat(place.folder.get(), place.name.c_str(),
                                 O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC)};
    if (!file.is_open()) {
        return refused(refusal_for_error(errno));
    }
    struct stat status {};
    // Another regular file under the same name is refused too, since its owner and kind were not
    // the ones judged in place.status.
    if (::fstat(file.get(), &status) != 0 || !S_ISREG(status.st_mode) ||
        !same_file(status, *place.status)) {
        return refused(ReadRefusal::not_regular_file);
    }
    return {std::move(file), ReadRefusal::none};
}

std::optional<std::size_t> read_file_start(const FileDescriptor& file,
                                           std::span<std::uint8_t> buffer) {
    std::size_t filled = 0;
    while (filled < buffer.size()) {
        // A short read only moves filled on: with a buffer of 10, a read of 4 is followed by one
        // for 6 bytes at offset 4.
        const ssize_t got = ::pread(file.get(), buffer.data() + filled, buffer.size() - filled,
                                    static_cast<off_t>(filled));
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            return std::nullopt;
        }
        if (got == 0) {
            break;
        }
        filled += static_cast<std::size_t>(got);
    }
    return filled;
}

std::optional<std::string> read_up_to(const FileDescriptor& file, std::size_t limit, char stop) {
    std::string bytes;
    char chunk[read_chunk];
    while (bytes.size() < limit) {
        // Asking for no more than what is left keeps the limit exact: with a limit of 5000, a full
        // chunk of 4096 is followed by a request for 904.
        const ssize_t got = ::read(file.get(), chunk, std::min(read_chunk, limit - bytes.size()));
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            return std::nullopt;
        }
        if (got == 0) {
            break;
        }
        // Only the fresh chunk is searched, so the cost stays linear.
        const std::string_view fresh(chunk, static_cast<std::size_t>(got));
        bytes.append(fresh);
        // Bytes after the stop in the same chunk stay in the result, so the caller has to cut
        // there.
        if (fresh.find(stop) != std::string_view::npos) {
            break;
        }
    }
    return bytes;
}

} // namespace tilvern
