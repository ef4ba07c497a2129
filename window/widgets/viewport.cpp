/*
 * Shows a part of the screen as tiles, with the scroll bars as the source of the origin. A change
 * of either bar runs draw_screen(), which copies both values into the shared state, rebuilds the
 * looks of the tiles from it and then signals. An origin written to the state without moving the
 * bars is lost at the next draw.
 */
#include "window/widgets/viewport.h"

#include "document/cell_report.h"
#include "document/viewport_cells.h"
#include "document/windows_1252.h"
#include "window/pictures/palette.h"
#include "window/widgets/controls.h"

#include <QLabel>
#include <QScrollBar>

namespace tilvern {

// Nothing is drawn here: the first picture comes with a bar change or a call to draw_screen().
Viewport::Viewport(QWidget* form, EditorState& state, MessageSeam& messages)
    : QObject(form), place(new TileGrid(form)),
      v_scroll(make_scroll_bar(form, "v_scroll", Qt::Vertical, {552, 128, 17, 225}, max_screen_y)),
      h_scroll(
          make_scroll_bar(form, "h_scroll", Qt::Horizontal, {192, 352, 361, 17}, max_screen_x)),
      coords_label(make_auto_label(form, "coords_label", {192, 112})), state_(state),
      messages_(messages) {
    place->move(192, 128);
    // The bars stay above the tiles where the last row and column reach in.
    place->lower();
    h_scroll->setAccessibleName(QStringLiteral("Viewport column"));
    v_scroll->setAccessibleName(QStringLiteral("Viewport row"));
    connect(place, &TileGrid::place_clicked, this, &Viewport::show_cell_report);
    connect(h_scroll, &QScrollBar::valueChanged, this, &Viewport::draw_screen);
    connect(v_scroll, &QScrollBar::valueChanged, this, &Viewport::draw_screen);
}

void Viewport::draw_screen() {
    // The casts narrow from int, so the bars' values must stay within 16 bits.
    state_.screen_x = static_cast<std::int16_t>(h_scroll->value());
    state_.screen_y = static_cast<std::int16_t>(v_scroll->value());

    TileLooks looks;
    for (int tile = 0; tile < tile_count; ++tile) {
        const Cell cell = tile_cell(tile, state_.screen_x, state_.screen_y);
        const std::uint8_t attribute = state_.screen_clr(cell.x, cell.y);
        // Filled by position, background before foreground; both come from the one attribute byte.
        looks[static_cast<std::size_t>(tile)] = {
            palette_rgb(background_of(attribute)),
            palette_rgb(foreground_of(attribute)),
            windows_1252_character(state_.screen_chr(cell.x, cell.y)),
        };
    }
    place->set_tiles(looks, {state_.screen_x, state_.screen_y});
    set_auto_caption(coords_label,
                     QString::fromStdString(coords_caption(state_.screen_x, state_.screen_y)));
    // Sent last, so that receivers find the state, tiles and caption already in agreement.
    emit screen_drawn();
}

void Viewport::show_cell_report(int tile) const {
    messages_.inform(QString::fromStdString(cell_report(state_, tile)));
}

} // namespace tilvern
