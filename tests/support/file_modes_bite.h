#pragma once
// For as long as it lives, file modes stop this process. They stop everyone
// but root, so a test run as root acts meanwhile as the user "nobody": by its
// effective user and group only, which the end gives back to root.

#include <sys/types.h>

namespace tilvern {

class FileModesBite {
  public:
    FileModesBite();
    ~FileModesBite();
    FileModesBite(const FileModesBite&) = delete;
    FileModesBite& operator=(const FileModesBite&) = delete;

    // False when root could not become "nobody": skip the test then.
    bool holds() const { return holds_; }

    // The user and group the process acts as meanwhile: "nobody" and
    // "nogroup" for root, else its own.
    static uid_t user();
    static gid_t group();

  private:
    bool was_root_ = false;
    bool holds_ = true;
};

} // namespace tilvern
