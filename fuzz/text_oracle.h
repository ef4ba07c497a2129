#pragma once
// The codes a typed text must be drawn with, worked out here on their own
// for the texts whose composed form is the text itself: those made of ASCII,
// of bytes that are no part of a well-formed UTF-8 sequence (each one an
// unknown character) and of characters below U+0300 or among the Windows-1252
// specials. No such character combines with its neighbours, so composing
// leaves them as they are. Other texts get no answer.

#include "tools/text_codes.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace tilvern::fuzz {

namespace text_oracle_detail {

// The character a well-formed UTF-8 sequence at the front of bytes stands
// for, and its length; nothing when the front byte starts no such sequence
// (overlong forms, surrogates and values past U+10FFFF are ill-formed).
struct Decoded {
    char32_t character;
    std::size_t length;
};

// The length and the value bits of the lead byte of a sequence, and the
// smallest character a sequence of that length may stand for.
struct Lead {
    std::size_t length;
    char32_t bits;
    char32_t smallest;
};

inline std::optional<Lead> lead_of(unsigned char byte) {
    if (byte < 0x80) {
        return Lead{1, byte, 0};
    }
    if (byte >= 0xC0 && byte < 0xE0) {
        return Lead{2, byte & 0x1Fu, 0x80};
    }
    if (byte >= 0xE0 && byte < 0xF0) {
        return Lead{3, byte & 0x0Fu, 0x800};
    }
    if (byte >= 0xF0 && byte < 0xF8) {
        return Lead{4, byte & 0x07u, 0x10000};
    }
    return std::nullopt;
}

inline std::optional<Decoded> decode_front(std::string_view bytes) {
    const auto byte = [&](std::size_t i) {
        return static_cast<unsigned char>(bytes[i]);
    };
    const std::optional<Lead> lead = lead_of(byte(0));
    if (!lead || bytes.size() < lead->length) {
        return std::nullopt;
    }
    char32_t character = lead->bits;
    for (std::size_t i = 1; i < lead->length; ++i) {
        if ((byte(i) & 0xC0) != 0x80) {
            return std::nullopt;
        }
        character = (character << 6) | (byte(i) & 0x3Fu);
    }
    const bool is_surrogate = character >= 0xD800 && character <= 0xDFFF;
    if (character < lead->smallest || character > 0x10FFFF || is_surrogate) {
        return std::nullopt;
    }
    return Decoded{character, lead->length};
}

// Windows-1252 codes 0x80..0x9F; 0 where the table leaves a code unassigned,
// which then stands for the C1 control of its own number.
inline constexpr char32_t specials[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

// The code of a character, the unknown character's when it has none; nothing when the
// character could combine with its neighbours.
inline std::optional<std::uint8_t> code_of(char32_t character) {
    for (std::uint8_t i = 0; i < 32; ++i) {
        const char32_t windows_1252_character =
            specials[i] != 0 ? specials[i] : char32_t{0x80u + i};
        if (character == windows_1252_character) {
            return static_cast<std::uint8_t>(0x80 + i);
        }
    }
    if (character < 0x80 || (character >= 0xA0 && character <= 0xFF)) {
        return static_cast<std::uint8_t>(character);
    }
    if (character < 0x300) {
        return code_of_unknown_character;
    }
    return std::nullopt;
}

} // namespace text_oracle_detail

inline std::optional<std::vector<std::uint8_t>> expected_codes(std::string_view text) {
    std::vector<std::uint8_t> codes;
    while (!text.empty()) {
        const auto decoded = text_oracle_detail::decode_front(text);
        if (!decoded) {
            codes.push_back(code_of_unknown_character);
            text.remove_prefix(1);
            continue;
        }
        const auto code = text_oracle_detail::code_of(decoded->character);
        if (!code) {
            return std::nullopt;
        }
        codes.push_back(*code);
        text.remove_prefix(decoded->length);
    }
    return codes;
}

} // namespace tilvern::fuzz
