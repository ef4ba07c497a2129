#pragma once
// A one-pixel rectangle outline in the window-text colour, drawn over the
// control beneath it as its frame; clicks pass through it.

#include <QWidget>

namespace tilvern {

class OutlineShape : public QWidget {
  public:
    OutlineShape(QWidget* parent, const char* name, QRect place);

  protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace tilvern
