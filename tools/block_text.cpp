/*
 * Converts blocks to UTF-8 text and back through code page 437. Incoming text is decoded and
 * composed, split into rows of codes of uneven length, and then laid into a block as wide as the
 * longest row. Attributes do not go into the text, so the way back gives every cell the one the
 * caller passes.
 */
#include "tools/block_text.h"

#include "document/code_page_437.h"
#include "tools/text_codes.h"

#include <algorithm>
#include <string>
#include <vector>

#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringDecoder>

namespace tilvern {
namespace {

constexpr int tab_stop = 8;

// Every byte of an ill-formed sequence becomes U+FFFD, which the code page
// lacks; a leading U+FEFF is a character of the text, not a byte-order mark.
QList<uint> composed_characters(std::string_view utf8_text) {
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless |
                                                     QStringDecoder::Flag::ConvertInitialBom);
    // Composing lets an e followed by a combining acute accent become the single character é,
    // which has a code. UCS-4 then gives one element a character, so one outside the 16-bit range
    // is counted once if unknown.
    return QString(decoder(QByteArrayView(utf8_text.data(), std::ssize(utf8_text))))
        .normalized(QString::NormalizationForm_C)
        .toUcs4();
}

// The text's codes, a row a line, and how many characters had no code.
struct CodeRows {
    // Starts with one empty row, so back() is valid from the first character on.
    std::vector<std::vector<std::uint8_t>> rows{{}};
    int unknown_count = 0;
};

CodeRows code_rows(const QList<uint>& characters) {
    CodeRows codes;
    for (qsizetype i = 0; i < characters.size(); ++i) {
        const auto character = static_cast<char32_t>(characters[i]);
        std::vector<std::uint8_t>& row = codes.rows.back();
        if (character == U'\r' || character == U'\n') {
            // A carriage return and line feed together end one line, not two.
            if (character == U'\r' && i + 1 < characters.size() && characters[i + 1] == '\n') {
                ++i;
            }
            codes.rows.emplace_back();
        } else if (character == U'\t') {
            // Pads with spaces to the next multiple of 8, by at least one: a row of 3 codes grows
            // to 8, a row of 8 to 16.
            row.resize((row.size() / tab_stop + 1) * tab_stop, ' ');
        } else if (const std::optional<std::uint8_t> code = code_page_437_code(character)) {
            row.push_back(*code);
        } else {
            row.push_back(code_of_unknown_character);
            ++codes.unknown_count;
        }
    }
    // A final line end closes its row without opening another: "a\n" is one row, and "a\n\n" is
    // two, the second empty.
    if (codes.rows.size() > 1 && codes.rows.back().empty()) {
        codes.rows.pop_back();
    }
    return codes;
}

} // namespace

std::string text_of_block(const CellBlock& block) {
    std::u32string characters;
    for (int y = 0; y < block.height(); ++y) {
        // Line ends go between rows, so a block of one row gives text with none.
        if (y > 0) {
            characters += U'\n';
        }
        for (int x = 0; x < block.width(); ++x) {
            characters += code_page_437_character(block(x, y).chr);
        }
    }
    return QString::fromUcs4(characters.data(), std::ssize(characters)).toStdString();
}

TextBlock block_of_text(std::string_view utf8_text, std::uint8_t attribute) {
    const CodeRows codes = code_rows(composed_characters(utf8_text));
    std::size_t width = 0;
    for (const std::vector<std::uint8_t>& row : codes.rows) {
        width = std::max(width, row.size());
    }
    // The block starts as spaces in the given attribute, which is what shorter rows keep at their
    // right. Empty text makes one row of width 0, and so a block without cells.
    CellBlock block(static_cast<int>(width), static_cast<int>(codes.rows.size()), {' ', attribute});
    for (std::size_t y = 0; y < codes.rows.size() && !block.empty(); ++y) {
        for (std::size_t x = 0; x < codes.rows[y].size(); ++x) {
            block(static_cast<int>(x), static_cast<int>(y)).chr = codes.rows[y][x];
        }
    }
    return {block, codes.unknown_count};
}

} // namespace tilvern
