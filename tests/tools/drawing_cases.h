#pragma once
// The drawing tests' cases: a call of one operation and what it must do,
// refuse with its warning or write exactly the drawn cells.

#include "tests/tools/drawn_screen.h"
#include "tools/drawing_operations.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <utility>

namespace tilvern::testing_support {

using Operation = std::function<OperationOutcome(EditorState&)>;

// A call and what it must do: refuse with `warning`, or write exactly the
// `drawn` cells and nothing else.
struct DrawingCase {
    std::string name;
    Operation operation;
    std::optional<std::string> warning;
    Cells drawn;
};

inline void PrintTo(const DrawingCase& drawing_case, std::ostream* out) {
    *out << drawing_case.name;
}

inline DrawingCase draws(std::string name, Operation operation, Cells drawn) {
    return {std::move(name), std::move(operation), std::nullopt, std::move(drawn)};
}

inline DrawingCase refuses(std::string name, Operation operation, std::string warning) {
    return {std::move(name), std::move(operation), std::move(warning), {}};
}

inline Operation h_line(int x1, int x2, int y) {
    return [=](EditorState& s) {
        return do_h_line(s, {.chr = drawn_chr, .clr = drawn_clr, .x1 = x1, .x2 = x2, .y1 = y});
    };
}
inline Operation v_line(int x, int y1, int y2) {
    return [=](EditorState& s) {
        return do_v_line(s, {.chr = drawn_chr, .clr = drawn_clr, .x1 = x, .y1 = y1, .y2 = y2});
    };
}
inline Operation rectangle(int x1, int x2, int y1, int y2) {
    return [=](EditorState& s) {
        return do_rectangle(s, {drawn_chr, drawn_clr, x1, x2, y1, y2});
    };
}
inline Operation f_rectangle(int x1, int x2, int y1, int y2) {
    return [=](EditorState& s) {
        return do_f_rectangle(s, {drawn_chr, drawn_clr, x1, x2, y1, y2});
    };
}
inline Operation text(std::uint8_t clr, int x, int y, std::string txt) {
    return [=](EditorState& s) {
        return do_text(s, {.clr = clr, .x1 = x, .y1 = y, .txt = txt});
    };
}

} // namespace tilvern::testing_support
