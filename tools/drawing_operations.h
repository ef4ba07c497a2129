#pragma once
// The operations of the six drawing tools. Each checks only the order of its
// own coordinates (and, for text, that there is any), then writes both
// planes. A refused call writes nothing and returns its warning text; the Do
// command makes each accepted call one step of the undo history, so the
// screen has unsaved changes after it.
//
// The Do command passes only columns 0..79 and rows 0..22. Other values still
// go through the same checks, and then only the part of the figure that lies
// on the screen is drawn: the planes are never written outside their cells,
// and a call is accepted even when none of its cells lies on the screen.

#include "document/screen_planes.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tilvern {

// What one operation draws: the values one press of Do took from its boxes.
// Each operation reads only those it takes: the horizontal line takes its
// row from y1, the vertical line its column from x1, and the text its first
// cell from x1 and y1, and no chr.
struct Figure {
    std::uint8_t chr = 0;
    std::uint8_t clr = 0;
    int x1 = 0;
    int x2 = 0;
    int y1 = 0;
    int y2 = 0;
    std::string_view txt = {}; // UTF-8
};

// Empty when the operation drew; the text of its warning when it refused.
using OperationOutcome = std::optional<std::string>;

// Fill: do_filling (document/filling.h) with chr and clr; it never refuses.
[[nodiscard]] OperationOutcome fill_screen(ScreenPlanes screen, const Figure& figure);
// Row y1, columns x1 to x2.
[[nodiscard]] OperationOutcome do_h_line(ScreenPlanes screen, const Figure& line);
// Column x1, rows y1 to y2.
[[nodiscard]] OperationOutcome do_v_line(ScreenPlanes screen, const Figure& line);
// The border of the rectangle from (x1, y1) to (x2, y2); the cells inside
// keep their contents.
[[nodiscard]] OperationOutcome do_rectangle(ScreenPlanes screen, const Figure& rect);
// Every cell of that rectangle.
[[nodiscard]] OperationOutcome do_f_rectangle(ScreenPlanes screen, const Figure& rect);
// Row y1 from column x1 rightwards in clr: one cell per code point of the
// composed form of txt (see tools/text_codes.h), clipped at column 79 and
// never wrapped. A text without code points is refused.
[[nodiscard]] OperationOutcome do_text(ScreenPlanes screen, const Figure& text);

} // namespace tilvern
