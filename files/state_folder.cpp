#include "files/state_folder.h"

#include "files/folder_trust.h"

#include <cerrno>
#include <filesystem>
#include <sys/stat.h>

namespace tilvern {
namespace {

// A path without the slashes that end it, so that a name can follow ("/"
// is then empty).
std::string without_end_slashes(std::string_view path) {
    while (!path.empty() && path.back() == '/') {
        path.remove_suffix(1);
    }
    return std::string(path);
}

bool is_absolute(std::string_view path) { return !path.empty() && path.front() == '/'; }

std::string parent_of(const std::string& folder) {
    return std::filesystem::path(folder).parent_path().native();
}

// Makes folder, mode 0700 (less the umask, which can only take more away),
// where it is missing; its parent first. Nothing that follows a link is done
// to what is there, so a folder swapped for a link meanwhile is left as it
// is, and then found open to others.
bool make_folder(const std::string& folder) {
    if (folder_trust(folder) != FolderTrust::missing) {
        return true;
    }
    const std::string parent = parent_of(folder);
    if (parent != folder && !make_folder(parent)) {
        return false;
    }
    return ::mkdir(folder.c_str(), 0700) == 0 || errno == EEXIST;
}

} // namespace

std::string state_folder_path(std::string_view state_home, std::string_view home,
                              std::string_view program_id) {
    std::string folder;
    if (is_absolute(state_home)) {
        folder = without_end_slashes(state_home);
    } else if (is_absolute(home)) {
        folder = without_end_slashes(home) + "/.local/state";
    } else {
        return std::string();
    }
    return folder + "/" + std::string(program_id);
}

std::string state_folder_open_to_others(const std::string& state_folder) {
    for (const std::string& folder : {parent_of(state_folder), state_folder}) {
        if (folder_trust(folder) == FolderTrust::open_to_others) {
            return folder;
        }
    }
    return std::string();
}

bool make_state_folder(const std::string& state_folder) {
    return make_folder(state_folder) &&
           folder_trust(state_folder) == FolderTrust::closed_to_others &&
           state_folder_open_to_others(state_folder).empty();
}

} // namespace tilvern
