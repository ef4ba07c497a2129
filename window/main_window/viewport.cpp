#include "window/main_window/viewport.h"

#include "document/cell_report.h"
#include "document/viewport_cells.h"
#include "document/windows_1252.h"
#include "window/controls/controls.h"
#include "window/main_window/main_form_layout.h"
#include "window/pictures/tile_palette.h"

#include <QLabel>
#include <QScrollBar>
#include <QSignalBlocker>

namespace tilvern {

Viewport::Viewport(QWidget* form, ScreenSession& session, MessageSeam& messages)
    : QObject(form), place(new TileGrid(form)),
      v_scroll(make_scroll_bar(form, main_form_control("v_scroll"))),
      h_scroll(make_scroll_bar(form, main_form_control("h_scroll"))),
      coords_label(make_label(form, main_form_control("coords_label"))), session_(session),
      messages_(messages) {
    static_assert(main_form_control("h_scroll").limit == max_screen_x);
    static_assert(main_form_control("v_scroll").limit == max_screen_y);
    const ControlLayout& tiles = main_form_control("place");
    place->move(tiles.left, tiles.top);
    // The bars stay above the tiles where the last row and column reach in.
    place->lower();
    h_scroll->setAccessibleName(QStringLiteral("Viewport column"));
    v_scroll->setAccessibleName(QStringLiteral("Viewport row"));
    connect(place, &TileGrid::place_clicked, this, &Viewport::show_cell_report);
    connect(h_scroll, &QScrollBar::valueChanged, this, &Viewport::draw_screen);
    connect(v_scroll, &QScrollBar::valueChanged, this, &Viewport::draw_screen);
    connect(&session_, &ScreenSession::screen_changed, this, &Viewport::draw_screen);
    connect(&session_, &ScreenSession::origin_changed, this, &Viewport::follow_origin);
}

void Viewport::draw_screen() {
    session_.set_origin({h_scroll->value(), v_scroll->value()});
    const EditorState& state = session_.state();

    TileLooks looks;
    for (int tile = 0; tile < tile_count; ++tile) {
        const Cell cell = tile_cell(tile, state.screen_x, state.screen_y);
        const std::uint8_t attribute = state.screen_clr(cell.x, cell.y);
        looks[static_cast<std::size_t>(tile)] = {
            tile_palette_rgb(background_of(attribute)),
            tile_palette_rgb(foreground_of(attribute)),
            windows_1252_character(state.screen_chr(cell.x, cell.y)),
        };
    }
    place->set_tiles(looks, {state.screen_x, state.screen_y});
    set_auto_caption(coords_label,
                     QString::fromStdString(coords_caption(state.screen_x, state.screen_y)));
}

// An origin the bars already show is one their own change handler gave the
// session, and that handler draws. Any other is moved to by both bars at
// once, without their handlers, which would give the session an origin
// moved by one bar only: then one redraw shows it, from the bars.
void Viewport::follow_origin(Cell origin) {
    if (origin == Cell{h_scroll->value(), v_scroll->value()}) {
        return;
    }
    {
        const QSignalBlocker h_blocker(h_scroll);
        const QSignalBlocker v_blocker(v_scroll);
        h_scroll->setValue(origin.x);
        v_scroll->setValue(origin.y);
    }
    draw_screen();
}

void Viewport::show_cell_report(int tile) const {
    messages_.inform(QString::fromStdString(cell_report(session_.state(), tile)));
}

} // namespace tilvern
