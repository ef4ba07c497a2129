#include "tools/text_codes.h"

#include "document/code_page.h"

#include <iterator>

#include <QByteArrayView>
#include <QList>
#include <QString>

namespace tilvern {

std::vector<std::uint8_t> codes_of_text(std::string_view utf8_text) {
    // The decoder turns each byte of an ill-formed sequence into U+FFFD,
    // which the code page has no code for.
    const QString composed =
        QString::fromUtf8(QByteArrayView(utf8_text.data(), std::ssize(utf8_text)))
            .normalized(QString::NormalizationForm_C);

    std::vector<std::uint8_t> codes;
    for (const char32_t character : composed.toUcs4()) {
        codes.push_back(code_of_character(character).value_or(code_of_unknown_character));
    }
    return codes;
}

} // namespace tilvern
