#pragma once
// How the text of a number box becomes a number. With blanks (spaces and
// tabs) before and after it ignored, a number is an optional sign, digits
// with an optional decimal point (".5" and "5." count, "." does not) and an
// optional exponent: e or E, an optional sign and digits. Nothing else is a
// number, whatever the process locale: no "inf", "nan", hexadecimal, decimal
// comma or blanks inside.

#include <optional>
#include <string_view>

namespace tilvern {

// The number the text stands for, or nothing when it is not a number.
// A number too large for a double reads as an infinity of its sign, so every
// range check refuses it; one too small to tell from zero reads as zero.
[[nodiscard]] std::optional<double> read_number(std::string_view text);

// The whole number nearest to number, a half going to the even neighbour
// (2.5 gives 2, 3.5 gives 4, -0.5 gives 0). Infinities stay as they are.
[[nodiscard]] double round_half_even(double number);

// True when the text is a number greater than -1 and less than limit.
// Fractions pass, and nothing is rounded.
[[nodiscard]] bool is_number_in_range(std::string_view text, int limit);

// The value a box stands for: its text must be a number greater than -1 and
// less than limit whose rounded value is at least 0 and less than limit.
// Nothing when the box is refused.
[[nodiscard]] std::optional<int> read_box_value(std::string_view text, int limit);

} // namespace tilvern
