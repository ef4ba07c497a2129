#include "formats/terminal_text.h"

#include "document/attribute.h"
#include "document/code_page_437.h"
#include "document/vga_palette.h"
#include "formats/utf8_characters.h"

#include <array>
#include <optional>
#include <string>

namespace tilvern {
namespace {

// SGR 38 (foreground) or 48 (background) with the colour's three levels.
std::string colour_numbers(int selector, int colour) {
    const Rgb rgb = vga_palette[static_cast<std::size_t>(colour)];
    return std::to_string(selector) + ";2;" + std::to_string(rgb.red) + ";" +
           std::to_string(rgb.green) + ";" + std::to_string(rgb.blue);
}

// Each colour's SGR numbers as a foreground and as a background, made once
// a text rather than at each of its cells.
struct ColourNumbers {
    std::array<std::string, colour_count> foreground;
    std::array<std::string, colour_count> background;

    ColourNumbers() {
        for (int colour = 0; colour < colour_count; ++colour) {
            foreground[static_cast<std::size_t>(colour)] = colour_numbers(38, colour);
            background[static_cast<std::size_t>(colour)] = colour_numbers(48, colour);
        }
    }
};

// The colours that change from one attribute to the next, if any.
void put_colour_change(std::string& text, const ColourNumbers& colours,
                       std::optional<std::uint8_t> from, std::uint8_t to) {
    const bool foreground = !from || foreground_of(*from) != foreground_of(to);
    const bool background = !from || background_of(*from) != background_of(to);
    if (!foreground && !background) {
        return;
    }
    text += "\x1B[";
    if (foreground) {
        text += colours.foreground[static_cast<std::size_t>(foreground_of(to))];
    }
    if (background) {
        text += foreground ? ";" : "";
        text += colours.background[static_cast<std::size_t>(background_of(to))];
    }
    text += 'm';
}

} // namespace

std::string terminal_text(const Art& art) {
    const ColourNumbers colours;
    std::string text;
    for (int y = 0; y < art.height(); ++y) {
        std::optional<std::uint8_t> attribute;
        for (int x = 0; x < art.width(); ++x) {
            const ArtCell& cell = art.at(x, y);
            put_colour_change(text, colours, attribute, cell.attribute);
            attribute = cell.attribute;
            append_utf8(text, code_page_437_character(cell.character));
        }
        text += "\x1B[0m\n";
    }
    return text;
}

} // namespace tilvern
