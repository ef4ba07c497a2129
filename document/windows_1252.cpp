/*
 * Maps codes to characters and back through one table for 0x80..0x9F; outside that range a code
 * and its character are the same number.
 */
#include "document/windows_1252.h"

#include <array>

namespace tilvern {
namespace {

// Characters of the codes 0x80..0x9F.
constexpr std::array<char32_t, 32> windows_1252_high = {
    U'\u20AC', U'\u0081', U'\u201A', U'\u0192', U'\u201E', U'\u2026', U'\u2020', U'\u2021',
    U'\u02C6', U'\u2030', U'\u0160', U'\u2039', U'\u0152', U'\u008D', U'\u017D', U'\u008F',
    U'\u0090', U'\u2018', U'\u2019', U'\u201C', U'\u201D', U'\u2022', U'\u2013', U'\u2014',
    U'\u02DC', U'\u2122', U'\u0161', U'\u203A', U'\u0153', U'\u009D', U'\u017E', U'\u0178',
};

constexpr bool is_in_special_range(unsigned code) { return code >= 0x80 && code <= 0x9F; }

} // namespace

char32_t windows_1252_character(std::uint8_t code) {
    if (is_in_special_range(code)) {
        return windows_1252_high[code - 0x80u];
    }
    return code;
}

std::optional<std::uint8_t> windows_1252_code(char32_t character) {
    for (unsigned i = 0; i < windows_1252_high.size(); ++i) {
        if (windows_1252_high[i] == character) {
            return static_cast<std::uint8_t>(0x80 + i);
        }
    }
    // U+0081 was already found in the table, but U+0080 gets no code: 0x80 stands for U+20AC, and
    // passing the number through would turn one character into another.
    if (character <= 0xFF && !is_in_special_range(character)) {
        return static_cast<std::uint8_t>(character);
    }
    return std::nullopt;
}

} // namespace tilvern
