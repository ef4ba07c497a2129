#pragma once
// The 8-bit code page that turns character codes into the characters shown
// and typed characters back into codes: Windows-1252. 0..127 and 160..255
// are ASCII and Latin-1; 128..159 are the Windows-1252 characters, and the
// five codes that table leaves unassigned (0x81, 0x8D, 0x8F, 0x90, 0x9D) stand
// for the C1 control of the same number, so that every code has exactly one
// character and back.

#include <cstdint>
#include <optional>

namespace tilvern {

// The character (a Unicode code point) that code stands for.
char32_t windows_1252_character(std::uint8_t code);

// The code of a character, or nothing when the code page has no code for it.
std::optional<std::uint8_t> windows_1252_code(char32_t character);

} // namespace tilvern
