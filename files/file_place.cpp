#include "files/file_place.h"

#include "files/file_name.h"

#include <array>
#include <cerrno>
#include <fcntl.h>
#include <string_view>
#include <unistd.h>

namespace tilvern {
namespace {

// The system's own limit on the links it follows in one path.
constexpr int longest_link_chain = 40;

struct SplitPath {
    std::string folder;
    std::string name;
};

// "a/b/c" is c in a/b, "c" is c in the current folder, "/c" is c in /.
SplitPath split(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) {
        return {".", path};
    }
    return {slash == 0 ? "/" : path.substr(0, slash), path.substr(slash + 1)};
}

// The folder's links are followed: the rule is about the file's own place.
FileDescriptor open_folder(int from, const std::string& folder) {
    return FileDescriptor{::openat(from, folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC)};
}

bool may_follow(const FileDescriptor& folder, const struct stat& link, LinkRule rule) {
    if (rule == LinkRule::any_link) {
        return true;
    }
    struct stat folder_status {};
    return ::fstat(folder.get(), &folder_status) == 0 && belongs_to_user_or_root(folder_status) &&
           belongs_to_user_or_root(link);
}

// The text of the link checked as link; nothing when it was swapped since.
std::optional<std::string> link_text(const FilePlace& place, const struct stat& link) {
    std::array<char, 4096> text{};
    const ssize_t size =
        ::readlinkat(place.folder.get(), place.name.c_str(), text.data(), text.size());
    struct stat again {};
    if (size <= 0 || static_cast<std::size_t>(size) == text.size() ||
        ::fstatat(place.folder.get(), place.name.c_str(), &again, AT_SYMLINK_NOFOLLOW) != 0 ||
        !same_file(again, link) || !S_ISLNK(again.st_mode)) {
        return std::nullopt;
    }
    return std::string(text.data(), static_cast<std::size_t>(size));
}

// Opens the folder of path, taken from within folder, and names the file in it.
std::optional<FilePlace> place_of(int from, const std::string& path) {
    SplitPath split_path = split(path);
    if (split_path.name.empty()) {
        return std::nullopt;
    }
    FileDescriptor folder = open_folder(from, split_path.folder);
    if (!folder.is_open()) {
        return std::nullopt;
    }
    return FilePlace{std::move(folder), std::move(split_path.name), std::nullopt};
}

} // namespace

bool belongs_to_user_or_root(const struct stat& status) {
    return status.st_uid == ::geteuid() || status.st_uid == 0;
}

bool could_be_planted(const FilePlace& place) {
    struct stat folder {};
    if (::fstat(place.folder.get(), &folder) != 0 || !belongs_to_user_or_root(folder)) {
        return true;
    }
    return place.status && (!belongs_to_user_or_root(*place.status) || place.status->st_nlink != 1);
}

bool same_file(const struct stat& one, const struct stat& other) {
    return one.st_dev == other.st_dev && one.st_ino == other.st_ino;
}

std::optional<FilePlace> find_file_place(const std::string& path, LinkRule rule) {
    if (!can_name_a_file(path)) {
        return std::nullopt;
    }
    std::optional<FilePlace> place = place_of(AT_FDCWD, path);
    for (int step = 0; place && step <= longest_link_chain; ++step) {
        struct stat status {};
        if (::fstatat(place->folder.get(), place->name.c_str(), &status, AT_SYMLINK_NOFOLLOW) !=
            0) {
            if (errno != ENOENT) {
                return std::nullopt;
            }
            return place;
        }
        if (!S_ISLNK(status.st_mode)) {
            place->status = status;
            return place;
        }
        if (!may_follow(place->folder, status, rule)) {
            return std::nullopt;
        }
        const std::optional<std::string> target = link_text(*place, status);
        if (!target) {
            return std::nullopt;
        }
        place = place_of(place->folder.get(), *target);
    }
    return std::nullopt;
}

} // namespace tilvern
