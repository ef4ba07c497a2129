#pragma once
// The characters of code page 437 that a mirror turns into one another: the
// box-drawing corners, tees and single/double joins, the half blocks, the
// arrows and the brackets, each pair written out once here. A character
// without a partner stays as it is: a mirror leaves a symmetric one (- | ─
// ║ ═ ┼ █) as it was, and an asymmetric one (a letter) cannot be mirrored by
// a character at all.

#include <array>
#include <cstdint>
#include <utility>

namespace tilvern {

using MirrorPair = std::pair<std::uint8_t, std::uint8_t>;

// Partners when a block is flipped left to right.
inline constexpr auto left_right_pairs = std::to_array<MirrorPair>({
    {'/', '\\'}, {'(', ')'}, {'<', '>'}, {'[', ']'}, {'{', '}'}, {16, 17}, // ► ◄
    {26, 27},                                                              // → ←
    {169, 170},                                                            // ⌐ ¬
    {218, 191},                                                            // ┌ ┐
    {192, 217},                                                            // └ ┘
    {195, 180},                                                            // ├ ┤
    {201, 187},                                                            // ╔ ╗
    {200, 188},                                                            // ╚ ╝
    {204, 185},                                                            // ╠ ╣
    {213, 184},                                                            // ╒ ╕
    {214, 183},                                                            // ╓ ╖
    {212, 190},                                                            // ╘ ╛
    {211, 189},                                                            // ╙ ╜
    {198, 181},                                                            // ╞ ╡
    {199, 182},                                                            // ╟ ╢
    {221, 222},                                                            // ▌ ▐
    {242, 243},                                                            // ≥ ≤
});

// Partners when a block is flipped top to bottom.
inline constexpr auto top_bottom_pairs = std::to_array<MirrorPair>({
    {'/', '\\'},
    {24, 25},   // ↑ ↓
    {30, 31},   // ▲ ▼
    {218, 192}, // ┌ └
    {191, 217}, // ┐ ┘
    {194, 193}, // ┬ ┴
    {201, 200}, // ╔ ╚
    {187, 188}, // ╗ ╝
    {203, 202}, // ╦ ╩
    {213, 212}, // ╒ ╘
    {214, 211}, // ╓ ╙
    {184, 190}, // ╕ ╛
    {183, 189}, // ╖ ╜
    {209, 207}, // ╤ ╧
    {210, 208}, // ╥ ╨
    {223, 220}, // ▀ ▄
});

// The character a left-right mirror makes of code: its partner, or itself.
[[nodiscard]] std::uint8_t left_right_partner(std::uint8_t code);
// The same for a top-bottom mirror.
[[nodiscard]] std::uint8_t top_bottom_partner(std::uint8_t code);

} // namespace tilvern
