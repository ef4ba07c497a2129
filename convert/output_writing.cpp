#include "convert/output_writing.h"

#include "convert/command_line.h"
#include "files/file_descriptor.h"
#include "files/file_name.h"
#include "files/file_replacement.h"

#include <cerrno>
#include <cstring>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

namespace tilvern {
namespace {

std::string_view as_chars(std::span<const std::uint8_t> bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

// Why the replace refused or failed. It leaves a folder, a pipe or a device
// alone without a system error, so what is in the output's place is looked
// at first; else the last call that failed left its error.
std::string replace_failure(const std::string& path, int error) {
    if (!can_name_a_file(path)) {
        return std::strerror(ENOENT);
    }
    struct stat status {};
    if (::stat(path.c_str(), &status) == 0 && !S_ISREG(status.st_mode)) {
        return S_ISDIR(status.st_mode) ? std::strerror(EISDIR) : "Not a regular file";
    }
    return error != 0 ? std::strerror(error) : std::strerror(EIO);
}

// Standard output is the caller's: it is written and closed, and a close
// that fails (a full disk found late) is a failed write too.
std::optional<std::string> write_standard_output(std::string_view bytes) {
    FileDescriptor out{STDOUT_FILENO};
    if (!out.write_all(bytes) || !out.close()) {
        return std::strerror(errno);
    }
    return std::nullopt;
}

} // namespace

std::optional<std::string> write_output(const std::string& output,
                                        std::span<const std::uint8_t> bytes) {
    if (output == standard_stream_name) {
        return write_standard_output(as_chars(bytes));
    }
    errno = 0;
    if (!replace_file_content(output, as_chars(bytes))) {
        return replace_failure(output, errno);
    }
    return std::nullopt;
}

} // namespace tilvern
