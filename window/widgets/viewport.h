#pragma once
// The viewport: the tiles, the two scroll bars that move the 15 x 7 window
// over the screen, `coords_label`, and the cell report a tile click opens.
// It only reads the screen; of the shared state it writes just the origin.

#include "document/editor_state.h"
#include "window/widgets/message_seam.h"
#include "window/widgets/tile_grid.h"

#include <QObject>

class QLabel;
class QScrollBar;
class QWidget;

namespace tilvern {

class Viewport : public QObject {
    Q_OBJECT

  public:
    // Creates the controls as children of form, at their places.
    Viewport(QWidget* form, EditorState& state, MessageSeam& messages);

    // Brings every tile and `coords_label` up to date with the screen at the
    // scroll bars' origin, then tells whatever else shows the screen.
    void draw_screen();

    TileGrid* const place;
    QScrollBar* const v_scroll;
    QScrollBar* const h_scroll;
    QLabel* const coords_label;

  signals:
    // After every redraw: the screen and the origin as the tiles now show them.
    void screen_drawn();

  private:
    void show_cell_report(int tile) const;

    EditorState& state_;
    MessageSeam& messages_;
};

} // namespace tilvern
