#pragma once
// One of the charts: 16 x 16 cells in the PC text-mode look, each one of the
// 256 values, value 16 x row + column. The characters chart draws each code
// as the game shows it, light grey on black; the attributes chart draws a
// sample character in each attribute. It reports the value under the
// pointer, a click on a value (press and release on the same cell) and a
// double-click.

#include "window/pictures/screen_picture.h"

#include <memory>
#include <optional>

#include <QWidget>

namespace tilvern {

enum class ChartKind { characters, attributes };

class ChartGrid : public QWidget {
    Q_OBJECT

  public:
    static constexpr int side = 16;

    // Each cell is 8 x 16 pixels times zoom.
    ChartGrid(ChartKind kind, int zoom, QWidget* parent = nullptr);

    ChartKind kind() const { return kind_; }
    int zoom() const { return zoom_; }
    // With blinking on, the attributes chart shows the blink's shown phase.
    void set_blinking(bool blinking);
    bool blinking() const { return blinking_; }

    QRect cell_rect(int value) const;
    std::optional<int> value_at(QPoint point) const;
    // What the cell of value is: "code 201 ╔", or
    // "attribute 31: bright white on blue".
    QString value_words(int value) const;

  signals:
    void value_pointed(std::optional<int> value);
    void value_clicked(int value);
    void value_double_clicked(int value);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

  private:
    void draw_picture(qreal device_pixel_ratio);
    void point_at(std::optional<int> value);

    ChartKind kind_;
    int zoom_;
    bool blinking_ = false;
    std::unique_ptr<ScreenPicture> picture_;
    std::optional<int> pressed_value_;
    std::optional<int> pointed_value_;
};

} // namespace tilvern
