#pragma once
// Whether a folder is closed to others: a folder that belongs to the user or
// to root and that neither its group nor others may write to, so that only
// they can put, swap or remove what it holds. A link in its place is
// followed only by the rule of files/file_place.h, where the link and its
// folder belong to the user or to root. The setup file lives beside the
// program, and the recovery files in the state folder, only where such
// folders are closed to others.

#include <string>

namespace tilvern {

enum class FolderTrust {
    closed_to_others,
    missing,        // nothing there, or a link to nothing
    no_folder,      // something else there, or a place that cannot be looked at
    open_to_others, // or another user's, or behind a link the rule does not follow
};

FolderTrust folder_trust(const std::string& folder);

} // namespace tilvern
