#pragma once
// A character as a line on standard error names it: itself and its code
// point, "'é' (U+00E9)", so that a control or a stray byte is named too.

#include <string>

namespace tilvern {

std::string named_character(char32_t character);

} // namespace tilvern
