#pragma once
// The rules of the colour and character pickers, for the window to apply:
// the attribute shown for two colours, a colour's hexadecimal digit, and the
// checks of the four buttons on the texts of `character_box` and
// `colour_box`. A box's text is in range when it reads as a number greater
// than -1 and less than 256.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tilvern {

// 16 * background + foreground in plain decimal, as `preview_clr` writes it
// into `colour_box`.
[[nodiscard]] std::string colour_text(int background, int foreground);

// A colour number 0..15 as one digit: "0".."9", then "A".."F".
[[nodiscard]] char hex_digit(int colour);

// What `dec_to_chr` does: preview the character of code, the box keeping its
// text as typed, or show the warning and change nothing.
struct CharacterPick {
    std::optional<std::string> warning;
    std::uint8_t code = 0; // meaningful only without a warning
};

// The character code that the text of `character_box` names: in range and
// rounded (a half to the even neighbour) to 0..255.
[[nodiscard]] CharacterPick pick_character(std::string_view character_box_text);

// What `dec_to_clr` does: set `b_scroll` to background and then `f_scroll`
// to foreground, or show the warning and change nothing.
struct ColourSplit {
    std::optional<std::string> warning;
    int background = 0; // 0..15, meaningful only without a warning
    int foreground = 0; // 0..15, meaningful only without a warning
};

// Splits the attribute that the text of `colour_box` names (in range and
// rounded to 0..255) into its background (high four bits) and foreground.
[[nodiscard]] ColourSplit split_colour(std::string_view colour_box_text);

// The warning of `chr_button`, or nothing when the text of `character_box`
// is in range and is copied into `chr_box` exactly as typed (fractions
// included, nothing rounded), also while `chr_box` is disabled.
[[nodiscard]] std::optional<std::string> check_chr_copy(std::string_view character_box_text);

// The same for `clr_button`, from `colour_box` into `clr_box`.
[[nodiscard]] std::optional<std::string> check_clr_copy(std::string_view colour_box_text);

} // namespace tilvern
