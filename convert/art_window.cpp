/*
 * Decides whether an output gets the whole art or the screen's window of it, and cuts that window
 * by drawing the art onto a screen and turning the screen back into art. Three small tests on the
 * art's size and the window's corner choose between a silent result, a result with a line on what
 * was cut, and a line alone.
 */
#include "convert/art_window.h"

#include "formats/screen_art.h"

namespace tilvern {
namespace {

std::string size_of(const Art& art, std::string_view what) {
    return std::string(what) + " of " + std::to_string(art.width()) + " x " +
           std::to_string(art.height()) + " cells";
}

std::string place_of(CellPosition from) {
    return "column " + std::to_string(from.column) + ", row " + std::to_string(from.row);
}

bool has_cells(const Art& art) { return art.width() > 0 && art.height() > 0; }

bool window_holds_a_cell(const Art& art, CellPosition from) {
    return from.column < art.width() && from.row < art.height();
}

bool window_holds_every_cell(const Art& art, CellPosition from) {
    return from.column == 0 && from.row == 0 && art.width() <= screen_width &&
           art.height() <= screen_height;
}

} // namespace

bool writes_whole_art(const ConvertRequest& request, bool from_art) {
    if (request.lettering) {
        return request.to != FileFormat::screen;
    }
    return from_art && request.to == FileFormat::png && !request.window_named;
}

ArtWindow art_window(const Art& art, CellPosition from, std::string_view what) {
    // Art without cells has to be caught here: the next test would find no cell of it in the
    // window and give a failure instead of a blank screen.
    if (!has_cells(art) || window_holds_every_cell(art, from)) {
        const ScreenSnapshot screen = screen_of_art(art, from);
        return {art_of_screen(screen.screen_chr, screen.screen_clr), std::nullopt};
    }
    if (!window_holds_a_cell(art, from)) {
        return {std::nullopt,
                size_of(art, what) + " has none in the screen's window from " + place_of(from)};
    }
    const ScreenSnapshot screen = screen_of_art(art, from);
    return {art_of_screen(screen.screen_chr, screen.screen_clr),
            size_of(art, what) + " cut to the screen's " + std::to_string(screen_width) + " x " +
                std::to_string(screen_height) + ", from " + place_of(from)};
}

} // namespace tilvern
