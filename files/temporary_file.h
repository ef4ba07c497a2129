#pragma once
// A new file that gets its final name only once it is whole: written and on
// the disk. Where the file system allows, it has no name at all until then
// (O_TMPFILE), so a kill leaves nothing behind; elsewhere it is named after
// its final name, the process and an attempt ("name.new-PID-N"), so that a
// later start can tell the leftovers of a killed run and remove them.

#include "files/content_source.h"
#include "files/file_descriptor.h"

#include <optional>
#include <string>
#include <string_view>
#include <sys/types.h>

namespace tilvern {

// The name of a temporary file for final_name, of process pid.
std::string temporary_name(std::string_view final_name, pid_t pid, int attempt);

// The process a temporary name for final_name belongs to, when entry is one.
std::optional<pid_t> temporary_name_owner(std::string_view entry, std::string_view final_name);

// Removes from folder the temporary files for final_name that a killed run
// left: regular files of the user's, named so, whose process is gone.
void remove_leftover_temporary_files(const std::string& folder, std::string_view final_name);

class TemporaryFile {
  public:
    // A new empty file of mode (less the umask) in folder (a descriptor that
    // outlives this), to be called final_name; not open, with errno set, when
    // the folder takes none.
    TemporaryFile(int folder, std::string final_name, mode_t mode);
    // Removes the file unless it took its final name.
    ~TemporaryFile();
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    bool is_open() const { return file_.is_open(); }

    // Writes content, gives the file mode when set, and waits for the disk.
    [[nodiscard]] bool write_whole(std::string_view content, std::optional<mode_t> mode);
    // The same for content made as it is written.
    [[nodiscard]] bool write_whole(const ContentSource& content, std::optional<mode_t> mode);

    // Gives the file its final name only if that name is still free.
    [[nodiscard]] bool take_free_name();
    // Gives the file its final name in place of whatever holds it; errno
    // tells why not.
    [[nodiscard]] bool take_the_name();

  private:
    // Gives an unnamed file a temporary name; true when it had one.
    bool name_it();

    int folder_;
    std::string final_name_;
    std::string name_; // empty while the file has none
    FileDescriptor file_;
    bool placed_ = false;
};

} // namespace tilvern
