/*
 * Runs a folder request by spreading its conversions over a pool of threads while the calling
 * thread reports the results in input order. Clashing outputs are settled first, on one thread, so
 * the workers only read that table. Workers draw indexes from a shared counter and put each
 * outcome in its own slot; the caller takes slot 0, 1, 2 and so on, waiting where one is still
 * empty. Only the caller invokes the report function, so it needs no lock.
 */
#include "convert/folder_conversion.h"

#include "convert/conversion.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <cstring>
#include <map>
#include <mutex>
#include <optional>
#include <sys/stat.h>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

namespace tilvern {
namespace {

// The outcomes, put by the workers in any order and taken in the inputs'.
class OrderedOutcomes {
  public:
    explicit OrderedOutcomes(std::size_t count) : outcomes_(count) {}

    // The outcome is stored under the mutex, which is released before the notice so that a woken
    // taker need not wait for it.
    void put(std::size_t index, ConversionOutcome outcome) {
        {
            const std::lock_guard lock(mutex_);
            outcomes_[index] = std::move(outcome);
        }
        put_.notify_all();
    }

    // Blocks until the slot is filled, then empties it, so each index may be taken only once: a
    // second take would wait for a put that does not come.
    ConversionOutcome take(std::size_t index) {
        std::unique_lock lock(mutex_);
        put_.wait(lock, [&] { return outcomes_[index].has_value(); });
        return *std::exchange(outcomes_[index], std::nullopt);
    }

  private:
    std::mutex mutex_;
    std::condition_variable put_;
    std::vector<std::optional<ConversionOutcome>> outcomes_;
};

// For each input whose output an earlier input's already is, its failure.
std::vector<std::optional<ConversionOutcome>>
outputs_taken(const std::vector<ConvertRequest>& conversions) {
    // With outputs x, y, x from inputs a, b, c, the third emplace finds x already there and keeps
    // a, so only c gets a failure, naming a. The map's views point into the conversions, which
    // outlive it.
    std::vector<std::optional<ConversionOutcome>> taken(conversions.size());
    std::map<std::string_view, std::string_view> first_input_of;
    for (std::size_t i = 0; i < conversions.size(); ++i) {
        const ConvertRequest& conversion = conversions[i];
        const auto [first, is_new] = first_input_of.emplace(conversion.output, conversion.input);
        if (!is_new) {
            taken[i] = ConversionOutcome{exit_failed,
                                         {std::string(message_prefix) + "cannot convert " +
                                          conversion.input + ": " + conversion.output +
                                          " is the output of " + std::string(first->second)}};
        }
    }
    return taken;
}

// Nothing when the folder is one; else the line that says why not.
std::optional<std::string> folder_refusal(const std::string& folder) {
    struct stat status {};
    // The error is 0 for a folder, ENOTDIR for anything else that exists, and stat's own errno
    // when the call fails.
    const int error = ::stat(folder.c_str(), &status) != 0 ? errno
                      : S_ISDIR(status.st_mode)            ? 0
                                                           : ENOTDIR;
    if (error == 0) {
        return std::nullopt;
    }
    return std::string(message_prefix) + "cannot write to " + folder + ": " + std::strerror(error);
}

} // namespace

unsigned default_thread_count() { return std::max(1U, std::thread::hardware_concurrency()); }

int run_folder_conversion(const FolderRequest& request, CalendarDate today, unsigned threads,
                          const ReportLine& report) {
    if (const std::optional<std::string> refusal = folder_refusal(request.folder)) {
        report(*refusal);
        return exit_failed;
    }
    const std::vector<ConvertRequest>& conversions = request.conversions;
    const std::vector<std::optional<ConversionOutcome>> taken = outputs_taken(conversions);
    OrderedOutcomes outcomes(conversions.size());
    std::atomic<std::size_t> next{0};
    const auto work = [&] {
        // The atomic increment hands each index to one worker; a worker stops at its first index
        // past the end.
        for (std::size_t i = next++; i < conversions.size(); i = next++) {
            outcomes.put(i, taken[i] ? *taken[i] : run_conversion(conversions[i], today));
        }
    };
    // Declared after everything the workers refer to, so it is destroyed first and joins them
    // while those objects still exist.
    std::vector<std::jthread> pool;
    // Three inputs with eight threads asked for start three; zero threads count as one, and no
    // inputs start none.
    const std::size_t pool_size = std::min<std::size_t>(std::max(threads, 1U), conversions.size());
    try {
        while (pool.size() < pool_size) {
            pool.emplace_back(work);
        }
    } catch (const std::system_error&) {
        // Fewer threads than asked for (a limit on them) still do it all.
        if (pool.empty()) {
            // With no thread started, the caller fills every slot here, before the first take
            // below could wait on one.
            work();
        }
    }
    int status = exit_converted;
    for (std::size_t i = 0; i < conversions.size(); ++i) {
        const ConversionOutcome outcome = outcomes.take(i);
        for (const std::string& line : outcome.messages) {
            report(line);
        }
        if (outcome.exit_status != exit_converted) {
            status = exit_failed;
        }
    }
    return status;
}

} // namespace tilvern
