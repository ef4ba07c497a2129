#include "tools/drawing_operations.h"

#include "document/filling.h"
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

OperationOutcome check_rectangle(const Figure& rect) {
    if (auto refusal = check_order(rect.x1, rect.x2, x1_above_x2, x1_equals_x2)) {
        return refusal;
    }
    return check_order(rect.y1, rect.y2, rect_y1_above_y2, y1_equals_y2);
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
void write_cell(ScreenPlanes screen, int x, int y, std::uint8_t chr, std::uint8_t clr) {
    screen.chr(x, y) = chr;
    screen.clr(x, y) = clr;
}

// The callers draw only the part of a figure that lies on the screen, so
// arguments beyond the edges never reach the planes.
void draw_row(ScreenPlanes screen, std::uint8_t chr, std::uint8_t clr, int x1, int x2, int y) {
    if (!is_row_on_screen(y)) {
        return;
    }
    const Span columns = on_screen_part(x1, x2, screen_width);
    for (int x = columns.first; x <= columns.last; ++x) {
        write_cell(screen, x, y, chr, clr);
    }
}

void draw_column(ScreenPlanes screen, std::uint8_t chr, std::uint8_t clr, int x, int y1, int y2) {
    if (!is_column_on_screen(x)) {
        return;
    }
    const Span rows = on_screen_part(y1, y2, screen_height);
    for (int y = rows.first; y <= rows.last; ++y) {
        write_cell(screen, x, y, chr, clr);
    }
}

// The rectangle's own checks refuse every call that one of its edges would.
void expect_drawn([[maybe_unused]] const OperationOutcome& edge) { assert(!edge); }

// The rectangle's edge along row y, for do_h_line, which takes its row from
// y1, and along column x, for do_v_line, which takes its column from x1.
Figure row_of(Figure rect, int y) {
    rect.y1 = y;
    return rect;
}
Figure column_of(Figure rect, int x) {
    rect.x1 = x;
    return rect;
}

} // namespace

OperationOutcome fill_screen(ScreenPlanes screen, const Figure& figure) {
    do_filling(screen, figure.chr, figure.clr);
    return std::nullopt;
}

OperationOutcome do_h_line(ScreenPlanes screen, const Figure& line) {
    if (auto refusal = check_order(line.x1, line.x2, x1_above_x2, x1_equals_x2)) {
        return refusal;
    }
    draw_row(screen, line.chr, line.clr, line.x1, line.x2, line.y1);
    return std::nullopt;
}

OperationOutcome do_v_line(ScreenPlanes screen, const Figure& line) {
    if (auto refusal = check_order(line.y1, line.y2, line_y1_above_y2, y1_equals_y2)) {
        return refusal;
    }
    draw_column(screen, line.chr, line.clr, line.x1, line.y1, line.y2);
    return std::nullopt;
}

OperationOutcome do_rectangle(ScreenPlanes screen, const Figure& rect) {
    if (auto refusal = check_rectangle(rect)) {
        return refusal;
    }
    // Top, left, right, bottom: the corners are written twice, with the same
    // values, and the cells inside keep their contents.
    expect_drawn(do_h_line(screen, row_of(rect, rect.y1)));
    expect_drawn(do_v_line(screen, column_of(rect, rect.x1)));
    expect_drawn(do_v_line(screen, column_of(rect, rect.x2)));
    expect_drawn(do_h_line(screen, row_of(rect, rect.y2)));
    return std::nullopt;
}

OperationOutcome do_f_rectangle(ScreenPlanes screen, const Figure& rect) {
    if (auto refusal = check_rectangle(rect)) {
        return refusal;
    }
    const Span rows = on_screen_part(rect.y1, rect.y2, screen_height);
    for (int y = rows.first; y <= rows.last; ++y) {
        draw_row(screen, rect.chr, rect.clr, rect.x1, rect.x2, y);
    }
    return std::nullopt;
}

OperationOutcome do_text(ScreenPlanes screen, const Figure& text) {
    const std::vector<std::uint8_t> codes = codes_of_text(text.txt);
    if (codes.empty()) {
        return std::string(text_missing);
    }
    if (is_row_on_screen(text.y1)) {
        // Wide arithmetic, so a long text far off the left edge cannot
        // overflow; the characters beyond column 79 are dropped, never
        // wrapped.
        const long long start = text.x1;
        const long long first_column = std::max(start, 0LL);
        const long long last_column =
            std::min(start + static_cast<long long>(codes.size()) - 1, screen_width - 1LL);
        for (long long column = first_column; column <= last_column; ++column) {
            write_cell(screen, static_cast<int>(column), text.y1,
                       codes[static_cast<std::size_t>(column - start)], text.clr);
        }
    }
    return std::nullopt;
}

} // namespace tilvern
