/*
 * Builds the viewport's texts from number_text(), which keeps the blank or minus sign the same in
 * each of them.
 */
#include "document/cell_report.h"

#include "document/viewport_cells.h"

namespace tilvern {

std::string number_text(int number) {
    std::string text = std::to_string(number);
    if (number >= 0) {
        text.insert(text.begin(), ' '); // where a minus sign would stand
    }
    return text;
}

std::string coords_caption(int screen_x, int screen_y) {
    return "screen x =" + number_text(screen_x) + ", screen y =" + number_text(screen_y);
}

std::string cell_report(const EditorState& state, int tile) {
    const Cell cell = tile_cell(tile, state.screen_x, state.screen_y);
    // The plane's bytes widen to int for number_text(), so code 65 reads " 65", not "A".
    return "x =" + number_text(cell.x) + "\r\n" + "y =" + number_text(cell.y) + "\r\n" +
           "chr =" + number_text(state.screen_chr(cell.x, cell.y)) + "\r\n" +
           "clr =" + number_text(state.screen_clr(cell.x, cell.y));
}

} // namespace tilvern
