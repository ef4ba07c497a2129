#pragma once
// The characters a UTF-8 text stands for, as a command line gives a text to
// letter, and a character's UTF-8 bytes. A byte that is no part of a well-formed sequence (an
// overlong form, a surrogate, a value past U+10FFFF, a sequence cut short) stands for U+FFFD, which
// no font has a letter for.

#include <string>
#include <string_view>

namespace tilvern {

std::u32string characters_of_utf8(std::string_view text);

// Appends the character's one to four bytes; it must be a Unicode scalar
// value (no surrogate, at most U+10FFFF).
void append_utf8(std::string& text, char32_t character);

} // namespace tilvern
