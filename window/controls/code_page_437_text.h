#pragma once
// Text that goes into a SAUCE record and comes out of one: code page 437
// bytes, one a character, as the characters they show, and back.

#include <optional>
#include <string>
#include <string_view>

#include <QString>

namespace tilvern {

// The characters the bytes show.
QString code_page_437_text(std::string_view bytes);

// The first character of the text that code page 437 lacks; nothing when
// it has every one.
std::optional<QString> first_lacking_in_code_page_437(const QString& text);

// The text's bytes; it must lack none (see first_lacking_in_code_page_437).
std::string code_page_437_bytes(const QString& text);

} // namespace tilvern
