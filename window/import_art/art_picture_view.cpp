/*
 * Paints art by turning the exposed pixels into cells, having those cells drawn as colour numbers
 * and showing them as an indexed image, with the outline on top. show_art and set_outline only
 * change what is held and ask for a repaint; paintEvent does all the drawing.
 */
#include "window/import_art/art_picture_view.h"

#include "document/attribute.h"
#include "text_mode/glyph_table.h"
#include "window/pictures/vga_rgb.h"

#include <QImage>
#include <QPaintEvent>
#include <QPainter>

namespace tilvern {
namespace {

// The cells a rectangle of pixels touches.
ArtArea cells_under(QRect pixels) {
    // right() and bottom() are the last pixels inside the rectangle, hence the + 1: at 8 pixels a
    // cell, pixels 6 to 17 touch columns 0 to 2, a width of 3.
    const int left = pixels.left() / glyph_width;
    const int top = pixels.top() / glyph_height;
    return {left, top, pixels.right() / glyph_width - left + 1,
            pixels.bottom() / glyph_height - top + 1};
}

QList<QRgb> vga_colour_table() {
    QList<QRgb> table;
    for (int colour = 0; colour < colour_count; ++colour) {
        table.append(vga_rgb(colour));
    }
    return table;
}

// A ring one pixel wide just inside the rectangle.
void fill_ring(QPainter& painter, QRect rect, const QColor& colour) {
    painter.setPen(colour);
    painter.setBrush(Qt::NoBrush);
    // A one-pixel pen draws a rectangle's right and bottom edges one pixel beyond its size, so
    // both are drawn in by one.
    painter.drawRect(rect.adjusted(0, 0, -1, -1));
}

} // namespace

ArtPictureView::ArtPictureView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("art_picture"));
    // Qt no longer clears the background, so paintEvent has to fill all of the exposed area
    // itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void ArtPictureView::show_art(std::shared_ptr<const Art> art) {
    // The art must not be null, as its size is read just below. The old outline goes because its
    // cells belonged to the art before.
    art_ = std::move(art);
    outline_.reset();
    resize(pixel_rect({0, 0, art_->width(), art_->height()}).size());
    update();
}

void ArtPictureView::set_outline(std::optional<ArtArea> cells) {
    if (cells == outline_) {
        return;
    }
    // The old cells are repainted to wipe the old rings, the new ones to draw theirs.
    if (outline_) {
        update(pixel_rect(*outline_));
    }
    outline_ = cells;
    if (outline_) {
        update(pixel_rect(*outline_));
    }
}

QRect ArtPictureView::pixel_rect(ArtArea cells) {
    return {cells.column * glyph_width, cells.row * glyph_height, cells.width * glyph_width,
            cells.height * glyph_height};
}

// The outline is two rings, black outside and white within, as the whole
// screen outlines the viewport's cells, so that one of them stands out on
// any colour.
void ArtPictureView::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    const QRect area = event->rect();
    painter.fillRect(area, Qt::black);
    if (art_ == nullptr) {
        return;
    }
    const ArtArea cells = clipped_to_art(*art_, cells_under(area));
    const ColourPicture colours = draw_art_colours(*art_, cells);
    if (!colours.colours.empty()) {
        // The image is laid over the buffer in colours, which must outlive it. The row length is
        // passed because the rows are packed, while QImage would otherwise expect each to start on
        // a four-byte boundary.
        QImage image(colours.colours.data(), colours.width, colours.height, colours.width,
                     QImage::Format_Indexed8);
        static const QList<QRgb> table = vga_colour_table();
        image.setColorTable(table);
        painter.drawImage(pixel_rect(cells).topLeft(), image);
    }
    if (outline_ && outline_->width > 0 && outline_->height > 0) {
        const QRect outline = pixel_rect(*outline_);
        if (area.intersects(outline)) {
            fill_ring(painter, outline, Qt::black);
            fill_ring(painter, outline.adjusted(1, 1, -1, -1), Qt::white);
        }
    }
}

} // namespace tilvern
