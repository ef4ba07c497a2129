#pragma once
// Work cut into numbered bands, made on a few threads at once and taken
// in order on the caller's: a band is made into one of a fixed number of
// slots, at most that many ahead of the one taken, so the memory held
// stays bounded however many bands there are.

#include <condition_variable>
#include <functional>
#include <mutex>
#include <new>
#include <system_error>
#include <thread>
#include <vector>

namespace tilvern {

template <class Band> class OrderedBands {
  public:
    // Makes band `number` into the slot given; false when it could not.
    using Make = std::function<bool(int number, Band& band)>;
    // Takes band `number`, made; false stops the work.
    using Take = std::function<bool(int number, Band& band)>;

    // `slots` of at least `threads`, which is at least one.
    OrderedBands(int band_count, int threads, int slots, Make make)
        : band_count_(band_count), make_(std::move(make)), bands_(static_cast<std::size_t>(slots)),
          states_(static_cast<std::size_t>(slots), State::empty) {
        workers_.reserve(static_cast<std::size_t>(threads));
        try {
            for (int thread = 0; thread < threads; ++thread) {
                workers_.emplace_back([this] { make_bands(); });
            }
        } catch (const std::system_error&) {
            // Fewer threads, or none: then the taking makes each band.
        }
    }

    // Stops the threads once their bands are made, taken or not.
    ~OrderedBands() {
        {
            const std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        changed_.notify_all();
        for (std::thread& worker : workers_) {
            worker.join();
        }
    }

    OrderedBands(const OrderedBands&) = delete;
    OrderedBands& operator=(const OrderedBands&) = delete;

    // Takes every band in order; false when one could not be made or the
    // taking stopped.
    bool take_all(const Take& take) {
        for (int number = 0; number < band_count_; ++number) {
            Band* band = made_band(number);
            if (band == nullptr || !take(number, *band)) {
                return false;
            }
            {
                const std::lock_guard lock(mutex_);
                states_[slot_of(number)] = State::empty;
                ++taken_;
            }
            changed_.notify_all();
        }
        return true;
    }

  private:
    enum class State { empty, made, failed };

    std::size_t slot_of(int number) const {
        return static_cast<std::size_t>(number) % bands_.size();
    }

    // Band `number` once made, or nothing where it failed.
    Band* made_band(int number) {
        if (workers_.empty()) {
            return made(number) ? &bands_[slot_of(number)] : nullptr;
        }
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [&] { return states_[slot_of(number)] != State::empty; });
        return states_[slot_of(number)] == State::made ? &bands_[slot_of(number)] : nullptr;
    }

    // Out of memory is a band not made, not the end of the process.
    bool made(int number) {
        try {
            return make_(number, bands_[slot_of(number)]);
        } catch (const std::bad_alloc&) {
            return false;
        }
    }

    // A thread's work: the next band not yet claimed whose slot is free.
    void make_bands() {
        for (;;) {
            int number = 0;
            {
                std::unique_lock lock(mutex_);
                changed_.wait(lock, [&] {
                    return stopping_ || next_ == band_count_ ||
                           next_ < taken_ + static_cast<int>(bands_.size());
                });
                if (stopping_ || next_ == band_count_) {
                    return;
                }
                number = next_++;
            }
            const bool band_made = made(number);
            {
                const std::lock_guard lock(mutex_);
                states_[slot_of(number)] = band_made ? State::made : State::failed;
            }
            changed_.notify_all();
        }
    }

    const int band_count_;
    const Make make_;
    std::vector<Band> bands_;
    std::vector<State> states_;
    std::mutex mutex_;
    std::condition_variable changed_;
    int next_ = 0;
    int taken_ = 0;
    bool stopping_ = false;
    std::vector<std::thread> workers_;
};

} // namespace tilvern
