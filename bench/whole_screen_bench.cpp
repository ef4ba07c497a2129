// The whole-screen window: `draw_screen` with the window open, each call
// until both windows' paints are done, and the PNG export.

#include "bench/redraw_driver.h"
#include "window/whole_screen/whole_screen_form.h"
#include "window/whole_screen/whole_screen_grid.h"

#include <benchmark/benchmark.h>
#include <stdexcept>

#include <QCheckBox>
#include <QTemporaryDir>

namespace tilvern::bench {
namespace {

// Paints of the whole-screen grid per redraw: 1 when every cell changed,
// 0 when nothing did, so the figures below are known to include the paint.
void count_paints(benchmark::State& state, const RedrawDriver& driver, long paints_before) {
    state.counters["paints"] =
        benchmark::Counter(static_cast<double>(driver.whole_screen_paints() - paints_before),
                           benchmark::Counter::kAvgIterations);
}

void set_look(RedrawDriver& driver, bool pc_text) {
    driver.form().whole_screen()->pc_text_check->setChecked(pc_text);
    // Both patterns' glyphs rendered once in the look.
    driver.redraw_every_tile_changed();
    driver.redraw_every_tile_changed();
}

void BM_whole_screen_every_cell_changed(benchmark::State& state) {
    RedrawDriver driver(WholeScreen::open);
    set_look(driver, state.range(0) != 0);
    const long paints_before = driver.whole_screen_paints();
    for (auto _ : state) {
        driver.redraw_every_tile_changed();
    }
    count_paints(state, driver, paints_before);
}
BENCHMARK(BM_whole_screen_every_cell_changed)->ArgName("pc_text")->Arg(0)->Arg(1);

void BM_whole_screen_nothing_changed(benchmark::State& state) {
    RedrawDriver driver(WholeScreen::open);
    set_look(driver, state.range(0) != 0);
    const long paints_before = driver.whole_screen_paints();
    for (auto _ : state) {
        driver.redraw_nothing_changed();
    }
    count_paints(state, driver, paints_before);
}
BENCHMARK(BM_whole_screen_nothing_changed)->ArgName("pc_text")->Arg(0)->Arg(1);

// The export less the dialog and the message: the picture, encoded and
// written through a temporary file renamed over the last one.
void BM_export_png(benchmark::State& state) {
    RedrawDriver driver(WholeScreen::open);
    set_look(driver, state.range(0) != 0);
    const QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("screen.png"));
    const WholeScreenGrid& grid = *driver.form().whole_screen()->grid;
    for (auto _ : state) {
        if (!grid.export_png(path)) {
            throw std::runtime_error("the picture was not saved");
        }
    }
}
BENCHMARK(BM_export_png)->ArgName("pc_text")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace tilvern::bench
