// Pointing and its companions in the whole-screen window: one pointer move
// of a drag (the outline and the status line, painted), the charts' first
// paint, and one phase of the blink, counted in the cells it repaints.

#include "bench/grid_mouse.h"
#include "bench/redraw_driver.h"
#include "document/blinking.h"
#include "window/charts/charts_form.h"
#include "window/main_window/picker_widgets.h"
#include "window/main_window/tool_panel_widgets.h"
#include "window/whole_screen/whole_screen_form.h"
#include "window/whole_screen/whole_screen_grid.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QMouseEvent>
#include <QPushButton>

namespace tilvern::bench {
namespace {

// A rectangle dragged from (10, 5), its far corner moving between (40, 15)
// and (41, 16): each move outlines other cells and says other words, and
// the paint it asks for is done.
void BM_drag_pointer_move(benchmark::State& state) {
    RedrawDriver driver(WholeScreen::open);
    driver.form().tool_panel->tool_button[3]->click();
    WholeScreenGrid* grid = driver.form().whole_screen()->grid;
    send_mouse(grid, QEvent::MouseButtonPress, {10, 5}, Qt::LeftButton);
    bool far = false;
    for (auto _ : state) {
        far = !far;
        send_mouse(grid, QEvent::MouseMove, far ? Cell{41, 16} : Cell{40, 15}, Qt::LeftButton);
        QApplication::processEvents();
    }
    send_mouse(grid, QEvent::MouseButtonRelease, {40, 15}, Qt::NoButton);
}
BENCHMARK(BM_drag_pointer_move)->Unit(benchmark::kMicrosecond);

// A charts window made and painted whole, its glyphs drawn afresh.
void BM_charts_first_paint(benchmark::State& state) {
    RedrawDriver driver(WholeScreen::open);
    WindowSettings nothing_kept;
    for (auto _ : state) {
        ChartsForm charts(driver.form().whole_screen(), *driver.form().pickers, nothing_kept);
        benchmark::DoNotOptimize(charts.grab());
    }
}
BENCHMARK(BM_charts_first_paint)->Unit(benchmark::kMillisecond);

// A screen whose 8 x 4 cells at (20, 6) blink, handed to the picture in
// each phase in turn: "cells" is the area the picture asks to repaint.
void BM_blink_phase(benchmark::State& state) {
    EditorState screen;
    for (int y = 0; y < screen_height; ++y) {
        for (int x = 0; x < screen_width; ++x) {
            const bool blinking = x >= 20 && x < 28 && y >= 6 && y < 10;
            screen.screen_chr(x, y) = 'A';
            screen.screen_clr(x, y) = blinking ? 0x9F : 0x1F;
        }
    }
    const Plane phases[] = {blink_plane(screen.screen_clr, BlinkPhase::shown),
                            blink_plane(screen.screen_clr, BlinkPhase::hidden)};
    ScreenPicture picture(ScreenLook::pc_text, 1);
    picture.show(screen.screen_chr, phases[1]);
    std::size_t phase = 0;
    double cells = 0;
    for (auto _ : state) {
        const QRect changed = picture.show(screen.screen_chr, phases[phase]);
        cells += changed.width() / screen_cell_width * (changed.height() / screen_cell_height);
        phase = 1 - phase;
    }
    state.counters["cells"] = benchmark::Counter(cells, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_blink_phase)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace tilvern::bench
