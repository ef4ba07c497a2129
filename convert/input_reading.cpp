#include "convert/input_reading.h"

#include "convert/command_line.h"
#include "files/regular_file_reading.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace tilvern {
namespace {

constexpr std::size_t stream_chunk = std::size_t{64} << 10;

// What becomes of an input longer than the limit.
enum class PastLimit { cut, fails };

InputReading too_long(std::size_t limit) {
    return {false, {}, "Larger than " + std::to_string(limit >> 20) + " MiB"};
}

InputReading failed(std::string why) { return {false, {}, std::move(why)}; }
InputReading failed_by_system(int error) { return failed(std::strerror(error)); }

std::string refusal_text(ReadRefusal refusal, int error) {
    switch (refusal) {
    case ReadRefusal::nothing_there:
        return std::strerror(ENOENT);
    case ReadRefusal::folder:
        return std::strerror(EISDIR);
    case ReadRefusal::not_regular_file:
        return "Not a regular file";
    case ReadRefusal::unreadable:
    case ReadRefusal::none:
        break;
    }
    return error != 0 ? std::strerror(error) : std::strerror(EACCES);
}

// Up to at_most bytes of standard input, read as they come: a pipe or a
// terminal has no size to ask for first.
InputReading read_standard_input(std::size_t at_most) {
    InputReading reading{true, {}, {}};
    while (reading.bytes.size() < at_most) {
        const std::size_t had = reading.bytes.size();
        reading.bytes.resize(had + std::min(stream_chunk, at_most - had));
        const ssize_t got =
            ::read(STDIN_FILENO, reading.bytes.data() + had, reading.bytes.size() - had);
        if (got < 0 && errno == EINTR) {
            reading.bytes.resize(had);
            continue;
        }
        if (got < 0) {
            return failed_by_system(errno);
        }
        reading.bytes.resize(had + static_cast<std::size_t>(got));
        if (got == 0) {
            break;
        }
    }
    return reading;
}

// Up to at_most bytes of the regular file at path, in one buffer as large
// as the file, or as at_most when that is less; a file that is to fail past
// a limit and is known to be longer is not read at all.
InputReading read_file(const std::string& path, std::size_t limit, PastLimit past_limit) {
    errno = 0;
    FileToRead opened = open_regular_file(path);
    if (opened.refusal != ReadRefusal::none) {
        return failed(refusal_text(opened.refusal, errno));
    }
    struct stat status {};
    if (::fstat(opened.file.get(), &status) != 0) {
        return failed_by_system(errno);
    }
    // One byte more than the file holds, should it have grown meanwhile.
    const auto file_size = static_cast<std::size_t>(std::max<off_t>(status.st_size, 0));
    if (past_limit == PastLimit::fails && file_size > limit) {
        return too_long(limit);
    }
    const std::size_t at_most = past_limit == PastLimit::fails ? limit + 1 : limit;
    InputReading reading{true, {}, {}};
    reading.bytes.resize(std::min(file_size + 1, at_most));
    const std::optional<std::size_t> filled = read_file_start(opened.file, reading.bytes);
    if (!filled) {
        return failed_by_system(errno);
    }
    reading.bytes.resize(*filled);
    if (!opened.file.close()) {
        return failed_by_system(errno);
    }
    return reading;
}

InputReading read_up_to_limit(const std::string& input, std::size_t limit, PastLimit past_limit) {
    InputReading reading =
        input == standard_stream_name
            ? read_standard_input(past_limit == PastLimit::fails ? limit + 1 : limit)
            : read_file(input, limit, past_limit);
    if (reading.succeeded && reading.bytes.size() > limit) {
        return too_long(limit);
    }
    return reading;
}

} // namespace

InputReading read_input_start(const std::string& input, std::size_t size) {
    return read_up_to_limit(input, size, PastLimit::cut);
}

InputReading read_whole_input(const std::string& input, std::size_t limit) {
    return read_up_to_limit(input, limit, PastLimit::fails);
}

} // namespace tilvern
