#include "document/screen_file.h"

#include "files/file_descriptor.h"
#include "files/file_name.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tilvern {

namespace {

FileOutcome no_file_to_load() { return {false, MessageKind::error, "Couldn't load the file!"}; }
FileOutcome loading_error() { return {false, MessageKind::error, "Error with loading!"}; }
FileOutcome loaded() { return {true, MessageKind::information, "All loaded!"}; }
FileOutcome saving_error() { return {false, MessageKind::error, "Couldn't save the file!"}; }
FileOutcome saved() { return {true, MessageKind::information, "Stuff saved!"}; }

// Errors that say nothing is at the path (or the path cannot lead to one),
// as opposed to something being there that cannot be read.
bool means_no_file(int error) {
    return error == ENOENT || error == ENOTDIR || error == ENAMETOOLONG || error == ELOOP;
}

enum class PathKind { nothing, folder, regular_file, other };

PathKind kind_of(const struct stat& status) {
    if (S_ISDIR(status.st_mode)) {
        return PathKind::folder;
    }
    return S_ISREG(status.st_mode) ? PathKind::regular_file : PathKind::other;
}

// Reads from offset 0 until the buffer is full or the file ends, so a file
// of any length costs at most 3680 bytes of reading.
bool read_file_start(int descriptor, ScreenFileBytes& buffer) {
    std::size_t filled = 0;
    while (filled < buffer.size()) {
        const ssize_t got = ::pread(descriptor, buffer.data() + filled, buffer.size() - filled,
                                    static_cast<off_t>(filled));
        if (got < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        if (got == 0) {
            break;
        }
        filled += static_cast<std::size_t>(got);
    }
    return true;
}

} // namespace

ScreenFileBytes screen_file_bytes(const EditorState& state) {
    ScreenFileBytes bytes{};
    for (int y = 0; y < screen_height; ++y) {
        for (int x = 0; x < screen_width; ++x) {
            const auto offset = 2 * static_cast<std::size_t>(cell_offset(x, y));
            bytes[offset] = state.screen_chr(x, y);
            bytes[offset + 1] = state.screen_clr(x, y);
        }
    }
    return bytes;
}

void set_screen_from(const ScreenFileBytes& bytes, EditorState& state) {
    for (int y = 0; y < screen_height; ++y) {
        for (int x = 0; x < screen_width; ++x) {
            const auto offset = 2 * static_cast<std::size_t>(cell_offset(x, y));
            state.screen_chr(x, y) = bytes[offset];
            state.screen_clr(x, y) = bytes[offset + 1];
        }
    }
}

LoadOutcome load_screen(EditorState& state, const std::string& path) {
    if (!can_name_a_file(path)) {
        return no_file_to_load();
    }
    // Look before opening: opening a pipe or a device can block or have side
    // effects, and only regular files are screen files.
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0) {
        return means_no_file(errno) ? no_file_to_load() : loading_error();
    }
    if (kind_of(status) == PathKind::folder) {
        return no_file_to_load();
    }
    if (kind_of(status) != PathKind::regular_file) {
        return loading_error();
    }

    // O_NONBLOCK keeps the open from waiting should the path be swapped for
    // a pipe in the meantime; the fstat below then refuses it.
    FileDescriptor file{::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC)};
    if (!file.is_open()) {
        return means_no_file(errno) ? no_file_to_load() : loading_error();
    }
    if (::fstat(file.get(), &status) != 0 || kind_of(status) != PathKind::regular_file) {
        return loading_error();
    }

    ScreenFileBytes buffer{};
    if (!read_file_start(file.get(), buffer) || !file.close()) {
        return loading_error();
    }
    set_screen_from(buffer, state);
    state.changed = false;
    return loaded();
}

SaveOutcome save_screen(EditorState& state, const std::string& path) {
    if (!can_name_a_file(path)) {
        return saving_error();
    }
    // No O_TRUNC: a longer file keeps its bytes from offset 3680 on.
    // O_NONBLOCK makes a pipe without a reader fail (ENXIO) instead of
    // waiting for one; it has no effect on regular files.
    FileDescriptor file{
        ::open(path.c_str(), O_WRONLY | O_CREAT | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666)};
    if (!file.is_open()) {
        return saving_error();
    }
    const ScreenFileBytes bytes = screen_file_bytes(state);
    const std::string_view content(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    if (!file.write_all(content) || !file.close()) {
        return saving_error();
    }
    state.changed = false;
    return saved();
}

} // namespace tilvern
