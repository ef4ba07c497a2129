/*
 * Draws all of the screen from a picture kept in picture_, rings three areas over it, and turns
 * mouse events into signals that speak of cells. The setters compare new state with old and ask
 * for a repaint of what differs; paintEvent then copies the asked part from the picture and lays
 * the rings on top, so the picture itself holds none. The mouse handlers follow one of two paths
 * by mode_: Point mode tells clicks from drags by pressed_cell_ and drag_end_, while Paint and
 * Select report a press, its moves and its end by held_cell_. Nothing here changes the screen; the
 * form's slots act on the signals.
 */
#include "window/whole_screen/whole_screen_grid.h"

#include "text_mode/png_encoder.h"
#include "text_mode/screen_pixels.h"
#include "window/controls/spoken_text.h"
#include "window/pictures/picture_file.h"

#include <algorithm>
#include <utility>

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

namespace tilvern {
namespace {

// The pixels along the inside of the rectangle's edges; filled rather than
// stroked, so that they cover whole pixels at any pixel ratio.
void fill_ring(QPainter& painter, QRect rect, const QColor& colour) {
    // QRect's bottom() and right() are the last row and column inside it, so the ring stays within
    // rect and a repaint of rect covers it.
    painter.fillRect(rect.x(), rect.y(), rect.width(), 1, colour);
    painter.fillRect(rect.x(), rect.bottom(), rect.width(), 1, colour);
    painter.fillRect(rect.x(), rect.y(), 1, rect.height(), colour);
    painter.fillRect(rect.right(), rect.y(), 1, rect.height(), colour);
}

// How many cells of the given size a pixel lies past an edge (0 for the
// first), either way.
int cells_past(int pixels, int size) {
    // Division that rounds down, as C++ rounds toward zero. With a size of 8, pixels 0 to 7 give
    // 0, -1 to -8 give -1 and -9 gives -2; plain division would give 0 for -1 and so take it for a
    // cell on the grid.
    return pixels >= 0 ? pixels / size : (pixels + 1) / size - 1;
}

const QColor selection_colour(0x00, 0xE0, 0xFF);

} // namespace

WholeScreenGrid::WholeScreenGrid(QWidget* parent)
    : QWidget(parent),
      picture_(std::make_unique<ScreenPicture>(ScreenLook::tiles, devicePixelRatioF())) {
    setObjectName(QStringLiteral("whole_screen_grid"));
    setAccessibleName(QStringLiteral("Whole screen"));
    // Qt then erases nothing before a paint, so paintEvent has to cover every pixel of the asked
    // area, which its drawImage does.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Without tracking, moves would come only with a button down, and the cell under an idle
    // pointer would go unreported.
    setMouseTracking(true);
    setFixedSize(cell_geometry().size());
}

void WholeScreenGrid::show_screen(const Plane& chr, const Plane& clr, Cell origin) {
    const QRect changed = picture_->show(chr, clr);
    if (!changed.isEmpty()) {
        update(changed);
    }
    if (origin != origin_) {
        // Both places are repainted: the old one to take the outline off, the new one to put it
        // on.
        update(outline_rect(origin_));
        update(outline_rect(origin));
        origin_ = origin;
    }
}

void WholeScreenGrid::set_look(ScreenLook look) {
    if (look != picture_->look()) {
        redraw_picture(look, picture_->device_pixel_ratio());
        update();
    }
}

void WholeScreenGrid::set_pc_text_shape(PictureShape shape) {
    // Kept in the tiles look as well, where it shows nothing yet; shape_in hands it over when the
    // look next becomes PC text.
    pc_text_shape_ = {.nine_dot = shape.nine_dot, .aspect = shape.aspect};
    if (look() == ScreenLook::pc_text) {
        redraw_picture(look(), picture_->device_pixel_ratio());
        update();
    }
}

PictureShape WholeScreenGrid::shape_in(ScreenLook look) const {
    return look == ScreenLook::pc_text ? pc_text_shape_ : PictureShape{};
}

// The old picture goes before the new one is made, so that the new one can
// take its memory instead of the heap growing by a picture (920 KiB) for it.
void WholeScreenGrid::redraw_picture(ScreenLook look, qreal device_pixel_ratio) {
    // Copies, as the planes have to outlive the picture that the reset destroys. The old size is
    // read before it for the same reason.
    const Plane chr = picture_->chr();
    const Plane clr = picture_->clr();
    const QSize size = cell_geometry().size();
    picture_.reset();
    picture_ = std::make_unique<ScreenPicture>(look, device_pixel_ratio, shape_in(look));
    picture_->show(chr, clr);
    if (cell_geometry().size() != size) {
        setFixedSize(cell_geometry().size());
    }
}

QImage WholeScreenGrid::picture_at_96_dpi() const {
    if (picture_->device_pixel_ratio() == 1) {
        return picture_->image();
    }
    // At a ratio of 1.5, say, the shown picture is drawn for the display, so the same planes are
    // drawn afresh at 1 and the export doesn't depend on the display.
    ScreenPicture picture(picture_->look(), 1, cell_geometry().shape());
    picture.show(picture_->chr(), picture_->clr());
    return picture.image();
}

bool WholeScreenGrid::export_png(const QString& path) const {
    if (look() != ScreenLook::pc_text) {
        return save_png(picture_at_96_dpi(), path);
    }
    const std::optional<PngBytes> png =
        encode_png(draw_screen_colours(picture_->chr(), picture_->clr(), cell_geometry().shape()));
    // A failed encoding gives false, just as a failed save does, and then no save is tried.
    return png && save_png(*png, path);
}

QString WholeScreenGrid::row_text(int y) const {
    QString text;
    for (int x = 0; x < screen_width; ++x) {
        const char32_t character = look_character(look(), picture_->chr()(x, y));
        // A control character is no text to read out; its cell shows no letter.
        text += is_control_character(character) ? QStringLiteral(" ")
                                                : QString::fromUcs4(&character, 1);
    }
    return text;
}

// The last cell is inclusive, hence the 1 taken off: from an origin at column 3 the outline ends
// at column 3 + viewport_columns - 1.
QRect WholeScreenGrid::outline_rect(Cell origin) const {
    return cell_geometry().cells_rect(
        origin, {origin.x + viewport_columns - 1, origin.y + viewport_rows - 1});
}

QRect WholeScreenGrid::area_rect(CellArea area) const {
    return cell_geometry().cells_rect(area.first, area.last);
}

void WholeScreenGrid::set_tool_area(std::optional<CellArea> area) {
    if (area == tool_area_) {
        return;
    }
    // The area left and the area taken are both repainted. update() only queues a paint, so
    // tool_area_ is already the new one when paintEvent reads it.
    if (tool_area_) {
        update(area_rect(*tool_area_));
    }
    if (area) {
        update(area_rect(*area));
    }
    tool_area_ = area;
}

// Forgets a press under way without a signal, so its later release emits nothing. The caller has
// to end what the press began, as the form's take_mode does before it calls this.
void WholeScreenGrid::set_mode(PointerMode mode) {
    mode_ = mode;
    pressed_cell_.reset();
    drag_end_.reset();
    held_cell_.reset();
}

void WholeScreenGrid::set_selection(std::optional<CellArea> area) {
    if (area == selection_) {
        return;
    }
    if (selection_) {
        update(area_rect(*selection_));
    }
    if (area) {
        update(area_rect(*area));
    }
    selection_ = area;
}

// Off the picture, its cells go on at the size of its last ones.
Cell WholeScreenGrid::cell_reached(QPoint point) const {
    // The result may lie outside the screen, so a slot of press_moved must cope with that. The
    // first pixel past the right edge gives cells_past(0) = 0 and so column screen_width; the
    // first one left of the picture gives column -1.
    const ScreenGeometry& geometry = cell_geometry();
    Cell cell = geometry.nearest_cell(point);
    const QSize size = geometry.size();
    const int row_height = geometry.row_top(screen_height) - geometry.row_top(screen_height - 1);
    if (point.x() < 0 || point.x() >= size.width()) {
        cell.x = point.x() < 0
                     ? cells_past(point.x(), geometry.cell_width())
                     : screen_width + cells_past(point.x() - size.width(), geometry.cell_width());
    }
    if (point.y() < 0 || point.y() >= size.height()) {
        cell.y = point.y() < 0 ? cells_past(point.y(), row_height)
                               : screen_height + cells_past(point.y() - size.height(), row_height);
    }
    return cell;
}

// The outline is two rings inside the outlined cells, black outside and
// white within, so that one of them stands out on any colour; the tool's
// cells are ringed yellow within black, over the viewport's outline, and
// the selection cyan within black, over both.
void WholeScreenGrid::paintEvent(QPaintEvent* event) {
    // The ratio can change while the window lives, as when it moves to another display; the
    // picture is redrawn before the painter copies from it.
    if (devicePixelRatioF() != picture_->device_pixel_ratio()) {
        redraw_picture(picture_->look(), devicePixelRatioF());
    }
    QPainter painter(this);
    const QRect area = event->rect();
    const qreal ratio = picture_->device_pixel_ratio();
    // The target is in widget units, the source in picture pixels: at a ratio of 1.5, x 10 and
    // width 20 are read from x 15 and width 30.
    painter.drawImage(
        area, picture_->image(),
        QRectF(area.x() * ratio, area.y() * ratio, area.width() * ratio, area.height() * ratio));
    const QRect outline = outline_rect(origin_);
    if (area.intersects(outline)) {
        fill_ring(painter, outline, Qt::black);
        fill_ring(painter, outline.adjusted(1, 1, -1, -1), Qt::white);
    }
    if (tool_area_ && area.intersects(area_rect(*tool_area_))) {
        const QRect ring = area_rect(*tool_area_);
        fill_ring(painter, ring, Qt::black);
        fill_ring(painter, ring.adjusted(1, 1, -1, -1), Qt::yellow);
    }
    if (selection_ && area.intersects(area_rect(*selection_))) {
        const QRect ring = area_rect(*selection_);
        fill_ring(painter, ring, Qt::black);
        fill_ring(painter, ring.adjusted(1, 1, -1, -1), selection_colour);
    }
}

void WholeScreenGrid::mousePressEvent(QMouseEvent* event) {
    if (mode_ != PointerMode::point) {
        const std::optional<Cell> cell = cell_at(event->position().toPoint());
        if (event->button() == Qt::LeftButton && cell) {
            // Only a left press on a cell sets held_cell_, and move and release signal only while
            // it is set, so no press_moved or press_ended comes without a press_started.
            held_cell_ = cell;
            emit press_started(*cell);
        }
        return;
    }
    pressed_cell_ =
        event->button() == Qt::LeftButton ? cell_at(event->position().toPoint()) : std::nullopt;
    // Shift counts as it was at the press; letting go of it before the button still makes a
    // Shift+click.
    shift_pressed_ = event->modifiers().testFlag(Qt::ShiftModifier);
    drag_end_.reset();
}

// A drag goes on past the grid's edge, held to its last row or column.
void WholeScreenGrid::mouseMoveEvent(QMouseEvent* event) {
    const QPoint point = event->position().toPoint();
    // Comes first in every mode, so the pointed cell is up to date before a drag's own signal is
    // handled.
    point_at(cell_at(point));
    if (mode_ != PointerMode::point) {
        const Cell reached = cell_reached(point);
        if (held_cell_ && !event->buttons().testFlag(Qt::LeftButton)) {
            held_cell_.reset(); // let go where the grid could not see it
            emit press_ended();
        } else if (held_cell_ && reached != *held_cell_) {
            held_cell_ = reached;
            emit press_moved(reached);
        }
        return;
    }
    if (!pressed_cell_ || !event->buttons().testFlag(Qt::LeftButton)) {
        return;
    }
    const Cell end = cell_geometry().nearest_cell(point);
    if (end == drag_end_) {
        return;
    }
    // Back on its first cell a drag is off, and a release there is a click again: press (5, 5),
    // move to (6, 5), return, release gives cell_clicked(5, 5). Moves within the pressed cell emit
    // this before any drag too, so the slot must allow for repeats.
    if (end == *pressed_cell_) {
        drag_end_.reset();
        emit drag_dropped();
        return;
    }
    drag_end_ = end;
    emit dragged(*pressed_cell_, end);
}

void WholeScreenGrid::mouseReleaseEvent(QMouseEvent* event) {
    if (mode_ != PointerMode::point) {
        if (event->button() == Qt::LeftButton && std::exchange(held_cell_, std::nullopt)) {
            emit press_ended();
        }
        return;
    }
    // Both are emptied before a signal goes out, so a slot finds no press under way.
    const std::optional<Cell> pressed = std::exchange(pressed_cell_, std::nullopt);
    const std::optional<Cell> dragged_to = std::exchange(drag_end_, std::nullopt);
    if (event->button() != Qt::LeftButton || !pressed) {
        return;
    }
    // With no drag, a click needs the release on the pressed cell itself. A press on an edge cell
    // let go just outside the grid is neither, as nearest_cell still gave the pressed cell but
    // cell_at gives none.
    if (dragged_to) {
        emit drag_ended(*pressed, *dragged_to);
    } else if (cell_at(event->position().toPoint()) == pressed) {
        if (shift_pressed_) {
            emit cell_shift_clicked(*pressed);
        } else {
            emit cell_clicked(pressed->x, pressed->y);
        }
    }
}

void WholeScreenGrid::leaveEvent(QEvent* event) {
    QWidget::leaveEvent(event);
    // Tells the form that no cell is pointed at, which also changes where a paste with nothing
    // selected goes.
    point_at(std::nullopt);
}

void WholeScreenGrid::point_at(std::optional<Cell> cell) {
    // Moves within one cell are told once, which spares the form rebuilding its status line for
    // each of them.
    if (cell != pointed_cell_) {
        pointed_cell_ = cell;
        emit cell_pointed(cell);
    }
}

} // namespace tilvern
