#pragma once
// A folder on which the disk fills up: a small file system of its own
// (tmpfs) where this process may mount one, else a temporary folder on which
// the files this process writes are held to a few bytes (RLIMIT_FSIZE, with
// SIGXFSZ ignored so that a write fails instead of ending the process).

#include <csignal>
#include <string>
#include <sys/resource.h>

namespace tilvern {

class FullFolder {
  public:
    FullFolder(); // empty, with room until fill()
    ~FullFolder();
    FullFolder(const FullFolder&) = delete;
    FullFolder& operator=(const FullFolder&) = delete;

    const std::string& path() const { return path_; }
    // Whether it is a small file system of its own, which fills for every
    // user alike.
    bool is_file_system() const { return mounted_; }

    // From now on a write that needs room there fails; what is there stays.
    // False when neither way works here: skip the test then.
    [[nodiscard]] bool fill();

  private:
    std::string path_;
    bool mounted_ = false;
    bool limited_ = false;
    rlimit previous_limit_{};
    void (*previous_handler_)(int) = SIG_DFL;
};

} // namespace tilvern
