#pragma once
// Expected screens for the drawing tests: a patterned screen to draw on, the
// cells a drawing should write, and a whole-screen comparison that names the
// cells that differ.
//
// The pattern holds character codes 160..249 and attributes 0..239 only, so a
// cell drawn with an ASCII character, a code of 250 or more, or an attribute
// of 240 or more always differs from what it held before.

#include "document/editor_state.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <string_view>
#include <vector>

namespace tilvern::testing_support {

inline constexpr std::uint8_t drawn_chr = 254;
inline constexpr std::uint8_t drawn_clr = 0xF4;

struct Cell {
    int x;
    int y;
    std::uint8_t chr;
    std::uint8_t clr;
};
using Cells = std::vector<Cell>;

inline EditorState patterned_state() {
    EditorState state;
    for (int y = 0; y < screen_height; ++y) {
        for (int x = 0; x < screen_width; ++x) {
            const int offset = cell_offset(x, y);
            state.screen_chr(x, y) = static_cast<std::uint8_t>(160 + offset % 90);
            state.screen_clr(x, y) = static_cast<std::uint8_t>(offset % 240);
        }
    }
    return state;
}

inline Cells block_cells(int x1, int x2, int y1, int y2, std::uint8_t chr = drawn_chr,
                         std::uint8_t clr = drawn_clr) {
    Cells cells;
    for (int y = y1; y <= y2; ++y) {
        for (int x = x1; x <= x2; ++x) {
            cells.push_back({x, y, chr, clr});
        }
    }
    return cells;
}

inline Cells row_cells(int y, int x1, int x2) { return block_cells(x1, x2, y, y); }
inline Cells column_cells(int x, int y1, int y2) { return block_cells(x, x, y1, y2); }

inline Cells outline_cells(int x1, int x2, int y1, int y2) {
    Cells cells = row_cells(y1, x1, x2);
    for (const Cells& edge :
         {row_cells(y2, x1, x2), column_cells(x1, y1, y2), column_cells(x2, y1, y2)}) {
        cells.insert(cells.end(), edge.begin(), edge.end());
    }
    return cells;
}

// One cell per byte of an ASCII text, from (x, y) rightwards.
inline Cells ascii_cells(int x, int y, std::string_view ascii, std::uint8_t clr) {
    Cells cells;
    for (const char character : ascii) {
        cells.push_back({x++, y, static_cast<std::uint8_t>(character), clr});
    }
    return cells;
}

inline EditorState with_cells(EditorState state, const Cells& cells) {
    for (const Cell& cell : cells) {
        state.screen_chr(cell.x, cell.y) = cell.chr;
        state.screen_clr(cell.x, cell.y) = cell.clr;
    }
    return state;
}

// Both planes, every cell; the message lists the first cells that differ.
inline ::testing::AssertionResult same_screen(const EditorState& expected,
                                              const EditorState& actual) {
    int differing = 0;
    ::testing::Message cells;
    for (int y = 0; y < screen_height; ++y) {
        for (int x = 0; x < screen_width; ++x) {
            const int expected_chr = expected.screen_chr(x, y);
            const int expected_clr = expected.screen_clr(x, y);
            const int actual_chr = actual.screen_chr(x, y);
            const int actual_clr = actual.screen_clr(x, y);
            if (expected_chr == actual_chr && expected_clr == actual_clr) {
                continue;
            }
            if (++differing <= 10) {
                cells << "\n  (" << x << ", " << y << "): expected chr " << expected_chr << " clr "
                      << expected_clr << ", got chr " << actual_chr << " clr " << actual_clr;
            }
        }
    }
    if (differing == 0) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << differing << " cells differ:" << cells;
}

} // namespace tilvern::testing_support
