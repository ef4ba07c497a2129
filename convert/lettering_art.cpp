/*
 * Letters the request's text in either the built-in font or one from a font file. Each step that
 * can fail returns at once with a single prefixed line and no art; once a font is settled, both
 * paths end in the same lettering step, which may add a warning to its art.
 */
#include "convert/lettering_art.h"

#include "convert/conversion.h"
#include "convert/input_reading.h"
#include "convert/named_character.h"
#include "formats/art_limits.h"
#include "formats/screen_lettering.h"
#include "formats/utf8_characters.h"

namespace tilvern {
namespace {

LetteredArt failure(std::string line) {
    return {std::nullopt, {std::string(message_prefix) + std::move(line)}};
}

std::string font_title(const LetteringSource& source) {
    return source.uses_built_in_font() ? "the built-in PC font" : source.font;
}

// Lists the lacking characters separated by commas; the separator is empty before the first.
std::string lacking_warning(const LetteringSource& source, const std::u32string& lacking) {
    std::string names;
    for (const char32_t character : lacking) {
        names += (names.empty() ? "" : ", ") + named_character(character);
    }
    return std::string(message_prefix) + "warning: " + font_title(source) + " has no letter for " +
           names + ", left out";
}

// A text that yields no letters is a failure, while one that lacks only some is still lettered,
// with a warning beside the art.
LetteredArt art_in(const LetteringFont& font, const LetteringSource& source) {
    const Lettering lettering = letter_text(font, characters_of_utf8(source.text), source.style);
    if (lettering.empty()) {
        return failure("the text makes no letters in " + font_title(source));
    }
    LetteredArt lettered{art_of_lettering(lettering), {}};
    if (!lettering.lacking().empty()) {
        lettered.messages.push_back(lacking_warning(source, lettering.lacking()));
    }
    return lettered;
}

} // namespace

LetteredArt lettered_art(const LetteringSource& source) {
    if (source.uses_built_in_font()) {
        // A font name selects among a file's fonts, so with the built-in font it is refused rather
        // than ignored.
        if (source.font_name) {
            return failure("the built-in PC font has no fonts by name");
        }
        return art_in(PcFont{}, source);
    }
    const InputReading file = read_whole_input(source.font, max_art_file_bytes);
    if (!file.succeeded) {
        return failure("cannot read " + source.font + ": " + file.why_not);
    }
    const FontFileReading fonts = read_font_file(file.bytes);
    if (!fonts.succeeded()) {
        return failure("cannot read " + source.font + ": " + fonts.why_not());
    }
    // With no name given, the file's first font is used.
    if (!source.font_name) {
        return art_in(fonts.value().front(), source);
    }
    const LetteringFont* named = font_named(fonts.value(), *source.font_name);
    if (named == nullptr) {
        return failure(source.font + " has no font named '" + *source.font_name + "'");
    }
    return art_in(*named, source);
}

} // namespace tilvern
