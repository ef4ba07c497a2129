#pragma once
// The whole-screen grid: all 80 x 23 cells at 8 x 16 pixels each, cell
// (x, y) at (8x, 16y), in one of the two looks, with the cells the viewport
// shows outlined. In PC text mode its cells may be 9 pixels wide and drawn
// with a 4:3 screen's aspect (ScreenGeometry); it is as large as they make
// it. It shows only what it is given. It reports the pointer:
// the cell under it, a plain click on a cell (press and release on the same
// cell) for the viewport to follow, a Shift+click, and a drag from one cell
// to another while it goes on and where it ends. During a drag it outlines
// the cells it is given as the tool's.
//
// That is pointing, the grid's first mode. In the others, painting and
// selecting, it reports a press of the left button instead: where it began,
// each cell it reaches (past the grid's edges too) and its end. It outlines
// the selection it is given in a colour of its own.

#include "document/plane.h"
#include "document/viewport_cells.h"
#include "tools/pointing.h"
#include "window/pictures/screen_look.h"
#include "window/pictures/screen_picture.h"

#include <memory>
#include <optional>

#include <QImage>
#include <QString>
#include <QWidget>

namespace tilvern {

enum class PointerMode { point, paint, select };

class WholeScreenGrid : public QWidget {
    Q_OBJECT

  public:
    explicit WholeScreenGrid(QWidget* parent = nullptr);

    // Shows the screen with the viewport's origin; repaints only the cells
    // that changed, and the outline when it moved.
    void show_screen(const Plane& chr, const Plane& clr, Cell origin);
    void set_look(ScreenLook look);
    ScreenLook look() const { return picture_->look(); }
    // The nine-pixel cells and the aspect of PC text mode, taken in that
    // look only; the scale and the blink are not the grid's.
    void set_pc_text_shape(PictureShape shape);
    const ScreenGeometry& cell_geometry() const { return picture_->geometry(); }

    // The screen as shown, without the outline, at 96 dpi (640 x 368 and
    // as the PC text shape makes it).
    QImage picture_at_96_dpi() const;
    // Whether that picture was written to path as a PNG; in PC text mode the
    // very file text_mode/ writes.
    bool export_png(const QString& path) const;
    // Row y's characters in the look shown, controls as blanks.
    QString row_text(int y) const;

    QRect cell_rect(Cell cell) const { return cell_geometry().cell_rect(cell); }
    std::optional<Cell> cell_at(QPoint point) const { return cell_geometry().cell_at(point); }
    // The cells the viewport at origin shows.
    QRect outline_rect(Cell origin) const;
    QRect area_rect(CellArea area) const;

    // The cells outlined as a tool's, or nothing.
    void set_tool_area(std::optional<CellArea> area);
    std::optional<CellArea> tool_area() const { return tool_area_; }

    // What the pointer's presses do; a press under way ends with no report.
    void set_mode(PointerMode mode);
    PointerMode mode() const { return mode_; }
    // The cells outlined as the selection, or nothing.
    void set_selection(std::optional<CellArea> area);
    std::optional<CellArea> selection() const { return selection_; }

  signals:
    void cell_clicked(int x, int y);
    void cell_shift_clicked(tilvern::Cell cell);
    // The pointer is over cell, or (nothing) over no cell.
    void cell_pointed(std::optional<tilvern::Cell> cell);
    // A drag from a has reached b, or has been let go there.
    void dragged(tilvern::Cell a, tilvern::Cell b);
    void drag_ended(tilvern::Cell a, tilvern::Cell b);
    // The drag came back to where it started, or was given up.
    void drag_dropped();
    // Painting and selecting: the left button went down on cell, the
    // pointer reached cell while it was held (a cell off the screen beyond
    // the grid's edges), and the button came up.
    void press_started(tilvern::Cell cell);
    void press_moved(tilvern::Cell cell);
    void press_ended();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

  private:
    // The picture drawn afresh from its own codes, in another look or at
    // another pixel ratio.
    void redraw_picture(ScreenLook look, qreal device_pixel_ratio);
    // The shape the picture is drawn in, in the look.
    PictureShape shape_in(ScreenLook look) const;

    void point_at(std::optional<Cell> cell);
    // The cell a point lies in, on the grid or past its edges.
    Cell cell_reached(QPoint point) const;

    std::unique_ptr<ScreenPicture> picture_;
    PictureShape pc_text_shape_;
    Cell origin_;
    std::optional<Cell> pressed_cell_;
    bool shift_pressed_ = false;
    std::optional<Cell> pointed_cell_;
    std::optional<Cell> drag_end_;
    std::optional<CellArea> tool_area_;
    PointerMode mode_ = PointerMode::point;
    std::optional<Cell> held_cell_; // the last cell a press reached
    std::optional<CellArea> selection_;
};

} // namespace tilvern
