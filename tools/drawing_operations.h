#pragma once
// The drawing operations of the five drawing tools. Each checks only the
// order of its own coordinates (and, for text, that there is any), then
// writes both planes. A refused call writes nothing and returns its warning
// text; the Do command makes each accepted call one step of the undo history,
// so the screen has unsaved changes after it.
//
// The Do command passes only columns 0..79 and rows 0..22. Other values still
// go through the same checks, and then only the part of the figure that lies
// on the screen is drawn: the planes are never written outside their cells,
// and a call is accepted even when none of its cells lies on the screen.

#include "document/editor_state.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tilvern {

// Empty when the operation drew; the text of its warning when it refused.
using OperationOutcome = std::optional<std::string>;

[[nodiscard]] OperationOutcome do_h_line(EditorState& state, std::uint8_t line_chr,
                                         std::uint8_t line_clr, int line_x1, int line_x2,
                                         int line_y);
[[nodiscard]] OperationOutcome do_v_line(EditorState& state, std::uint8_t line_chr,
                                         std::uint8_t line_clr, int line_x, int line_y1,
                                         int line_y2);
[[nodiscard]] OperationOutcome do_rectangle(EditorState& state, std::uint8_t rect_chr,
                                            std::uint8_t rect_clr, int rect_x1, int rect_x2,
                                            int rect_y1, int rect_y2);
[[nodiscard]] OperationOutcome do_f_rectangle(EditorState& state, std::uint8_t rect_chr,
                                              std::uint8_t rect_clr, int rect_x1, int rect_x2,
                                              int rect_y1, int rect_y2);
// text_txt is UTF-8 and becomes one cell per code point of its composed
// form (see tools/text_codes.h); the text is clipped at column 79 and never
// wraps. A text without code points is refused.
[[nodiscard]] OperationOutcome do_text(EditorState& state, std::uint8_t text_clr, int text_x,
                                       int text_y, std::string_view text_txt);

} // namespace tilvern
