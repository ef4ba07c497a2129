#pragma once
// Replacing a small file's whole content, by the path's own bytes, so that a
// name that is not valid UTF-8 is written where it stands. The setup file
// and the exported pictures are written so, by the rule files/file_place.h
// gives: only as a regular file, and through a link only where the link and
// its folder belong to the user or to root.

#include "files/content_source.h"

#include <string>
#include <string_view>

namespace tilvern {

// Whose file may be replaced.
enum class FileOwners {
    anyone,       // any file the user may write
    user_or_root, // only one no other user may have planted (files/file_place.h)
};

// Replaces the content of the file at path with content, creating the file
// when it is missing. Where its folder takes a new file, the content goes
// into a new file beside it, which then takes its place, so a failed write
// leaves the old content whole. Where the folder refuses a new file, or the
// new file the old one's place, but the file itself may be written, it is
// rewritten in place. A symbolic link the rule follows keeps pointing where
// it points: the file it leads to is replaced. A file that may not be
// written, or that owners excludes, is left alone, and so is anything there
// that is no regular file (a folder, a pipe, a device). False when the
// content was not written.
bool replace_file_content(const std::string& path, std::string_view content,
                          FileOwners owners = FileOwners::anyone);

// The same for content made as it is written, never held whole. A rewrite
// in place asks the source twice: once for the size, whose room is reserved
// before the first byte goes over the old content, then for the bytes.
bool replace_file_content(const std::string& path, const ContentSource& content,
                          FileOwners owners = FileOwners::anyone);

} // namespace tilvern
