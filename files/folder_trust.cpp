#include "files/folder_trust.h"

#include "files/file_place.h"

#include <cerrno>
#include <optional>
#include <sys/stat.h>

namespace tilvern {

FolderTrust folder_trust(const std::string& folder) {
    const std::optional<FilePlace> place = find_file_place(folder, LinkRule::users_or_roots);
    if (!place) {
        // No place at all: a missing parent, a link refused or going round,
        // or a parent that cannot be looked into.
        struct stat status {};
        if (::lstat(folder.c_str(), &status) != 0) {
            return errno == ENOENT ? FolderTrust::missing : FolderTrust::no_folder;
        }
        // A link of the user's or root's that goes round is theirs to mend.
        return S_ISLNK(status.st_mode) && !belongs_to_user_or_root(status)
                   ? FolderTrust::open_to_others
                   : FolderTrust::no_folder;
    }
    if (!place->status) {
        return FolderTrust::missing;
    }
    const struct stat& status = *place->status;
    if (!S_ISDIR(status.st_mode)) {
        return FolderTrust::no_folder;
    }
    return belongs_to_user_or_root(status) && (status.st_mode & (S_IWGRP | S_IWOTH)) == 0
               ? FolderTrust::closed_to_others
               : FolderTrust::open_to_others;
}

} // namespace tilvern
