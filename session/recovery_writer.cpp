#include "session/recovery_writer.h"

#include "files/file_replacement.h"

#include <cstdio>
#include <utility>

namespace tilvern {

RecoveryWriter::RecoveryWriter(std::string path) : path_(std::move(path)) {}

RecoveryWriter::~RecoveryWriter() {
    {
        const std::lock_guard lock(mutex_);
        ending_ = true;
    }
    wished_.notify_one();
    if (thread_.joinable()) {
        thread_.join();
    }
}

void RecoveryWriter::write(std::string content) { ask(Wish(std::move(content))); }

void RecoveryWriter::remove() { ask(Wish()); }

void RecoveryWriter::wait_until_done() {
    std::unique_lock lock(mutex_);
    done_.wait(lock, [this] { return !waiting_ && !working_; });
}

void RecoveryWriter::ask(Wish wish) {
    {
        const std::lock_guard lock(mutex_);
        waiting_ = std::move(wish);
        if (!thread_.joinable()) {
            thread_ = std::thread(&RecoveryWriter::run, this);
        }
    }
    wished_.notify_one();
}

// The thread ends only once no wish is waiting, so the last one is done.
void RecoveryWriter::run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wished_.wait(lock, [this] { return waiting_ || ending_; });
        if (!waiting_) {
            return;
        }
        const Wish wish = std::move(*waiting_);
        waiting_.reset();
        working_ = true;
        lock.unlock();
        fulfil(wish);
        lock.lock();
        working_ = false;
        done_.notify_all();
    }
}

// A full disk or a folder that takes no file leaves the last good file, or
// none: nothing to tell the user while drawing.
void RecoveryWriter::fulfil(const Wish& wish) const {
    if (wish) {
        static_cast<void>(replace_file_content(path_, *wish));
    } else {
        static_cast<void>(std::remove(path_.c_str()));
    }
}

} // namespace tilvern
