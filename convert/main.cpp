// tilvern-convert: the command line read, then the usage, the version, one
// conversion or a folder's worth, with its lines on standard error and its
// exit status. A closed pipe on standard output ends it by SIGPIPE, as it
// ends cat: a reader that has seen enough is no failure to report.

#include "convert/command_line.h"
#include "convert/conversion.h"
#include "convert/folder_conversion.h"

#include <cstdio>
#include <ctime>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace {

using namespace tilvern;

// To-day's date in the local time zone, for the SAUCE records.
CalendarDate today() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    if (::localtime_r(&now, &local) == nullptr) {
        return {};
    }
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

void print(std::FILE* stream, std::string_view text) {
    std::fwrite(text.data(), 1, text.size(), stream);
}

int answer(const HelpWanted&) {
    print(stdout, usage_text());
    return std::fflush(stdout) == 0 && !std::ferror(stdout) ? exit_converted : exit_failed;
}

int answer(const VersionWanted&) {
    print(stdout, "tilvern-convert " TILVERN_VERSION "\n");
    return std::fflush(stdout) == 0 && !std::ferror(stdout) ? exit_converted : exit_failed;
}

int answer(const UsageError& error) {
    print(stderr, std::string(message_prefix) + error.why + "\n" + std::string(usage_hint) + "\n");
    return exit_usage_error;
}

int answer(const ConvertRequest& request) {
    const ConversionOutcome outcome = run_conversion(request, today());
    for (const std::string& line : outcome.messages) {
        print(stderr, line + "\n");
    }
    return outcome.exit_status;
}

int answer(const FolderRequest& request) {
    return run_folder_conversion(
        request, today(), default_thread_count(),
        [](std::string_view line) { print(stderr, std::string(line) + "\n"); });
}

} // namespace

int main(int argc, char** argv) {
    const std::vector<std::string_view> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
    return std::visit([](const auto& wanted) { return answer(wanted); },
                      read_command_line(arguments));
}
