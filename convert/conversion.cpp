#include "convert/conversion.h"

#include "convert/input_reading.h"
#include "convert/input_screen.h"
#include "convert/output_bytes.h"
#include "convert/output_writing.h"
#include "document/screen_file.h"
#include "formats/art_limits.h"

namespace tilvern {
namespace {

std::string input_name(const ConvertRequest& request) {
    return request.reads_standard_input() ? "standard input" : request.input;
}

ConversionOutcome failure(std::string line) {
    return {exit_failed, {std::string(message_prefix) + std::move(line)}};
}

// A screen file is read as Load reads it, its first 3680 bytes, unless
// those begin an XBin: that is read whole, as art is.
InputReading read_input(const ConvertRequest& request) {
    if (request.from != FileFormat::screen) {
        return read_whole_input(request.input, max_art_file_bytes);
    }
    InputReading start = read_input_start(request.input, screen_file_size);
    if (start.succeeded && format_to_read(request, start.bytes) == FileFormat::xbin) {
        return read_whole_input(request.input, max_art_file_bytes);
    }
    return start;
}

std::string changed_cells_warning(int cells) {
    return std::string(message_prefix) + "warning: " + std::to_string(cells) +
           (cells == 1 ? " cell holds" : " cells hold") +
           " a code ANSI art cannot hold (9, 10, 13, 26 or 27), written as 32";
}

} // namespace

std::string output_name(const ConvertRequest& request) {
    return request.writes_standard_output() ? "standard output" : request.output;
}

ConversionOutcome run_conversion(const ConvertRequest& request, CalendarDate today) {
    const InputReading input = read_input(request);
    if (!input.succeeded) {
        return failure("cannot read " + input_name(request) + ": " + input.why_not);
    }
    const ScreenReading reading = screen_of_input(input.bytes, request);
    if (!reading.screen) {
        return failure("cannot read " + input_name(request) + ": " + reading.why_not);
    }
    const std::optional<FormatBytes> output =
        output_bytes(*reading.screen, request.to, request.picture, today);
    if (!output) {
        return failure("cannot write " + output_name(request) + ": out of memory");
    }
    if (const std::optional<std::string> why_not = write_output(request.output, output->bytes)) {
        return failure("cannot write " + output_name(request) + ": " + *why_not);
    }
    ConversionOutcome outcome;
    if (output->changed_cells > 0) {
        outcome.messages.push_back(changed_cells_warning(output->changed_cells));
    }
    return outcome;
}

} // namespace tilvern
