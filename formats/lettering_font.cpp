/*
 * Gives the kinds of font one way in. letter_text splits a text at line feeds, draws each line by
 * visiting the font variant and stacks the results; read_font_file goes by the first bytes, trying
 * TheDraw's signature before FIGlet's, and wraps the fonts read in the variant. The questions
 * about names and styles go through thedraw_font, so the PC font and FIGlet fonts answer them with
 * false or an empty name.
 */
#include "formats/lettering_font.h"

#include "formats/figlet_lettering.h"
#include "formats/pc_font_lettering.h"
#include "formats/thedraw_lettering.h"
#include "formats/thedraw_outline_styles.h"

#include <algorithm>
#include <string_view>

namespace tilvern {
namespace {

// How a FIGlet font's first line starts, whatever its version.
constexpr std::string_view figlet_signature = "flf2";

// Draws one line, whatever the font.
struct LineLettering {
    std::u32string_view line;
    LetteringStyle style;

    Lettering operator()(const PcFont&) const { return pc_font_lettering(line, style.attribute); }
    Lettering operator()(const FigletFont& font) const {
        return figlet_lettering(font, line, style.attribute);
    }
    Lettering operator()(const TheDrawFont& font) const {
        return thedraw_lettering(font, line, style.attribute, style.outline_style);
    }
};

// Null for the other kinds. The pointer leads into the variant, so it lasts only as long as the
// font given.
const TheDrawFont* thedraw_font(const LetteringFont& font) {
    return std::get_if<TheDrawFont>(&font);
}

char lower_case(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Names of different lengths never match, as both ends are given to std::equal. Bytes outside A to
// Z must be the same.
bool same_name(std::string_view left, std::string_view right) {
    return std::equal(left.begin(), left.end(), right.begin(), right.end(),
                      [](char l, char r) { return lower_case(l) == lower_case(r); });
}

} // namespace

Lettering letter_text(const LetteringFont& font, std::u32string_view text, LetteringStyle style) {
    // A style out of range becomes 0 here, once for all lines, before any drawing function sees
    // it.
    if (!is_outline_style(style.outline_style)) {
        style.outline_style = 0;
    }
    std::vector<Lettering> lines;
    for (std::size_t start = 0;;) {
        // Without a further line feed, find gives npos, which min turns into the text's end.
        // "AB\nC" gives the ranges 0 to 2 and 3 to 4; an empty text, or one that ends in a line
        // feed, still gives a last, empty line.
        const std::size_t end = std::min(text.find(U'\n', start), text.size());
        lines.push_back(std::visit(LineLettering{text.substr(start, end - start), style}, font));
        if (end == text.size()) {
            break;
        }
        start = end + 1;
    }
    return lines.size() == 1 ? std::move(lines.front()) : stacked(lines);
}

bool has_own_colours(const LetteringFont& font) {
    const TheDrawFont* thedraw = thedraw_font(font);
    return thedraw != nullptr && thedraw->type == TheDrawType::colour;
}

bool has_outline_styles(const LetteringFont& font) {
    const TheDrawFont* thedraw = thedraw_font(font);
    return thedraw != nullptr && thedraw->type == TheDrawType::outline;
}

std::string font_name(const LetteringFont& font) {
    const TheDrawFont* thedraw = thedraw_font(font);
    return thedraw != nullptr ? thedraw->name : std::string();
}

FontFileReading read_font_file(std::span<const std::uint8_t> bytes) {
    if (starts_as_thedraw(bytes)) {
        Reading<std::vector<TheDrawFont>> read = read_thedraw_fonts(bytes);
        if (!read.succeeded()) {
            return FontFileReading::failed(read.why_not());
        }
        std::vector<LetteringFont> fonts;
        // value() hands out a reference into read, which outlives the loop, so the fonts can be
        // moved out one by one.
        for (TheDrawFont& font : std::move(read).value()) {
            fonts.emplace_back(std::move(font));
        }
        return FontFileReading::read(std::move(fonts));
    }
    const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    if (!text.starts_with(figlet_signature)) {
        return FontFileReading::failed(
            "It is not a font file: it starts neither as a FIGlet font nor as TheDraw fonts.");
    }
    Reading<FigletFont> read = read_figlet_font(text);
    if (!read.succeeded()) {
        return FontFileReading::failed(read.why_not());
    }
    std::vector<LetteringFont> fonts;
    fonts.emplace_back(std::move(read).value());
    return FontFileReading::read(std::move(fonts));
}

const LetteringFont* font_named(const std::vector<LetteringFont>& fonts, std::string_view name) {
    const auto found = std::find_if(fonts.begin(), fonts.end(), [&](const LetteringFont& font) {
        // The kind is tested first because font_name is empty for the other kinds: an empty name
        // would otherwise match them.
        return thedraw_font(font) != nullptr && same_name(font_name(font), name);
    });
    return found == fonts.end() ? nullptr : &*found;
}

} // namespace tilvern
