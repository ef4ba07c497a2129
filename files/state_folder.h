#pragma once
// The program's state folder, where its recovery files live:
// $XDG_STATE_HOME/<program id>, or ~/.local/state/<program id> where
// XDG_STATE_HOME is unset or not an absolute path, as the XDG base
// directories have it. Paths are the file system's own bytes.
//
// It is used only where both it and the state home above it are closed to
// others (files/folder_trust.h): in a folder another user may write to, that
// user could plant a file of theirs for the user to restore, or a link that
// leads the user's writes and removals where they choose.

#include <string>
#include <string_view>

namespace tilvern {

// The state folder for the values of XDG_STATE_HOME and HOME (empty when
// unset); empty when neither names an absolute path.
std::string state_folder_path(std::string_view state_home, std::string_view home,
                              std::string_view program_id);

// The first of the state home and the state folder that is open to others;
// empty when neither is (either may be missing).
std::string state_folder_open_to_others(const std::string& state_folder);

// Makes the state folder and whatever of the state home is missing, each
// mode 0700; true when it is there and neither it nor the state home is
// open to others.
bool make_state_folder(const std::string& state_folder);

} // namespace tilvern
