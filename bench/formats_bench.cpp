// The art formats: reading 1 MiB of ANSI art (to take well under 20 ms) and
// 64 MiB of each format (under 1 s, past the height cap); art that clears
// itself and writes at the lowest row, over and over (3.9 KB under 50 ms,
// 1 MiB under 100 ms); and each export of a random screen (well under 1 ms
// each).

#include "formats/ansi_reading.h"
#include "formats/ansi_writing.h"
#include "formats/art_limits.h"
#include "formats/binary_text.h"
#include "formats/sauce.h"
#include "formats/screen_art.h"
#include "formats/terminal_text.h"
#include "formats/xbin.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdint>
#include <iterator>
#include <random>
#include <string>
#include <vector>

namespace tilvern::bench {
namespace {

constexpr CalendarDate date{2024, 5, 17};
constexpr std::size_t one_mebibyte = 1024 * 1024;

// A screen of random bytes, as a screen full of colour changes is the
// writers' hardest case.
Art random_screen(unsigned seed) {
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> byte(0, 255);
    Plane characters;
    Plane attributes;
    for (std::size_t i = 0; i < characters.bytes().size(); ++i) {
        characters.bytes()[i] = static_cast<std::uint8_t>(byte(random));
        attributes.bytes()[i] = static_cast<std::uint8_t>(byte(random));
    }
    return art_of_screen(characters, attributes);
}

// size bytes of ANSI art: random screens' art, one after another, without
// their SUB and SAUCE; with a colour change in most cells, 1 MiB is about
// 1,200 rows.
std::vector<std::uint8_t> ansi_art(std::size_t size) {
    std::vector<std::uint8_t> screens;
    for (unsigned seed = 1; screens.size() < one_mebibyte; ++seed) {
        const AnsiWriting writing = write_ansi(random_screen(seed), date);
        const SaucedBytes sauced = split_sauce(writing.bytes);
        screens.insert(screens.end(), sauced.data.begin(), sauced.data.end());
        screens.push_back('\n');
    }
    std::vector<std::uint8_t> art;
    art.reserve(size);
    while (art.size() < size) {
        art.insert(art.end(), screens.begin(),
                   screens.begin() +
                       static_cast<long>(std::min(screens.size(), size - art.size())));
    }
    return art;
}

// size bytes (at least a SAUCE record's) of ED 2 and a write at the lowest
// row the cap allows, again and again, as wide as art may be: each repeat
// made a reader that fills rows as they are reached fill 8192 of them.
std::vector<std::uint8_t> far_rows_after_clears(std::size_t size) {
    const std::string repeat = "\x1b[2J\x1b[8192Hx";
    std::vector<std::uint8_t> art;
    while (art.size() + repeat.size() + sauce_record_size + 1 <= size) {
        art.insert(art.end(), repeat.begin(), repeat.end());
    }
    append_sauce_trailer(art, {.data_type = SauceDataType::character,
                               .file_type = sauce_ansi_file_type,
                               .width = max_art_width,
                               .height = max_art_height,
                               .date = date});
    return art;
}

// Random bytes: binary text as it comes, and XBin once given a header.
std::vector<std::uint8_t> random_bytes(std::size_t size) {
    std::mt19937 random(5);
    std::vector<std::uint8_t> bytes(size);
    for (std::uint8_t& byte : bytes) {
        byte = static_cast<std::uint8_t>(random());
    }
    return bytes;
}

template <typename Reader>
void run_reading(benchmark::State& state, const std::vector<std::uint8_t>& file, Reader reader) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(reader(file));
    }
    state.SetBytesProcessed(state.iterations() * static_cast<long>(file.size()));
}

void BM_read_ansi(benchmark::State& state) {
    run_reading(state, ansi_art(static_cast<std::size_t>(state.range(0))),
                [](const std::vector<std::uint8_t>& file) { return read_ansi(file); });
}
BENCHMARK(BM_read_ansi)->Arg(one_mebibyte)->Arg(64 * one_mebibyte)->Unit(benchmark::kMillisecond);

// 3,909 bytes, the size of the file that showed the fault, and 1 MiB.
void BM_read_ansi_far_rows_after_clears(benchmark::State& state) {
    run_reading(state, far_rows_after_clears(static_cast<std::size_t>(state.range(0))),
                [](const std::vector<std::uint8_t>& file) { return read_ansi(file); });
}
BENCHMARK(BM_read_ansi_far_rows_after_clears)
    ->Arg(3909)
    ->Arg(one_mebibyte)
    ->Unit(benchmark::kMillisecond);

void BM_read_binary_text(benchmark::State& state) {
    run_reading(state, random_bytes(64 * one_mebibyte),
                [](const std::vector<std::uint8_t>& file) { return read_binary_text(file); });
}
BENCHMARK(BM_read_binary_text)->Unit(benchmark::kMillisecond);

// An XBin of the widest and tallest size, compressed: its runs are random.
void BM_read_xbin(benchmark::State& state) {
    std::vector<std::uint8_t> file = random_bytes(64 * one_mebibyte);
    const std::uint8_t header[] = {'X', 'B', 'I', 'N', 26, 0x00, 0x04, 0xFF, 0xFF, 16, 4};
    std::copy(std::begin(header), std::end(header), file.begin());
    run_reading(state, file,
                [](const std::vector<std::uint8_t>& bytes) { return read_xbin(bytes); });
}
BENCHMARK(BM_read_xbin)->Unit(benchmark::kMillisecond);

template <typename Export> void run_export(benchmark::State& state, Export export_screen) {
    const Art screen = random_screen(7);
    for (auto _ : state) {
        benchmark::DoNotOptimize(export_screen(screen));
    }
}

void BM_write_ansi(benchmark::State& state) {
    run_export(state, [](const Art& screen) { return write_ansi(screen, date); });
}
BENCHMARK(BM_write_ansi)->Unit(benchmark::kMicrosecond);

void BM_write_binary_text(benchmark::State& state) {
    run_export(state, [](const Art& screen) { return write_binary_text(screen, date); });
}
BENCHMARK(BM_write_binary_text)->Unit(benchmark::kMicrosecond);

void BM_write_xbin(benchmark::State& state) {
    run_export(state, [](const Art& screen) { return write_xbin(screen, date); });
}
BENCHMARK(BM_write_xbin)->Unit(benchmark::kMicrosecond);

void BM_terminal_text(benchmark::State& state) {
    run_export(state, [](const Art& screen) { return terminal_text(screen); });
}
BENCHMARK(BM_terminal_text)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace tilvern::bench
