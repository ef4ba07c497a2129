#pragma once
// The viewport: the tiles, the two scroll bars that move the 15 x 7 window
// over the screen, `coords_label`, and the cell report a tile click opens.
// It redraws whenever the session tells of a change of the screen, and on
// every change of a bar; of the session's state it sets just the origin.
// The bars follow every origin the session tells of, so that an origin set
// elsewhere (a click in the whole-screen window) moves them too.

#include "session/screen_session.h"
#include "window/controls/message_seam.h"
#include "window/main_window/tile_grid.h"

#include <QObject>

class QLabel;
class QScrollBar;
class QWidget;

namespace tilvern {

class Viewport : public QObject {
    Q_OBJECT

  public:
    // Creates the controls as children of form, at their places.
    Viewport(QWidget* form, ScreenSession& session, MessageSeam& messages);

    // Brings every tile and `coords_label` up to date with the screen at the
    // scroll bars' origin, which it gives the session.
    void draw_screen();

    TileGrid* const place;
    QScrollBar* const v_scroll;
    QScrollBar* const h_scroll;
    QLabel* const coords_label;

  private:
    void follow_origin(Cell origin);
    void show_cell_report(int tile) const;

    ScreenSession& session_;
    MessageSeam& messages_;
};

} // namespace tilvern
