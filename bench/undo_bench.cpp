// The undo history: one undo plus one redo (without the redraw the views do
// as they hear of each), and the heap a full history costs beyond an empty
// one.

#include "document/editor_state.h"
#include "document/filling.h"
#include "session/screen_session.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstddef>
#include <malloc.h>
#include <memory>

namespace tilvern::bench {
namespace {

constexpr double mebibyte = 1024.0 * 1024.0;

// Bytes of the heap in use, small blocks and mmapped ones alike.
double heap_in_use() {
    const struct mallinfo2 info = ::mallinfo2();
    return static_cast<double>(info.uordblks + info.hblkhd);
}

// Steps that each write every cell anew, so that no two screens of the
// history are alike.
void draw_steps(ScreenSession& session, int count) {
    EditorState screen;
    for (int step = 0; step < count; ++step) {
        do_filling(screen, static_cast<std::uint8_t>(step), static_cast<std::uint8_t>(step / 256));
        session.replace_screen(snapshot_of(screen));
    }
}

void BM_undo_and_redo(benchmark::State& state) {
    ScreenSession session;
    draw_steps(session, 10);
    for (auto _ : state) {
        benchmark::DoNotOptimize(session.undo());
        benchmark::DoNotOptimize(session.redo());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_undo_and_redo);

// state.range(0) drawings on an empty history: the heap it holds then, less
// what it held empty. From undo_limit drawings on, the oldest steps go, so
// twice as many must cost no more.
void BM_history_memory(benchmark::State& state) {
    const int steps = static_cast<int>(state.range(0));
    double grown = 0;
    for (auto _ : state) {
        auto session = std::make_unique<ScreenSession>();
        const double empty = heap_in_use();
        draw_steps(*session, steps);
        grown = heap_in_use() - empty;
        benchmark::DoNotOptimize(session->step_count());
    }
    state.counters["MiB"] = grown / mebibyte;
    state.counters["bytes_per_step"] = grown / std::min(steps, undo_limit);
}
BENCHMARK(BM_history_memory)->Arg(undo_limit)->Arg(2 * undo_limit)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace tilvern::bench
