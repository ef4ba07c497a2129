#pragma once
// For as long as it lives, file modes stop this process. They stop everyone
// but root, so a test run as root acts meanwhile as the user "nobody": by its
// effective user and group only, which the end gives back to root.

namespace tilvern {

class FileModesBite {
  public:
    FileModesBite();
    ~FileModesBite();
    FileModesBite(const FileModesBite&) = delete;
    FileModesBite& operator=(const FileModesBite&) = delete;

    // False when root could not become "nobody": skip the test then.
    bool holds() const { return holds_; }

  private:
    bool was_root_ = false;
    bool holds_ = true;
};

} // namespace tilvern
