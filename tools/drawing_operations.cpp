#include "tools/drawing_operations.h"

#include "tools/text_codes.h"

#include <algorithm>
#include <cassert>
#include <cstddef>

namespace tilvern {
namespace {

constexpr std::string_view x1_above_x2 = "Error: x 1 > x 2!!";
constexpr std::string_view x1_equals_x2 = "Error: x 1 = x 2!!";
// The vertical line has its own text for reversed rows, without the
// exclamation marks of the rectangles' one.
constexpr std::string_view line_y1_above_y2 = "Error: y 1 > y 2";
constexpr std::string_view rect_y1_above_y2 = "Error: y 1 > y 2!!";
constexpr std::string_view y1_equals_y2 = "Error: y 1 = y 2!!";
constexpr std::string_view text_missing = "Error: text's missing!";

// Coordinates must come smaller first and differ; they are never swapped.
OperationOutcome check_order(int first, int second, std::string_view above_text,
                             std::string_view equal_text) {
    if (first > second) {
        return std::string(above_text);
    }
    if (first == second) {
        return std::string(equal_text);
    }
    return std::nullopt;
}

OperationOutcome check_rectangle(int rect_x1, int rect_x2, int rect_y1, int rect_y2) {
    if (auto refusal = check_order(rect_x1, rect_x2, x1_above_x2, x1_equals_x2)) {
        return refusal;
    }
    return check_order(rect_y1, rect_y2, rect_y1_above_y2, y1_equals_y2);
}

// The part of first..last (both included) that lies within 0..size - 1;
// empty when first > last.
struct Span {
    int first;
    int last;
};

Span on_screen_part(int first, int last, int size) {
    return {std::max(first, 0), std::min(last, size - 1)};
}

// The character first, then its colour; both planes are always written
// together.
void write_cell(EditorState& state, int x, int y, std::uint8_t chr, std::uint8_t clr) {
    state.screen_chr(x, y) = chr;
    state.screen_clr(x, y) = clr;
}

// The callers draw only the part of a figure that lies on the screen, so
// arguments beyond the edges never reach the planes.
void draw_row(EditorState& state, std::uint8_t chr, std::uint8_t clr, int x1, int x2, int y) {
    if (!is_row_on_screen(y)) {
        return;
    }
    const Span columns = on_screen_part(x1, x2, screen_width);
    for (int x = columns.first; x <= columns.last; ++x) {
        write_cell(state, x, y, chr, clr);
    }
}

void draw_column(EditorState& state, std::uint8_t chr, std::uint8_t clr, int x, int y1, int y2) {
    if (!is_column_on_screen(x)) {
        return;
    }
    const Span rows = on_screen_part(y1, y2, screen_height);
    for (int y = rows.first; y <= rows.last; ++y) {
        write_cell(state, x, y, chr, clr);
    }
}

// The rectangle's own checks refuse every call that one of its edges would.
void expect_drawn([[maybe_unused]] const OperationOutcome& edge) { assert(!edge); }

} // namespace

OperationOutcome do_h_line(EditorState& state, std::uint8_t line_chr, std::uint8_t line_clr,
                           int line_x1, int line_x2, int line_y) {
    if (auto refusal = check_order(line_x1, line_x2, x1_above_x2, x1_equals_x2)) {
        return refusal;
    }
    draw_row(state, line_chr, line_clr, line_x1, line_x2, line_y);
    return std::nullopt;
}

OperationOutcome do_v_line(EditorState& state, std::uint8_t line_chr, std::uint8_t line_clr,
                           int line_x, int line_y1, int line_y2) {
    if (auto refusal = check_order(line_y1, line_y2, line_y1_above_y2, y1_equals_y2)) {
        return refusal;
    }
    draw_column(state, line_chr, line_clr, line_x, line_y1, line_y2);
    return std::nullopt;
}

OperationOutcome do_rectangle(EditorState& state, std::uint8_t rect_chr, std::uint8_t rect_clr,
                              int rect_x1, int rect_x2, int rect_y1, int rect_y2) {
    if (auto refusal = check_rectangle(rect_x1, rect_x2, rect_y1, rect_y2)) {
        return refusal;
    }
    // Top, left, right, bottom: the corners are written twice, with the same
    // values, and the cells inside keep their contents.
    expect_drawn(do_h_line(state, rect_chr, rect_clr, rect_x1, rect_x2, rect_y1));
    expect_drawn(do_v_line(state, rect_chr, rect_clr, rect_x1, rect_y1, rect_y2));
    expect_drawn(do_v_line(state, rect_chr, rect_clr, rect_x2, rect_y1, rect_y2));
    expect_drawn(do_h_line(state, rect_chr, rect_clr, rect_x1, rect_x2, rect_y2));
    return std::nullopt;
}

OperationOutcome do_f_rectangle(EditorState& state, std::uint8_t rect_chr, std::uint8_t rect_clr,
                                int rect_x1, int rect_x2, int rect_y1, int rect_y2) {
    if (auto refusal = check_rectangle(rect_x1, rect_x2, rect_y1, rect_y2)) {
        return refusal;
    }
    const Span rows = on_screen_part(rect_y1, rect_y2, screen_height);
    for (int y = rows.first; y <= rows.last; ++y) {
        draw_row(state, rect_chr, rect_clr, rect_x1, rect_x2, y);
    }
    return std::nullopt;
}

OperationOutcome do_text(EditorState& state, std::uint8_t text_clr, int text_x, int text_y,
                         std::string_view text_txt) {
    const std::vector<std::uint8_t> codes = codes_of_text(text_txt);
    if (codes.empty()) {
        return std::string(text_missing);
    }
    if (is_row_on_screen(text_y)) {
        // Wide arithmetic, so a long text far off the left edge cannot
        // overflow; the characters beyond column 79 are dropped, never
        // wrapped.
        const long long start = text_x;
        const long long first_column = std::max(start, 0LL);
        const long long last_column =
            std::min(start + static_cast<long long>(codes.size()) - 1, screen_width - 1LL);
        for (long long column = first_column; column <= last_column; ++column) {
            write_cell(state, static_cast<int>(column), text_y,
                       codes[static_cast<std::size_t>(column - start)], text_clr);
        }
    }
    return std::nullopt;
}

} // namespace tilvern
