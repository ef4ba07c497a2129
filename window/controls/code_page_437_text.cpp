/*
 * Converts one character at a time through the code page's table, so bytes and characters
 * correspond one to one in both directions.
 */
#include "window/controls/code_page_437_text.h"

#include "document/code_page_437.h"

#include <cassert>

#include <QList>

namespace tilvern {

QString code_page_437_text(std::string_view bytes) {
    QString text;
    for (const char byte : bytes) {
        // A plain char may be signed and hold byte 201 as -55; the cast restores 201.
        const char32_t character = code_page_437_character(static_cast<std::uint8_t>(byte));
        text.append(QString::fromUcs4(&character, 1));
    }
    return text;
}

std::optional<QString> first_lacking_in_code_page_437(const QString& text) {
    for (const char32_t character : text.toUcs4()) {
        if (!code_page_437_code(character)) {
            return QString::fromUcs4(&character, 1);
        }
    }
    return std::nullopt;
}

std::string code_page_437_bytes(const QString& text) {
    std::string bytes;
    for (const char32_t character : text.toUcs4()) {
        const std::optional<std::uint8_t> code = code_page_437_code(character);
        // Callers check the text first; with asserts compiled out, a lacking character becomes a
        // space.
        assert(code.has_value());
        bytes.push_back(static_cast<char>(code.value_or(' ')));
    }
    return bytes;
}

} // namespace tilvern
