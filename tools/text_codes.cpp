#include "tools/text_codes.h"

#include "document/windows_1252.h"

#include <iterator>

#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringDecoder>

namespace tilvern {

std::vector<std::uint8_t> codes_of_text(std::string_view utf8_text) {
    // The decoder turns each byte of an ill-formed sequence into U+FFFD,
    // which the code page has no code for, a sequence cut off at the end
    // included (it is stateless). A leading U+FEFF is a character the user
    // typed, not a byte-order mark to drop.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless |
                                                     QStringDecoder::Flag::ConvertInitialBom);
    const QString composed =
        QString(decoder(QByteArrayView(utf8_text.data(), std::ssize(utf8_text))))
            .normalized(QString::NormalizationForm_C);

    std::vector<std::uint8_t> codes;
    for (const char32_t character : composed.toUcs4()) {
        codes.push_back(windows_1252_code(character).value_or(code_of_unknown_character));
    }
    return codes;
}

} // namespace tilvern
