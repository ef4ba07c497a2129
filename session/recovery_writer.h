#pragma once
// Keeps one file as the GUI thread last asked: written whole, or removed. The
// work (the safe replace with its fsync, or the unlink) runs on a thread of
// its own, so that asking costs the window only a hand-over. One job runs at a
// time; a wish made while one runs replaces any wish still waiting, so the
// newest always wins and none older is done after it.

#include <condition_variable>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace tilvern {

class RecoveryWriter {
  public:
    explicit RecoveryWriter(std::string path);
    // Does the last wish, then ends the thread.
    ~RecoveryWriter();
    RecoveryWriter(const RecoveryWriter&) = delete;
    RecoveryWriter& operator=(const RecoveryWriter&) = delete;

    const std::string& path() const { return path_; }

    void write(std::string content);
    void remove();
    // Returns once every wish made so far is done.
    void wait_until_done();

  private:
    // The file's content, or nothing for no file.
    using Wish = std::optional<std::string>;

    void ask(Wish wish);
    void run();
    void fulfil(const Wish& wish) const;

    const std::string path_;
    std::mutex mutex_;
    std::condition_variable wished_;
    std::condition_variable done_;
    std::optional<Wish> waiting_;
    bool working_ = false;
    bool ending_ = false;
    std::thread thread_; // started by the first wish
};

} // namespace tilvern
