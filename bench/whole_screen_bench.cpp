// The whole-screen window: `draw_screen` with the window open, each call
// until both windows' paints are done, and the PNG export.

#include "bench/redraw_driver.h"
#include "window/whole_screen/whole_screen_form.h"
#include "window/whole_screen/whole_screen_grid.h"

#include <benchmark/benchmark.h>
#include <cstdint>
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

// The look of the arguments: PC text mode or the tiles', and in PC text
// mode nine-pixel cells and a 4:3 screen's aspect or not.
void set_look(RedrawDriver& driver, const benchmark::State& state) {
    WholeScreenForm& view = *driver.form().whole_screen();
    view.pc_text_check->setChecked(state.range(0) != 0);
    view.nine_dot_check->setChecked(state.range(1) != 0);
    view.aspect_check->setChecked(state.range(2) != 0);
    // Both patterns' glyphs rendered once in the look.
    driver.redraw_every_tile_changed();
    driver.redraw_every_tile_changed();
}

// The tiles' look, then PC text mode in each of its shapes.
void every_look(benchmark::internal::Benchmark* benchmark) {
    benchmark->ArgNames({"pc_text", "nine_dot", "aspect"});
    benchmark->Args({0, 0, 0});
    for (const std::int64_t nine_dot : {0, 1}) {
        for (const std::int64_t aspect : {0, 1}) {
            benchmark->Args({1, nine_dot, aspect});
        }
    }
}

void BM_whole_screen_every_cell_changed(benchmark::State& state) {
    RedrawDriver driver(WholeScreen::open);
    set_look(driver, state);
    const long paints_before = driver.whole_screen_paints();
    for (auto _ : state) {
        driver.redraw_every_tile_changed();
    }
    count_paints(state, driver, paints_before);
}
BENCHMARK(BM_whole_screen_every_cell_changed)->Apply(every_look);

void BM_whole_screen_nothing_changed(benchmark::State& state) {
    RedrawDriver driver(WholeScreen::open);
    set_look(driver, state);
    const long paints_before = driver.whole_screen_paints();
    for (auto _ : state) {
        driver.redraw_nothing_changed();
    }
    count_paints(state, driver, paints_before);
}
BENCHMARK(BM_whole_screen_nothing_changed)->Apply(every_look);

// The export less the dialog and the message: the picture, encoded and
// written through a temporary file renamed over the last one.
void BM_export_png(benchmark::State& state) {
    RedrawDriver driver(WholeScreen::open);
    set_look(driver, state);
    const QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("screen.png"));
    const WholeScreenGrid& grid = *driver.form().whole_screen()->grid;
    for (auto _ : state) {
        if (!grid.export_png(path)) {
            throw std::runtime_error("the picture was not saved");
        }
    }
}
BENCHMARK(BM_export_png)->Apply(every_look)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace tilvern::bench
