#include "window/controls/spoken_text.h"

#include "document/attribute.h"

#include <array>
#include <cassert>

namespace tilvern {
namespace {

// In colour number order, as the palette's screen colours are.
constexpr std::array<const char*, colour_count> colour_names = {
    "black",     "blue",          "green",        "cyan",         "red",         "magenta",
    "yellow",    "white",         "grey",         "light blue",   "light green", "light cyan",
    "light red", "light magenta", "light yellow", "bright white",
};

} // namespace

QString spoken_character(char32_t character) {
    const QString text = QString::fromUcs4(&character, 1);
    // A soft hyphen (code 173) is drawn as nothing, like a blank or a control.
    const bool printable = QChar::isPrint(character) && !QChar::isSpace(character);
    return printable ? text : QStringLiteral("code %1").arg(static_cast<unsigned>(character));
}

QString colour_name(int colour_number) {
    assert(is_colour(colour_number));
    return QString::fromLatin1(colour_names[static_cast<std::size_t>(colour_number)]);
}

QString spoken_colours(int background, int foreground) {
    return QStringLiteral("%1 on %2").arg(colour_name(foreground), colour_name(background));
}

} // namespace tilvern
