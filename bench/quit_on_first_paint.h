#pragma once
// Ends the application's event loop once the watched window has had its
// first paint, so a start-up can be timed from exec to the first frame.
// When the frame is done it prints "first_paint_us N" to standard output,
// N being the wall clock (microseconds since the epoch, as bash's
// EPOCHREALTIME counts), so the caller can tell the start-up apart from the
// shut-down that follows; under callgrind it dumps the counts up to there.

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
