#pragma once
// Where a path's file is: its folder, held open, and its name in that folder,
// found by following the symbolic links in the file's place by a rule. Each
// step looks at a name without following it and reads a link only after
// checking it, and the folder stays open, so what was checked is what is then
// opened, written or renamed: nothing swapped in meanwhile is followed.
//
// The rule for every file the programs write: it is written only as a
// regular file. A folder, a pipe, a socket or a device in its place is
// refused: never opened for writing, never replaced. A file written whole
// into a new one that takes its place (file_replacement.h) and the setup
// file also follow a link in their place only where the link and its folder
// belong to the user or to root, as protected_symlinks rules in sticky
// folders: a link another user planted leads nowhere. A screen file written
// in place (file_start_writing.h) has the path the user typed, and its links
// are all followed. A file written in place has its disk room reserved
// before its first byte changes, so that a full disk leaves it whole; on a
// file system that reserves nothing, or a copy-on-write one, a write in
// place is not atomic.
//
// The one exception is the converter's output, a path its user names on the
// command line as they would a shell's redirection: a device or a FIFO there
// (/dev/null, >(...)) is written as it is, and standard output (/dev/stdout)
// where it stands. A regular file there is replaced as the pictures are,
// and the link rule holds for it all.

#include "files/file_descriptor.h"

#include <optional>
#include <string>
#include <sys/stat.h>

namespace tilvern {

// Which symbolic links in a file's place are followed.
enum class LinkRule {
    any_link,       // every one: the path is the user's own
    users_or_roots, // only one that belongs, with its folder, to the user or to root
};

struct FilePlace {
    FileDescriptor folder;             // the file's folder, opened as a path only
    std::string name;                  // the file's name in it, never a link
    std::optional<struct stat> status; // what is there, not followed; nothing when missing
};

// The place of the file at path (its own bytes): nothing when the path names
// no file, its folder cannot be opened, a link is refused by rule, or the
// links go round (more than the system's own 40).
[[nodiscard]] std::optional<FilePlace> find_file_place(const std::string& path, LinkRule rule);

// Whether the thing of this status belongs to the effective user or to root.
bool belongs_to_user_or_root(const struct stat& status);

// Whether another user may have put the file of place there, or made it
// lead to a file of the user's: it is not the user's or root's, it has a
// second name (a hard link, which that user may have made of the user's
// file), or its folder is not the user's or root's. Of a missing file, only
// the folder counts.
bool could_be_planted(const FilePlace& place);

// Whether both name the same file.
bool same_file(const struct stat& one, const struct stat& other);

} // namespace tilvern
