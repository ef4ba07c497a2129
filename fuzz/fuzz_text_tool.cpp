// The text tool with any bytes as its UTF-8 text, at any column of any row:
// the input's first byte picks the column (0..79), the second the row
// (0..22), the third the colour, and the rest is the text. The text is drawn
// from its column rightwards, one cell per code, up to column 79 at most;
// every other cell of the screen keeps its bytes, and the call is accepted
// exactly when the text has a character.

#include "document/editor_state.h"
#include "fuzz/fuzz_check.h"
#include "fuzz/fuzz_input.h"
#include "fuzz/text_oracle.h"
#include "tools/drawing_operations.h"
#include "tools/text_codes.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

struct TextCall {
    int column = 0;
    int row = 0;
    std::uint8_t colour = 0;
    std::string_view text;
};

TextCall text_call(const std::uint8_t* data, std::size_t size) {
    const auto header_byte = [&](std::size_t index) -> int {
        return index < size ? data[index] : 0;
    };
    constexpr std::size_t header_size = 3;
    TextCall call;
    call.column = header_byte(0) % 80;
    call.row = header_byte(1) % 23;
    call.colour = static_cast<std::uint8_t>(header_byte(2));
    if (size > header_size) {
        call.text = tilvern::fuzz::as_text(data + header_size, size - header_size);
    }
    return call;
}

// A screen whose every attribute differs from the text's colour, so a cell
// that holds that colour afterwards was written by the text.
tilvern::EditorState screen_before(std::uint8_t text_colour) {
    tilvern::EditorState state;
    for (std::size_t offset = 0; offset < state.screen_chr.bytes().size(); ++offset) {
        state.screen_chr.bytes()[offset] = static_cast<std::uint8_t>(offset * 7);
        state.screen_clr.bytes()[offset] =
            static_cast<std::uint8_t>(text_colour ^ (1 + offset % 255));
    }
    return state;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const TextCall call = text_call(data, size);
    const tilvern::EditorState before = screen_before(call.colour);
    tilvern::EditorState state = before;

    const std::vector<std::uint8_t> codes = tilvern::codes_of_text(call.text);
    TILVERN_FUZZ_CHECK(codes.empty() == call.text.empty());
    if (const auto expected = tilvern::fuzz::expected_codes(call.text)) {
        TILVERN_FUZZ_CHECK(codes == *expected);
    }
    // A blank combines with nothing, so it comes out in front of the codes
    // of whatever follows it.
    std::vector<std::uint8_t> blank_first{' '};
    blank_first.insert(blank_first.end(), codes.begin(), codes.end());
    std::string blank_and_text(1, ' ');
    blank_and_text += call.text;
    TILVERN_FUZZ_CHECK(tilvern::codes_of_text(blank_and_text) == blank_first);

    const tilvern::OperationOutcome outcome = tilvern::do_text(
        state, {.clr = call.colour, .x1 = call.column, .y1 = call.row, .txt = call.text});
    TILVERN_FUZZ_CHECK(outcome.has_value() == call.text.empty());
    if (outcome) {
        TILVERN_FUZZ_CHECK(*outcome == "Error: text's missing!");
    }

    const int drawn = std::min(static_cast<int>(codes.size()), 80 - call.column);
    for (int y = 0; y < 23; ++y) {
        for (int x = 0; x < 80; ++x) {
            const bool is_drawn = y == call.row && x >= call.column && x < call.column + drawn;
            if (is_drawn) {
                const auto code = codes[static_cast<std::size_t>(x - call.column)];
                TILVERN_FUZZ_CHECK(state.screen_chr(x, y) == code);
                TILVERN_FUZZ_CHECK(state.screen_clr(x, y) == call.colour);
            } else {
                TILVERN_FUZZ_CHECK(state.screen_chr(x, y) == before.screen_chr(x, y));
                TILVERN_FUZZ_CHECK(state.screen_clr(x, y) == before.screen_clr(x, y));
            }
        }
    }
    return 0;
}
