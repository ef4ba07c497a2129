/*
 * Builds the status texts in layers: code_words and attribute_words name one value each, and the
 * cell and chart functions wrap their results, so a value reads alike wherever it is named.
 */
#include "window/controls/cell_words.h"

#include "document/attribute.h"
#include "document/blinking.h"
#include "window/controls/spoken_text.h"

namespace tilvern {

QString code_words(ScreenLook look, std::uint8_t code) {
    const char32_t character = look_character(look, code);
    // Qt counts the space as printable, so blanks need the second test; a code shown as a space
    // gives the bare number.
    const bool shows_a_glyph = QChar::isPrint(character) && !QChar::isSpace(character);
    return shows_a_glyph ? QStringLiteral("%1 %2").arg(code).arg(QString::fromUcs4(&character, 1))
                         : QString::number(code);
}

QString attribute_words(std::uint8_t attribute, bool blinking) {
    if (blinking && blinks(attribute)) {
        // Attribute 159, which is 31 plus the top bit, reads "bright white on blue, blinking".
        const std::uint8_t shown = blink_attribute(attribute, BlinkPhase::shown);
        return spoken_colours(background_of(shown), foreground_of(shown)) +
               QStringLiteral(", blinking");
    }
    return spoken_colours(background_of(attribute), foreground_of(attribute));
}

QString cell_words(ScreenLook look, Cell cell, const Plane& chr, const Plane& clr, bool blinking) {
    const std::uint8_t attribute = clr(cell.x, cell.y);
    // Each arg() fills the lowest marker left, so the order of the calls must follow the numbers.
    return QStringLiteral("x %1, y %2: chr %3, clr %4 (%5)")
        .arg(cell.x)
        .arg(cell.y)
        .arg(code_words(look, chr(cell.x, cell.y)))
        .arg(attribute)
        .arg(attribute_words(attribute, blinking));
}

QString chart_code_words(ScreenLook look, std::uint8_t code) {
    return QStringLiteral("code ") + code_words(look, code);
}

QString chart_attribute_words(std::uint8_t attribute, bool blinking) {
    return QStringLiteral("attribute %1: %2")
        .arg(attribute)
        .arg(attribute_words(attribute, blinking));
}

} // namespace tilvern
