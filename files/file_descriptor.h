#pragma once
// Sole owner of one open POSIX file descriptor: it is closed exactly once,
// either by close(), whose result a caller can check, or by the destructor.

#include <cerrno>
#include <cstddef>
#include <fcntl.h>
#include <string_view>
#include <unistd.h>
#include <utility>

namespace tilvern {

class FileDescriptor {
  public:
    FileDescriptor() = default;
    // Takes a descriptor as returned by open(); -1 means "none".
    explicit FileDescriptor(int descriptor) noexcept : descriptor_(descriptor) {}

    FileDescriptor(FileDescriptor&& other) noexcept
        : descriptor_(std::exchange(other.descriptor_, -1)) {}
    FileDescriptor& operator=(FileDescriptor&& other) noexcept {
        if (this != &other) {
            static_cast<void>(close());
            descriptor_ = std::exchange(other.descriptor_, -1);
        }
        return *this;
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    ~FileDescriptor() { static_cast<void>(close()); }

    bool is_open() const { return descriptor_ >= 0; }
    int get() const { return descriptor_; }

    // Writes every byte in order from the current offset. Plain write()
    // rather than pwrite() so that devices and pipes, which have no offsets,
    // are served too; a refused, blocked (EAGAIN) or empty write is a failure.
    [[nodiscard]] bool write_all(std::string_view bytes) const noexcept {
        while (!bytes.empty()) {
            const ssize_t put = ::write(descriptor_, bytes.data(), bytes.size());
            if (put < 0 && errno == EINTR) {
                continue;
            }
            if (put <= 0) {
                return false;
            }
            bytes.remove_prefix(static_cast<std::size_t>(put));
        }
        return true;
    }

    // Reserves the disk room for the file's first size bytes, its size kept,
    // so that writing them over it in place cannot stop midway for want of
    // room. Also true where the file system reserves nothing (EOPNOTSUPP):
    // there, and on a copy-on-write one (btrfs), which writes even over the
    // room it holds anew, a write in place may still run out of room.
    [[nodiscard]] bool reserve_room(std::size_t size) const noexcept {
        if (size == 0) {
            return true;
        }
        int result = 0;
        do {
            result = ::fallocate(descriptor_, FALLOC_FL_KEEP_SIZE, 0, static_cast<off_t>(size));
        } while (result != 0 && errno == EINTR);
        return result == 0 || errno == EOPNOTSUPP;
    }

    // Closes the descriptor and tells whether the system reported success.
    // On Linux the descriptor is released even when close fails (EINTR
    // included), so it is never closed a second time.
    [[nodiscard]] bool close() noexcept {
        if (!is_open()) {
            return true;
        }
        return ::close(std::exchange(descriptor_, -1)) == 0;
    }

  private:
    int descriptor_ = -1;
};

} // namespace tilvern
