// The number reading on the texts a user types into the number boxes: the
// defaults, the largest values, blanks, fractions, exponents and mistakes.

#include "document/attribute.h"
#include "tools/number_reading.h"

#include <array>
#include <benchmark/benchmark.h>
#include <string_view>

namespace tilvern::bench {
namespace {

constexpr std::array<std::string_view, 14> typical_texts = {
    "0", "79", "22", "255", "111", " 42 ", "2.5", "-0.5", ".5", "1e2", "7.", "", "abc", "12x"};

void BM_read_number(benchmark::State& state) {
    for (auto _ : state) {
        for (const std::string_view text : typical_texts) {
            benchmark::DoNotOptimize(read_number(text));
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<long>(typical_texts.size()));
}
BENCHMARK(BM_read_number);

// As the Do command reads a box: the number, its range and its rounding.
void BM_read_box_value(benchmark::State& state) {
    for (auto _ : state) {
        for (const std::string_view text : typical_texts) {
            benchmark::DoNotOptimize(read_box_value(text, byte_value_count));
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<long>(typical_texts.size()));
}
BENCHMARK(BM_read_box_value);

} // namespace
} // namespace tilvern::bench
