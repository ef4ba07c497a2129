#pragma once
// Typed text turned into the character codes it is drawn with. The text is
// composed (Unicode NFC) first, so a letter typed with a combining accent
// gets its one code where the code page has one; then every code point, a
// character outside the Basic Multilingual Plane included, becomes exactly
// one code.

#include <cstdint>
#include <string_view>
#include <vector>

namespace tilvern {

// Stored for a character the code page has no code for.
inline constexpr std::uint8_t code_of_unknown_character = '?';

// One code per code point of the composed text, in order. Every byte that is
// not part of a well-formed UTF-8 sequence counts as one unknown character.
std::vector<std::uint8_t> codes_of_text(std::string_view utf8_text);

} // namespace tilvern
