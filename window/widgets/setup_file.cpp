#include "window/widgets/setup_file.h"

#include "files/file_descriptor.h"
#include "files/file_name.h"
#include "files/file_replacement.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace tilvern {
namespace {

constexpr std::size_t read_chunk = 4096;

bool is_regular_file(int descriptor) {
    struct stat status {};
    return ::fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode);
}

// The file's bytes up to and including the chunk that holds the first CR,
// and no more than longest_first_line of them. Only the fresh chunk is
// searched, so the cost stays linear in what is read.
std::optional<std::string> read_line_start(int descriptor) {
    std::string bytes;
    char chunk[read_chunk];
    while (bytes.size() < longest_first_line) {
        const ssize_t got =
            ::read(descriptor, chunk, std::min(read_chunk, longest_first_line - bytes.size()));
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            return std::nullopt;
        }
        if (got == 0) {
            break;
        }
        const std::string_view fresh(chunk, static_cast<std::size_t>(got));
        bytes.append(fresh);
        if (fresh.find('\r') != std::string_view::npos) {
            break;
        }
    }
    return bytes;
}

} // namespace

QByteArray setup_file_path(const QByteArray& folder) {
    return folder + QByteArrayLiteral("/tilvstup.txt");
}

SetupFilePlace place_setup_file(const QByteArray& program_folder, const QByteArray& config_folder) {
    const QByteArray beside_the_program = setup_file_path(program_folder);
    struct stat status {};
    const bool holds_one = ::lstat(beside_the_program.constData(), &status) == 0;
    // As the effective user, who is the one that writes the file.
    const bool writable =
        ::faccessat(AT_FDCWD, program_folder.constData(), W_OK | X_OK, AT_EACCESS) == 0;
    if (holds_one || writable || config_folder.isEmpty()) {
        return {beside_the_program, program_folder};
    }
    return {setup_file_path(config_folder), program_folder, true};
}

QByteArray fallback_file_box_path(const QByteArray& program_folder) {
    return program_folder + QByteArrayLiteral("/");
}

std::optional<std::string> first_line(std::string_view bytes) {
    if (bytes.empty()) {
        return std::nullopt;
    }
    return std::string(bytes.substr(0, bytes.find('\r')));
}

std::optional<QByteArray> read_setup_file(const QByteArray& path) {
    if (!can_name_a_file(std::string_view(path.constData(), path.size()))) {
        return std::nullopt;
    }
    // Only a regular file is read, so a pipe or device put in its place
    // cannot stall the start: look before opening, and O_NONBLOCK keeps the
    // open from waiting should a pipe be swapped in meanwhile.
    struct stat status {};
    if (::stat(path.constData(), &status) != 0 || !S_ISREG(status.st_mode)) {
        return std::nullopt;
    }
    FileDescriptor file{::open(path.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC)};
    if (!file.is_open() || !is_regular_file(file.get())) {
        return std::nullopt;
    }
    const auto bytes = read_line_start(file.get());
    if (!bytes || !file.close()) {
        return std::nullopt;
    }
    const auto line = first_line(*bytes);
    if (!line) {
        return std::nullopt;
    }
    return QByteArray::fromStdString(*line);
}

bool write_setup_file(const QByteArray& path, const QByteArray& line) {
    const QByteArray content = line + QByteArrayLiteral("\r\n");
    return replace_file_content(path.toStdString(),
                                std::string_view(content.constData(), content.size()));
}

bool write_setup_file(const SetupFilePlace& place, const QByteArray& line) {
    if (place.makes_its_folder) {
        std::error_code ignored;
        std::filesystem::create_directories(
            std::filesystem::path(place.setup_file.toStdString()).parent_path(), ignored);
    }
    return write_setup_file(place.setup_file, line);
}

} // namespace tilvern
