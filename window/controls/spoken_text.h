#pragma once
// The words a screen reader hears for what a cell or the preview holds: the
// character as a listener would want it said, and colours by their names.

#include <QString>

namespace tilvern {

// Whether the character is a control (C0, DEL or C1): a code with no glyph,
// nothing to see on its cell nor to read out.
constexpr bool is_control_character(char32_t character) {
    return character < U' ' || (character >= U'\x7F' && character < U'\xA0');
}

// Printable characters as they are; blanks, control codes and the invisible
// soft hyphen by their code, as "code 32".
QString spoken_character(char32_t character);

// A colour number 0..15 by its name, "black" to "bright white".
QString colour_name(int colour_number);

// The two colours of an attribute as one says them: "light blue on blue".
QString spoken_colours(int background, int foreground);

} // namespace tilvern
