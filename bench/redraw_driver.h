#pragma once
// The viewport's redraw on a shown main window, for the redraw benchmark and
// its instruction count. Each redraw returns only once the paint it caused
// has run and reached the window's backing store, and the paints are counted
// so that a redraw that painted nothing can be told from one that did.

#include "document/editor_state.h"
#include "window/controls/message_seam.h"
#include "window/main_window/main_form.h"

#include <optional>

#include <QObject>
#include <QTemporaryDir>

namespace tilvern::bench {

// Answers every message box at once, so nothing waits for a user.
class SilentMessages final : public MessageSeam {
  public:
    MessageAnswer show(MessageIcon, const QString&, MessageButtons buttons) override {
        return buttons == MessageButtons::yes_no ? MessageAnswer::yes : MessageAnswer::ok;
    }
};

class PaintCounter : public QObject {
  public:
    explicit PaintCounter(QObject* widget);
    long paints() const { return paints_; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    long paints_ = 0;
};

// Whether the whole-screen window is open beside the main window.
enum class WholeScreen { closed, open };

class RedrawDriver {
  public:
    // Shows a main window (needs a QApplication) and waits for its first
    // frame, and the whole-screen window's when it is to be open. The screen
    // then alternates between two patterns that differ in every cell's
    // character, background and foreground.
    explicit RedrawDriver(WholeScreen whole_screen = WholeScreen::closed);

    // Swaps in the other pattern, so every tile changes, and redraws.
    void redraw_every_tile_changed();
    // Redraws a screen that has not changed since the last redraw.
    void redraw_nothing_changed();

    // Paint events the tile grid has had so far.
    long tile_paints() const { return counter_.paints(); }
    // Paint events the whole-screen grid has had so far (0 when closed).
    long whole_screen_paints() const {
        return whole_screen_counter_ ? whole_screen_counter_->paints() : 0;
    }
    MainForm& form() { return form_; }

    // Whether the window, as the redraws so far left it on screen, looks as
    // it does painted afresh: the redraws lost no pixel on the way. Nothing
    // when the platform hands the window back at another size than a fresh
    // paint has (the offscreen platform does at a pixel ratio other than 1).
    std::optional<bool> shows_what_a_full_paint_shows();

  private:
    void paint();

    QTemporaryDir program_folder_;
    ScreenSession session_;
    SilentMessages messages_;
    MainForm form_;
    PaintCounter counter_;
    std::optional<PaintCounter> whole_screen_counter_;
    bool undone_ = false;
};

} // namespace tilvern::bench
