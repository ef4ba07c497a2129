#pragma once
// The preview of big text: the screen as it will be once the lettering is
// placed, in a look of the whole-screen window, 8 x 16 pixels a cell, the
// lettering's cells outlined. Only the cells that change are drawn again.

#include "document/screen_snapshot.h"
#include "window/pictures/screen_look.h"
#include "window/pictures/screen_picture.h"

#include <memory>
#include <optional>

#include <QRect>
#include <QWidget>

namespace tilvern {

class LetteringPreview : public QWidget {
  public:
    explicit LetteringPreview(QWidget* parent = nullptr);

    // Shows the screen in the look, the cells of `lettering` (in cells,
    // clipped to the screen) outlined; nothing outlines none.
    void show_screen(const ScreenSnapshot& screen, ScreenLook look, std::optional<QRect> lettering);
    ScreenLook look() const { return picture_->look(); }
    // The screen as shown, without the outline.
    const QImage& picture() const { return picture_->image(); }
    std::optional<QRect> outline() const { return outline_; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QRect outline_pixels() const;

    std::unique_ptr<ScreenPicture> picture_;
    std::optional<QRect> outline_;
};

} // namespace tilvern
