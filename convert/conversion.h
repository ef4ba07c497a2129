#pragma once
// One conversion as the command line asked for it: the input read as the
// game's screen, the screen written in the output's format. What happened
// comes back as the exit status and the lines for standard error.

#include "convert/command_line.h"
#include "formats/sauce.h"

#include <string>
#include <string_view>
#include <vector>

namespace tilvern {

// The converter's exit statuses.
inline constexpr int exit_converted = 0;
inline constexpr int exit_failed = 1;
inline constexpr int exit_usage_error = 2;

// What every line for standard error begins with.
inline constexpr std::string_view message_prefix = "tilvern-convert: ";

struct ConversionOutcome {
    int exit_status = exit_converted;
    // Each a line for standard error, already beginning "tilvern-convert: ".
    std::vector<std::string> messages;
};

// The output's name as an error line names it: "standard output" for "-".
std::string output_name(const ConvertRequest& request);

// The art formats' SAUCE records carry the date given. The output is
// written only once the input is read, so a failure to read leaves it as
// it was.
ConversionOutcome run_conversion(const ConvertRequest& request, CalendarDate today);

} // namespace tilvern
