#pragma once
// The one character two touching characters of neighbouring FIGlet letters
// become when the later letter moves over the earlier, as figlet decides it:
// a blank gives way to anything; beyond that only smushing joins two
// characters, never where either letter is narrower than two columns, and
// then by the layout's rules (figlet_font.h).

#include "formats/figlet_font.h"

#include <optional>

namespace tilvern {

struct FigletJoin {
    FigletLayout layout;
    char hard_blank = '$';
    bool right_to_left = false;
    // Both letters are at least two columns wide.
    bool both_wide = false;
};

// The character `left` and `right` (as they stand on the line) become, or
// nothing when they cannot become one.
std::optional<char> smushed(char left, char right, const FigletJoin& join);

} // namespace tilvern
