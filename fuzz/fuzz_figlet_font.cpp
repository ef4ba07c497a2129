// Reading any bytes as a FIGlet font: it is refused with a reason, or each
// of its letters is as tall as the font, its rows as wide as the letter; and
// a line of every required letter and a few others is lettered as tall as
// the font and no wider than its letters side by side.

#include "formats/figlet_font.h"
#include "formats/figlet_lettering.h"
#include "fuzz/fuzz_check.h"
#include "fuzz/fuzz_input.h"

#include <cstddef>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const tilvern::Reading<tilvern::FigletFont> read =
        tilvern::read_figlet_font(tilvern::fuzz::as_text(data, size));
    if (!read.succeeded()) {
        TILVERN_FUZZ_CHECK(!read.why_not().empty());
        return 0;
    }
    const tilvern::FigletFont& font = read.value();
    TILVERN_FUZZ_CHECK(font.height() >= 1 && font.height() <= tilvern::max_figlet_height);

    std::u32string line;
    for (char32_t code = 32; code <= 126; ++code) {
        line.push_back(code);
    }
    line += U"\u00c4\u00df\u263a\0";
    std::size_t widths = 0;
    for (const char32_t code : line) {
        const tilvern::FigletLetter* letter = font.letter(code);
        if (letter == nullptr) {
            letter = font.letter(0);
        }
        if (letter == nullptr) {
            continue;
        }
        TILVERN_FUZZ_CHECK(letter->rows.size() == static_cast<std::size_t>(font.height()));
        for (const std::string& row : letter->rows) {
            TILVERN_FUZZ_CHECK(row.size() == static_cast<std::size_t>(letter->width));
        }
        widths += static_cast<std::size_t>(letter->width);
    }
    const tilvern::Lettering lettering = tilvern::figlet_lettering(font, line, 7);
    TILVERN_FUZZ_CHECK(lettering.height() == font.height());
    TILVERN_FUZZ_CHECK(static_cast<std::size_t>(lettering.width()) <= widths);
    TILVERN_FUZZ_CHECK(lettering.cells().size() == static_cast<std::size_t>(lettering.width()) *
                                                       static_cast<std::size_t>(font.height()));
    return 0;
}
