// `draw_screen` on a shown main window, each call until its paint is done.

#include "bench/redraw_driver.h"

#include <benchmark/benchmark.h>

namespace tilvern::bench {
namespace {

// Paints of the tile grid per redraw: 1 when every tile changed, 0 when
// nothing did, so the figures below are known to include the paint.
void count_paints(benchmark::State& state, const RedrawDriver& driver, long paints_before) {
    state.counters["paints"] =
        benchmark::Counter(static_cast<double>(driver.tile_paints() - paints_before),
                           benchmark::Counter::kAvgIterations);
}

void BM_draw_screen_every_tile_changed(benchmark::State& state) {
    RedrawDriver driver;
    const long paints_before = driver.tile_paints();
    for (auto _ : state) {
        driver.redraw_every_tile_changed();
    }
    count_paints(state, driver, paints_before);
}
BENCHMARK(BM_draw_screen_every_tile_changed);

void BM_draw_screen_nothing_changed(benchmark::State& state) {
    RedrawDriver driver;
    const long paints_before = driver.tile_paints();
    for (auto _ : state) {
        driver.redraw_nothing_changed();
    }
    count_paints(state, driver, paints_before);
}
BENCHMARK(BM_draw_screen_nothing_changed);

} // namespace
} // namespace tilvern::bench
