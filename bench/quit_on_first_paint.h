#pragma once
// Ends the application's event loop once the watched window has had its
// first paint, so a start-up can be timed from exec to the first frame.

#include <QObject>

namespace tilvern::bench {

class QuitOnFirstPaint : public QObject {
  public:
    // Watches window, which must outlive this filter. The quit is posted, so
    // the paint that triggers it still runs to its end and reaches the screen.
    explicit QuitOnFirstPaint(QObject* window);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    bool quitting_ = false;
};

} // namespace tilvern::bench
