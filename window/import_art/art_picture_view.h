#pragma once
// Art as PC text mode shows it, 8 x 16 pixels a cell, in a widget as large
// as the art, which a scroll area shows a part of; the cells an import
// takes are outlined. Only the cells a paint exposes are drawn, so art of
// any height costs a paint no more than the part seen.

#include "art_files/art_picture.h"
#include "formats/art.h"

#include <memory>
#include <optional>

#include <QWidget>

namespace tilvern {

class ArtPictureView : public QWidget {
  public:
    explicit ArtPictureView(QWidget* parent = nullptr);

    // Shows the art, the widget taking its size, without an outline.
    void show_art(std::shared_ptr<const Art> art);
    // Outlines the cells (nothing: none).
    void set_outline(std::optional<ArtArea> cells);
    const std::optional<ArtArea>& outline() const { return outline_; }

    // The pixels of the cells in the widget.
    static QRect pixel_rect(ArtArea cells);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    std::shared_ptr<const Art> art_;
    std::optional<ArtArea> outline_;
};

} // namespace tilvern
