#include "convert/named_character.h"

#include "formats/utf8_characters.h"

#include <cstdio>

namespace tilvern {

std::string named_character(char32_t character) {
    char code_point[16];
    std::snprintf(code_point, sizeof code_point, "U+%04X", static_cast<unsigned>(character));
    std::string name = "'";
    // A control is named by its code point alone.
    if (character >= U' ') {
        append_utf8(name, character);
    }
    return name + "' (" + code_point + ")";
}

} // namespace tilvern
