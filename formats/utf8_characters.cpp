/*
 * Converts between UTF-8 and code points. Decoding takes one well-formed sequence at a time off
 * the front of the text, and replaces one byte and moves on where there is none, so it always
 * reaches the end. Encoding appends to the caller's string and does not check its input.
 */
#include "formats/utf8_characters.h"

#include <cstddef>
#include <cstdint>
#include <optional>

namespace tilvern {
namespace {

constexpr char32_t replacement = U'\uFFFD';

struct Decoded {
    char32_t character;
    std::size_t length;
};

// The well-formed sequence at the front of text, or nothing.
std::optional<Decoded> decoded_front(std::string_view text) {
    const auto lead = static_cast<unsigned char>(text.front());
    if (lead < 0x80) {
        return Decoded{lead, 1};
    }
    struct Lead {
        unsigned mask;
        unsigned marker;
        std::size_t length;
        char32_t smallest;
    };
    // Each row has the mask and marker that tell a lead byte, the sequence's length, and the
    // smallest value that needs that length.
    constexpr Lead leads[] = {
        {0xE0, 0xC0, 2, 0x80}, {0xF0, 0xE0, 3, 0x800}, {0xF8, 0xF0, 4, 0x10000}};
    const Lead* found = nullptr;
    for (const Lead& candidate : leads) {
        if ((lead & candidate.mask) == candidate.marker) {
            found = &candidate;
        }
    }
    if (found == nullptr) {
        return std::nullopt;
    }
    const std::size_t length = found->length;
    const char32_t smallest = found->smallest;
    // The bits outside the mask start the value. For E2 82 AC that is 2; the next bytes make it
    // 0x82 and then 0x20AC.
    char32_t character = lead & ~found->mask & 0xFFU;
    if (text.size() < length) {
        return std::nullopt;
    }
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[i]);
        if ((next & 0xC0U) != 0x80) {
            return std::nullopt;
        }
        character = character << 6U | (next & 0x3FU);
    }
    // The smallest value turns away overlong forms: C0 80 decodes to 0, which is below 0x80.
    if (character < smallest || character > 0x10FFFF ||
        (character >= 0xD800 && character <= 0xDFFF)) {
        return std::nullopt;
    }
    return Decoded{character, length};
}

} // namespace

std::u32string characters_of_utf8(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) {
        const std::optional<Decoded> front = decoded_front(text);
        characters.push_back(front ? front->character : replacement);
        // Only one byte goes after a failure, so a good sequence right behind it is still found.
        // E2 82 at the text's end gives two replacements.
        text.remove_prefix(front ? front->length : 1);
    }
    return characters;
}

void append_utf8(std::string& text, char32_t character) {
    const auto code = static_cast<std::uint32_t>(character);
    const auto byte = [](std::uint32_t value) {
        return static_cast<char>(value);
    };
    if (code < 0x80) {
        text += byte(code);
        return;
    }
    if (code < 0x800) {
        text += byte(0xC0 | code >> 6);
    } else if (code < 0x10000) {
        text += byte(0xE0 | code >> 12);
        text += byte(0x80 | (code >> 6 & 0x3F));
    } else {
        text += byte(0xF0 | code >> 18);
        text += byte(0x80 | (code >> 12 & 0x3F));
        text += byte(0x80 | (code >> 6 & 0x3F));
    }
    // The last six bits end each of the longer forms: U+00E9 becomes C3 and then A9.
    text += byte(0x80 | (code & 0x3F));
}

} // namespace tilvern
