// PC text mode without the toolkit: the screen's planes to the bytes of a
// PNG file at scale 1, and each of its two steps (the colour numbers, their
// encoding), on a screen of every code and every colour pair and on an
// ending screen as the game's look: a framed text on one background. Also
// the screen of every code in several shapes drawn to a PNG a line at a
// time and in bands on threads, which tells where the bands begin to pay.

#include "document/plane.h"
#include "tests/support/every_code_screen.h"
#include "text_mode/png_bands.h"
#include "text_mode/png_encoder.h"
#include "text_mode/screen_pixels.h"

#include <benchmark/benchmark.h>
#include <stdexcept>
#include <string_view>

namespace tilvern::bench {
namespace {

// A double frame round the screen and lines of text inside, white and
// yellow on blue.
ScreenSnapshot ending_screen() {
    ScreenSnapshot screen;
    screen.screen_clr.bytes().fill(0x1F);
    for (int x = 1; x < screen_width - 1; ++x) {
        screen.screen_chr(x, 0) = 205;
        screen.screen_chr(x, screen_height - 1) = 205;
    }
    for (int y = 1; y < screen_height - 1; ++y) {
        screen.screen_chr(0, y) = 186;
        screen.screen_chr(screen_width - 1, y) = 186;
        for (int x = 1; x < screen_width - 1; ++x) {
            screen.screen_chr(x, y) = 32;
        }
    }
    screen.screen_chr(0, 0) = 201;
    screen.screen_chr(screen_width - 1, 0) = 187;
    screen.screen_chr(0, screen_height - 1) = 200;
    screen.screen_chr(screen_width - 1, screen_height - 1) = 188;
    constexpr std::string_view line = "And so the long night ends, and the road home lies open.";
    for (int y = 3; y < screen_height - 3; y += 2) {
        for (std::size_t i = 0; i < line.size(); ++i) {
            const int x = 12 + static_cast<int>(i);
            screen.screen_chr(x, y) = static_cast<std::uint8_t>(line[i]);
            screen.screen_clr(x, y) = y % 4 == 1 ? 0x1E : 0x1F;
        }
    }
    return screen;
}

ScreenSnapshot screen_of(const benchmark::State& state) {
    return state.range(0) == 0 ? every_code_and_attribute() : ending_screen();
}

void BM_text_mode_png(benchmark::State& state) {
    const ScreenSnapshot screen = screen_of(state);
    std::size_t png_size = 0;
    for (auto _ : state) {
        const std::optional<PngBytes> png =
            encode_png(draw_screen_colours(screen.screen_chr, screen.screen_clr));
        if (!png) {
            throw std::runtime_error("no PNG was made");
        }
        png_size = png->size();
        benchmark::DoNotOptimize(png->data());
    }
    state.counters["bytes"] = static_cast<double>(png_size);
}
BENCHMARK(BM_text_mode_png)
    ->ArgName("ending_screen")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMicrosecond);

void BM_text_mode_pixels(benchmark::State& state) {
    const ScreenSnapshot screen = screen_of(state);
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            draw_screen_colours(screen.screen_chr, screen.screen_clr).colours.data());
    }
}
BENCHMARK(BM_text_mode_pixels)
    ->ArgName("ending_screen")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMicrosecond);

void BM_text_mode_encoding(benchmark::State& state) {
    const ScreenSnapshot screen = screen_of(state);
    const ColourPicture picture = draw_screen_colours(screen.screen_chr, screen.screen_clr);
    for (auto _ : state) {
        benchmark::DoNotOptimize(encode_png(picture));
    }
}
BENCHMARK(BM_text_mode_encoding)
    ->ArgName("ending_screen")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMicrosecond);

// Arguments: the scale, nine-dot cells (1) or not, in bands (1) or a line
// at a time.
void BM_text_mode_banded_png(benchmark::State& state) {
    const ScreenSnapshot screen = every_code_and_attribute();
    const PictureShape shape{static_cast<int>(state.range(0)), state.range(1) != 0};
    const TextPictureLines lines(screen_width, screen_height, shape,
                                 screen_rows(screen.screen_chr, screen.screen_clr));
    const auto band_lines = [&lines]() -> PictureLineSource {
        return [own = lines](int y) mutable {
            return own.line(y);
        };
    };
    const PngBanding banding = png_banding(lines.width(), lines.height());
    PngBytes png;
    const PngByteSink sink = [&png](std::span<const std::uint8_t> bytes) {
        png.insert(png.end(), bytes.begin(), bytes.end());
        return true;
    };
    for (auto _ : state) {
        png.clear();
        TextPictureLines own = lines;
        const bool written =
            state.range(2) != 0
                ? write_png_in_bands(lines.width(), lines.height(), band_lines, sink, banding)
                : write_png(
                      lines.width(), lines.height(), [&own](int y) { return own.line(y); }, sink);
        if (!written) {
            throw std::runtime_error("no PNG was made");
        }
        benchmark::DoNotOptimize(png.data());
    }
    state.counters["bands"] =
        (lines.height() + banding.lines_per_band - 1) / banding.lines_per_band;
}
BENCHMARK(BM_text_mode_banded_png)
    ->ArgNames({"scale", "nine_dot", "banded"})
    ->ArgsProduct({{1, 2, 3}, {0, 1}, {0, 1}})
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime();

} // namespace
} // namespace tilvern::bench
