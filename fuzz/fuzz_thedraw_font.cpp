// Reading any bytes as TheDraw fonts: the file is refused whole with a
// reason, or it holds at least one font, each with sane fields and every
// letter's cells in place; and each font letters a line of all its codes
// and a space, in every outline style, side by side at the top of a
// lettering as tall as its tallest letter.

#include "formats/thedraw_font.h"
#include "formats/thedraw_lettering.h"
#include "formats/thedraw_outline_styles.h"
#include "fuzz/fuzz_check.h"
#include "fuzz/fuzz_input.h"

#include <algorithm>
#include <cstddef>
#include <span>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const tilvern::Reading<std::vector<tilvern::TheDrawFont>> read =
        tilvern::read_thedraw_fonts(std::span<const std::uint8_t>(data, size));
    if (!read.succeeded()) {
        TILVERN_FUZZ_CHECK(!read.why_not().empty());
        return 0;
    }
    TILVERN_FUZZ_CHECK(!read.value().empty());
    std::u32string line = U" ";
    for (char32_t code = tilvern::thedraw_first_code; code <= tilvern::thedraw_last_code; ++code) {
        line.push_back(code);
    }
    for (const tilvern::TheDrawFont& font : read.value()) {
        TILVERN_FUZZ_CHECK(font.name.size() <= 12);
        TILVERN_FUZZ_CHECK(font.spacing >= 0 && font.spacing <= 40);
        TILVERN_FUZZ_CHECK(font.letters.size() == tilvern::thedraw_letter_count);
        int width = font.spacing;
        int height = 0;
        bool any = false;
        for (const auto& letter : font.letters) {
            if (letter) {
                TILVERN_FUZZ_CHECK(letter->cells.size() ==
                                   static_cast<std::size_t>(letter->width * letter->height));
                width += letter->width;
                height = std::max(height, letter->height);
                any = true;
            }
        }
        for (int style = 0; style < tilvern::outline_style_count; ++style) {
            const tilvern::Lettering lettering = tilvern::thedraw_lettering(font, line, 7, style);
            TILVERN_FUZZ_CHECK(lettering.width() == (any ? width : 0));
            TILVERN_FUZZ_CHECK(lettering.height() == (any ? height : 0));
        }
    }
    return 0;
}
