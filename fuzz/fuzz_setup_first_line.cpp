// The first line of a setup file's bytes: nothing for no bytes at all, else
// every byte before the first CR (all of them when there is none), so the
// line never holds a CR and is followed by one or by the end.

#include "files/setup_file.h"
#include "fuzz/fuzz_check.h"
#include "fuzz/fuzz_input.h"

#include <string>

namespace {

std::string bytes_before_first_cr(std::string_view bytes) {
    std::string line;
    for (const char byte : bytes) {
        if (byte == '\r') {
            break;
        }
        line.push_back(byte);
    }
    return line;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes = tilvern::fuzz::as_text(data, size);
    const std::optional<std::string> line = tilvern::first_line(bytes);

    TILVERN_FUZZ_CHECK(line.has_value() == !bytes.empty());
    if (line) {
        TILVERN_FUZZ_CHECK(*line == bytes_before_first_cr(bytes));
        TILVERN_FUZZ_CHECK(line->find('\r') == std::string::npos);
        TILVERN_FUZZ_CHECK(line->size() == bytes.size() || bytes[line->size()] == '\r');
    }
    return 0;
}
