#pragma once
// Writing a fixed-size content over the start of a file, as a screen file is
// saved: a file that is there keeps whatever lies beyond the content, and a
// new one is whole or not there at all. Only a regular file is written, by
// the rule files/file_place.h gives; the path is the user's own, so every
// link in it is followed.

#include <string>
#include <string_view>

namespace tilvern {

// Writes content over the start of the regular file at path (its own
// bytes), never cutting it, and waits until it is on the disk. Where nothing
// is at path yet, a new file (mode 0666 less the umask) is written beside it
// and given the name only if the name is still free, so a kill or a full
// disk leaves no file under that name. False when the content was not
// written: nothing or no regular file there, or the system refused.
bool write_file_start(const std::string& path, std::string_view content);

} // namespace tilvern
