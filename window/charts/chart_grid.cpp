/*
 * Shows the 256 byte values as a 16 x 16 chart, either as characters in one attribute or as
 * attributes on one letter, and reports the mouse's dealings with them. The chart is drawn into a
 * ScreenPicture when first painted, and paintEvent() copies from that. Mouse positions become
 * values through value_at(), whose results feed the clicked, double-clicked and pointed signals.
 */
#include "window/charts/chart_grid.h"

#include "document/attribute.h"
#include "document/blinking.h"
#include "window/controls/cell_words.h"

#include <utility>

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

namespace tilvern {
namespace {

constexpr std::uint8_t plain_attribute = 0x07; // light grey on black, as the PC starts
constexpr std::uint8_t sample_code = 'A';

// Values run along the rows: column 3 of row 4 is 16 * 4 + 3 = 67.
int value_of(int column, int row) { return ChartGrid::side * row + column; }

} // namespace

ChartGrid::ChartGrid(ChartKind kind, int zoom, QWidget* parent)
    : QWidget(parent), kind_(kind), zoom_(zoom) {
    setObjectName(kind == ChartKind::characters ? QStringLiteral("character_chart")
                                                : QStringLiteral("attribute_chart"));
    setAccessibleName(kind == ChartKind::characters ? QStringLiteral("Characters")
                                                    : QStringLiteral("Attributes"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Without tracking, move events would come only while a button is held, and value_pointed
    // would miss plain hovering.
    setMouseTracking(true);
    setFixedSize(side * screen_cell_width * zoom, side * screen_cell_height * zoom);
}

void ChartGrid::set_blinking(bool blinking) {
    if (blinking != blinking_) {
        blinking_ = blinking;
        if (picture_ != nullptr) {
            draw_picture(picture_->device_pixel_ratio());
        }
        update();
    }
}

// The chart is the top left 16 x 16 cells of a screen picture drawn at the
// zoom times the pixel ratio: its own pixels, at the ratio, are the chart's.
void ChartGrid::draw_picture(qreal device_pixel_ratio) {
    Plane chr;
    Plane clr;
    for (int row = 0; row < side; ++row) {
        for (int column = 0; column < side; ++column) {
            const auto value = static_cast<std::uint8_t>(value_of(column, row));
            const bool characters = kind_ == ChartKind::characters;
            chr(column, row) = characters ? value : sample_code;
            const std::uint8_t attribute = characters ? plain_attribute : value;
            // The phase is fixed at shown, so the chart itself stays still even with blinking on.
            clr(column, row) =
                blinking_ ? blink_attribute(attribute, BlinkPhase::shown) : attribute;
        }
    }
    // At pixel ratio 1.5 and zoom 2 the picture is drawn at 3, which makes a cell 24 image pixels
    // wide: the 16 widget pixels it takes, times 1.5.
    picture_ = std::make_unique<ScreenPicture>(ScreenLook::pc_text, device_pixel_ratio * zoom_);
    picture_->show(chr, clr);
}

// The inverse of value_at(), for values 0 to 255: at zoom 2, value 67 is column 3 of row 4, so its
// rectangle starts at 48, 128.
QRect ChartGrid::cell_rect(int value) const {
    const int width = screen_cell_width * zoom_;
    const int height = screen_cell_height * zoom_;
    return {value % side * width, value / side * height, width, height};
}

std::optional<int> ChartGrid::value_at(QPoint point) const {
    // Points outside must be turned away first: integer division rounds towards zero, so a point 5
    // pixels left of the chart would count as column 0.
    if (!rect().contains(point)) {
        return std::nullopt;
    }
    return value_of(point.x() / (screen_cell_width * zoom_),
                    point.y() / (screen_cell_height * zoom_));
}

QString ChartGrid::value_words(int value) const {
    const auto byte = static_cast<std::uint8_t>(value);
    return kind_ == ChartKind::characters ? chart_code_words(ScreenLook::pc_text, byte)
                                          : chart_attribute_words(byte, blinking_);
}

void ChartGrid::paintEvent(QPaintEvent* event) {
    // The picture carries the ratio times the zoom, so that product is compared; moving to a
    // display with another ratio brings a redraw here.
    if (picture_ == nullptr || picture_->device_pixel_ratio() != devicePixelRatioF() * zoom_) {
        draw_picture(devicePixelRatioF());
    }
    QPainter painter(this);
    const QRect area = event->rect();
    const qreal ratio = devicePixelRatioF();
    // The source area is scaled by the ratio alone, because the widget's own size already includes
    // the zoom.
    painter.drawImage(
        area, picture_->image(),
        QRectF(area.x() * ratio, area.y() * ratio, area.width() * ratio, area.height() * ratio));
}

void ChartGrid::mousePressEvent(QMouseEvent* event) {
    // Pressing another button while the left is held clears the value, which cancels the click.
    pressed_value_ =
        event->button() == Qt::LeftButton ? value_at(event->position().toPoint()) : std::nullopt;
}

void ChartGrid::mouseReleaseEvent(QMouseEvent* event) {
    // The value is taken and cleared in one step, so a press gives at most one click. Pressing on
    // 65 and letting go on 66 gives none.
    const std::optional<int> pressed = std::exchange(pressed_value_, std::nullopt);
    if (event->button() == Qt::LeftButton && pressed &&
        value_at(event->position().toPoint()) == pressed) {
        emit value_clicked(*pressed);
    }
}

// The double-click's first click has picked the value already.
void ChartGrid::mouseDoubleClickEvent(QMouseEvent* event) {
    // Qt sends a release after the double-click too; with no pressed value it emits no further
    // click.
    pressed_value_.reset();
    const std::optional<int> value = value_at(event->position().toPoint());
    if (event->button() == Qt::LeftButton && value) {
        emit value_double_clicked(*value);
    }
}

void ChartGrid::mouseMoveEvent(QMouseEvent* event) {
    point_at(value_at(event->position().toPoint()));
}

void ChartGrid::leaveEvent(QEvent* event) {
    QWidget::leaveEvent(event);
    point_at(std::nullopt);
}

// Emits only when the value changes, so moving within one cell stays silent, and leaving the chart
// reports nothing pointed at once.
void ChartGrid::point_at(std::optional<int> value) {
    if (value != pointed_value_) {
        pointed_value_ = value;
        emit value_pointed(value);
    }
}

} // namespace tilvern
