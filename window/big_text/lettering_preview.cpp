/*
 * Paints a screen picture with a dotted outline round the lettering. show_screen() updates the
 * picture and marks what must be repainted, and paintEvent() copies only that area.
 */
#include "window/big_text/lettering_preview.h"

#include <QPaintEvent>
#include <QPainter>

namespace tilvern {

LetteringPreview::LetteringPreview(QWidget* parent)
    : QWidget(parent),
      picture_(std::make_unique<ScreenPicture>(ScreenLook::tiles, devicePixelRatioF())) {
    setFixedSize(screen_picture_size);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void LetteringPreview::show_screen(const ScreenSnapshot& screen, ScreenLook look,
                                   std::optional<QRect> lettering) {
    // A picture is made for one look and one pixel ratio, so a change of either needs a new one
    // and a full repaint.
    if (look != picture_->look() || devicePixelRatioF() != picture_->device_pixel_ratio()) {
        picture_ = std::make_unique<ScreenPicture>(look, devicePixelRatioF());
        update();
    }
    update(picture_->show(screen.screen_chr, screen.screen_clr));
    if (lettering != outline_) {
        // outline_pixels() reads outline_, so it is called before the change to erase the old
        // outline and after it to draw the new.
        update(outline_pixels());
        outline_ = lettering;
        update(outline_pixels());
    }
}

QRect LetteringPreview::outline_pixels() const {
    if (!outline_) {
        return {};
    }
    return {outline_->left() * screen_cell_width, outline_->top() * screen_cell_height,
            outline_->width() * screen_cell_width, outline_->height() * screen_cell_height};
}

void LetteringPreview::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    painter.drawImage(event->rect(), picture_->image(),
                      QRectF(event->rect().topLeft() * picture_->device_pixel_ratio(),
                             event->rect().size() * picture_->device_pixel_ratio()));
    if (outline_) {
        painter.setPen(QPen(Qt::white, 1, Qt::DotLine));
        // A one-pixel pen draws a pixel beyond the rectangle's width and height; shrinking it
        // keeps the outline inside the area that show_screen() repaints.
        painter.drawRect(outline_pixels().adjusted(0, 0, -1, -1));
    }
}

} // namespace tilvern
