#pragma once
// The charts window, "Tilvern - charts": all 256 characters and all 256
// attributes at once, in the PC text-mode look, each chart with a status
// line naming the cell under the pointer. Not modal. A click picks with the
// pickers, as if the value were typed and "<---" pressed:
// a character into `character_box` and the preview, an attribute into
// `colour_box` and the bars; a double-click also copies it into the tool
// panel's `chr_box` or `clr_box`.

#include "window/controls/window_settings.h"

#include <QWidget>

class QLabel;

namespace tilvern {

class ChartGrid;
class PickerWidgets;

class ChartsForm : public QWidget {
    Q_OBJECT

  public:
    // A window of its own that owner owns, picking with pickers, its place
    // kept in settings. The charts are drawn twice as large where the
    // screen has room for that.
    ChartsForm(QWidget* owner, PickerWidgets& pickers, WindowSettings& settings);

    ChartGrid* const character_chart;
    QLabel* const character_status;
    ChartGrid* const attribute_chart;
    QLabel* const attribute_status;

    // Whether the attributes chart shows the blink's shown phase.
    void set_blinking(bool blinking);

  protected:
    void keyPressEvent(QKeyEvent* event) override;

  private:
};

} // namespace tilvern
