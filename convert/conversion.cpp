/*
 * Carries out one settled request: gets the art from the input or the lettering, chooses the whole
 * of it or the screen's window, and writes it in the output's format. run_conversion drives the
 * steps, and a step that fails ends the run. Messages gather in order along the way, first in
 * SourceArt and then in ConversionOutcome, so a warning from an earlier step stands ahead of the
 * failure that follows it.
 */
#include "convert/conversion.h"

#include "convert/art_window.h"
#include "convert/input_art.h"
#include "convert/input_reading.h"
#include "convert/lettering_art.h"
#include "convert/output_writing.h"
#include "document/screen_file.h"
#include "formats/art_limits.h"
#include "formats/art_rows.h"
#include "formats/format_table.h"
#include "text_mode/png_encoder.h"

namespace tilvern {
namespace {

std::string input_name(const ConvertRequest& request) {
    return request.reads_standard_input() ? "standard input" : request.input;
}

std::string line(std::string text) { return std::string(message_prefix) + std::move(text); }

// A screen file is read as Load reads it, its first 3680 bytes, unless
// those begin an XBin: that is read whole, as art is.
InputReading read_input(const ConvertRequest& request) {
    if (request.from != FileFormat::screen) {
        return read_whole_input(request.input, max_art_file_bytes);
    }
    InputReading start = read_input_start(request.input, screen_file_size);
    // The second read starts over from the beginning, which a pipe on standard input could not
    // offer. settle_one demands --from for "-", though, and a format named that way is not
    // overruled by the signature, so "-" does not get here.
    if (start.succeeded && format_to_read(request, start.bytes) == FileFormat::xbin) {
        return read_whole_input(request.input, max_art_file_bytes);
    }
    return start;
}

std::string changed_cells_warning(int cells) {
    return line("warning: " + std::to_string(cells) + (cells == 1 ? " cell holds" : " cells hold") +
                " a code ANSI art cannot hold (9, 10, 13, 26 or 27), written as 32");
}

// The art the request's output is made from, as read or lettered, before
// its window is taken.
struct SourceArt {
    std::optional<Art> art; // nothing once failed
    bool is_art = true;     // not a screen file
    // Where the lines on standard error name it ("FILE: art").
    std::string named_as;
    std::vector<std::string> messages;
};

SourceArt source_art(const ConvertRequest& request) {
    if (request.lettering) {
        LetteredArt lettered = lettered_art(*request.lettering);
        return {std::move(lettered.art), true, "lettering", std::move(lettered.messages)};
    }
    const InputReading input = read_input(request);
    if (!input.succeeded) {
        return {std::nullopt,
                true,
                {},
                {line("cannot read " + input_name(request) + ": " + input.why_not)}};
    }
    // Worked out apart from the decoding, as only this tells whether the input was art or a screen
    // file; an XBin found by its signature counts as art, though request.from says screen.
    const FileFormat format = format_to_read(request, input.bytes);
    ArtReading reading = art_of_input(input.bytes, request);
    if (!reading.succeeded()) {
        return {std::nullopt,
                true,
                {},
                {line("cannot read " + input_name(request) + ": " + reading.why_not())}};
    }
    return {std::move(reading).art(), is_art(format), input_name(request) + ": art", {}};
}

// The art drawn a line at a time as it is written: never the picture whole.
ContentSource png_of(const Art& art, PictureShape shape, bool& drawing_failed) {
    // Holds art and drawing_failed by reference, so both must outlive the returned source;
    // write_art keeps them for the length of write_output's call. The shape is copied.
    return [&art, shape, &drawing_failed](const ContentSink& sink) {
        bool sink_failed = false;
        TextPictureLines lines = whole_art_lines(art, shape);
        const bool written = write_png(lines, [&](std::span<const std::uint8_t> bytes) {
            sink_failed = !sink({reinterpret_cast<const char*>(bytes.data()), bytes.size()});
            return !sink_failed;
        });
        // write_png says only that it did not finish. If the sink took all it was given, the
        // failure lay in making the picture, and write_art then puts its own reason in place of
        // write_output's.
        drawing_failed = !written && !sink_failed;
        return written;
    };
}

// Takes the outcome by value and returns it, so the lines gathered before the failure are kept.
ConversionOutcome failed(ConversionOutcome outcome, std::string text) {
    outcome.exit_status = exit_failed;
    outcome.messages.push_back(line(std::move(text)));
    return outcome;
}

// Writes the art in the output's format, adding to the outcome's lines.
ConversionOutcome write_art(const Art& art, const ConvertRequest& request, CalendarDate today,
                            ConversionOutcome outcome) {
    std::optional<std::string> why_not;
    if (request.to == FileFormat::png) {
        bool drawing_failed = false;
        why_not = write_output(request.output, png_of(art, request.picture, drawing_failed));
        if (why_not && drawing_failed) {
            why_not = "out of memory";
        }
    } else {
        const std::optional<FormatBytes> output =
            write_format(request.to, art,
                         {.date = today, .picture = request.picture, .details = request.details});
        if (!output) {
            return failed(std::move(outcome),
                          "cannot write " + output_name(request) + ": out of memory");
        }
        why_not = write_output(request.output, output->bytes);
        // Told even when the writing failed, and then ahead of the failure line.
        if (output->changed_cells > 0) {
            outcome.messages.push_back(changed_cells_warning(output->changed_cells));
        }
    }
    if (why_not) {
        return failed(std::move(outcome), "cannot write " + output_name(request) + ": " + *why_not);
    }
    return outcome;
}

} // namespace

std::string output_name(const ConvertRequest& request) {
    return request.writes_standard_output() ? "standard output" : request.output;
}

ConversionOutcome run_conversion(const ConvertRequest& request, CalendarDate today) {
    SourceArt source = source_art(request);
    if (!source.art) {
        return {exit_failed, std::move(source.messages)};
    }
    ConversionOutcome outcome{exit_converted, std::move(source.messages)};
    const Art& art = *source.art;
    // Art without cells is left to art_window, even for a PNG or lettering, as that gives a blank
    // screen to write in place of a picture of no size.
    if (writes_whole_art(request, source.is_art) && art.width() > 0 && art.height() > 0) {
        return write_art(art, request, today, std::move(outcome));
    }
    ArtWindow window = art_window(art, request.from_cell, source.named_as);
    if (window.told) {
        outcome.messages.push_back(line(*std::move(window.told)));
    }
    // No cell of the art lies in the window: nothing is written, and the line just added says why.
    if (!window.art) {
        outcome.exit_status = exit_failed;
        return outcome;
    }
    return write_art(*window.art, request, today, std::move(outcome));
}

} // namespace tilvern
