#pragma once
// A scroll bar whose Left and Right arrow keys move a horizontal bar the way
// they point. The toolkit's own bar (Qt 6.4) turns them round: it inverts
// its controls so that the wheel scrolls the right way, and the arrow keys
// of a horizontal bar get inverted with it. The wheel and every other key
// stay as the toolkit has them.

#include <QScrollBar>

namespace tilvern {

class ScrollBar : public QScrollBar {
    Q_OBJECT

  public:
    ScrollBar(Qt::Orientation orientation, QWidget* parent);

  protected:
    void keyPressEvent(QKeyEvent* event) override;
};

} // namespace tilvern
