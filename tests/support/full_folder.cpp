/*
 * Makes a folder that runs out of room on demand. The constructor tries to mount a small file
 * system; fill() then writes that mount full or, without one, lowers the process's file size
 * limit. The destructor undoes whichever took hold, so a lowered limit and the ignored signal last
 * as long as the object.
 */
#include "support/full_folder.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <string_view>
#include <sys/mount.h>
#include <unistd.h>

namespace tilvern {
namespace {

// Room enough for the few files a test puts there first.
constexpr std::string_view small_file_system = "size=64k,mode=0700";

// Fills the file system at folder up to its last byte with one file.
bool write_until_full(const std::string& folder) {
    const int file = ::open((folder + "/filler").c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    if (file < 0) {
        return false;
    }
    const char block[512] = {};
    bool full = false;
    // A refused block may still leave room for a smaller one, so ENOSPC halves the size: 512, 256,
    // down to 1 and then 0. Only a refused single byte sets full.
    for (std::size_t size = sizeof block; size > 0 && !full;) {
        if (::write(file, block, size) < 0) {
            if (errno != ENOSPC) {
                break;
            }
            size /= 2; // the last page, byte by byte at the end
            full = size == 0;
        }
    }
    return ::close(file) == 0 && full;
}

} // namespace

FullFolder::FullFolder() {
    std::string name = (std::filesystem::temp_directory_path() / "full_folder.XXXXXX").string();
    if (::mkdtemp(name.data()) != nullptr) {
        path_ = name;
        mounted_ =
            ::mount("tilvern-test", path_.c_str(), "tmpfs", 0, small_file_system.data()) == 0;
    }
}

FullFolder::~FullFolder() {
    if (limited_) {
        ::setrlimit(RLIMIT_FSIZE, &previous_limit_);
        std::signal(SIGXFSZ, previous_handler_);
    }
    // The unmount comes before the removal, since a folder cannot be removed while something is
    // mounted on it.
    if (mounted_) {
        ::umount2(path_.c_str(), MNT_DETACH);
    }
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

bool FullFolder::fill() {
    if (path_.empty()) {
        return false;
    }
    if (mounted_) {
        return write_until_full(path_);
    }
    if (::getrlimit(RLIMIT_FSIZE, &previous_limit_) != 0) {
        return false;
    }
    previous_handler_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = previous_limit_;
    // Only the soft limit moves, so the destructor can raise it again without privileges.
    small.rlim_cur = 64;
    limited_ = ::setrlimit(RLIMIT_FSIZE, &small) == 0;
    if (!limited_) {
        std::signal(SIGXFSZ, previous_handler_);
    }
    return limited_;
}

} // namespace tilvern
