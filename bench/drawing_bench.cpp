// The fill and the five drawing operations, each on its largest legal
// arguments: the whole screen, or its longest line or text.

#include "document/editor_state.h"
#include "document/filling.h"
#include "tools/drawing_operations.h"

#include <benchmark/benchmark.h>
#include <string>

namespace tilvern::bench {
namespace {

constexpr std::uint8_t chr = 219;
constexpr std::uint8_t clr = 255;
constexpr int last_column = 79;
constexpr int last_row = 22;

// Runs one operation per iteration on the same screen.
template <typename Operation> void run(benchmark::State& state, Operation operation) {
    EditorState screen;
    for (auto _ : state) {
        benchmark::DoNotOptimize(operation(screen));
        benchmark::ClobberMemory();
    }
}

void BM_do_filling(benchmark::State& state) {
    run(state, [](EditorState& screen) {
        do_filling(screen, chr, clr);
        return screen.screen_chr(0, 0);
    });
}
BENCHMARK(BM_do_filling);

void BM_do_h_line(benchmark::State& state) {
    run(state, [](EditorState& screen) {
        return do_h_line(screen,
                         {.chr = chr, .clr = clr, .x1 = 0, .x2 = last_column, .y1 = last_row});
    });
}
BENCHMARK(BM_do_h_line);

void BM_do_v_line(benchmark::State& state) {
    run(state, [](EditorState& screen) {
        return do_v_line(screen,
                         {.chr = chr, .clr = clr, .x1 = last_column, .y1 = 0, .y2 = last_row});
    });
}
BENCHMARK(BM_do_v_line);

void BM_do_rectangle(benchmark::State& state) {
    run(state, [](EditorState& screen) {
        return do_rectangle(screen, {chr, clr, 0, last_column, 0, last_row});
    });
}
BENCHMARK(BM_do_rectangle);

void BM_do_f_rectangle(benchmark::State& state) {
    run(state, [](EditorState& screen) {
        return do_f_rectangle(screen, {chr, clr, 0, last_column, 0, last_row});
    });
}
BENCHMARK(BM_do_f_rectangle);

// The text box takes 80 characters: a full row, plain or accented.
void do_text_of_a_row(benchmark::State& state, const std::string& character) {
    std::string text;
    for (int column = 0; column <= last_column; ++column) {
        text += character;
    }
    run(state, [&text](EditorState& screen) {
        return do_text(screen, {.clr = clr, .x1 = 0, .y1 = last_row, .txt = text});
    });
}

void BM_do_text_ascii(benchmark::State& state) { do_text_of_a_row(state, "A"); }
BENCHMARK(BM_do_text_ascii);

void BM_do_text_accented(benchmark::State& state) { do_text_of_a_row(state, "\u00e9"); }
BENCHMARK(BM_do_text_accented);

} // namespace
} // namespace tilvern::bench
