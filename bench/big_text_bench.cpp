// Big text: lettering 20 characters in a TheDraw font, in the built-in PC
// font and in figlet's standard font (each to take well under 1 ms), and
// the big text window's preview on a keystroke, until its paint is done
// (under 5 ms).

#include "bench/redraw_driver.h"
#include "formats/figlet_font.h"
#include "formats/lettering_font.h"
#include "window/big_text/big_text_form.h"
#include "window/whole_screen/whole_screen_form.h"

#include <benchmark/benchmark.h>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <vector>

#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>

namespace tilvern::bench {
namespace {

constexpr std::u32string_view twenty_characters = U"CONGRATULATIONS 2024";

// A block font of every letter, each 8 x 6 cells of blocks and blanks, as
// large as the scene's block fonts run.
TheDrawFont block_font() {
    std::vector<std::uint8_t> bytes;
    // Room for it all at once, which also spares GCC 12 a false alarm of
    // writing past the first small buffer.
    bytes.reserve(8192);
    bytes.push_back(19);
    const std::string_view signature = "TheDraw FONTS file\x1A";
    bytes.insert(bytes.end(), signature.begin(), signature.end());
    const std::vector<std::uint8_t> head = {0x55, 0xAA, 0x00, 0xFF, 5, 'B', 'L', 'O', 'C', 'K'};
    bytes.insert(bytes.end(), head.begin(), head.end());
    bytes.insert(bytes.end(), 7 + 4, 0);
    std::vector<std::uint8_t> letter = {8, 6};
    for (int row = 0; row < 6; ++row) {
        for (int column = 0; column < 8; ++column) {
            letter.push_back((row + column) % 3 == 0 ? ' ' : 0xDB);
        }
        letter.push_back(row < 5 ? 0x0D : 0x00);
    }
    const std::size_t block_size = 94 * letter.size();
    bytes.insert(bytes.end(), {1, 2, static_cast<std::uint8_t>(block_size & 0xFF),
                               static_cast<std::uint8_t>(block_size >> 8)});
    for (std::size_t i = 0; i < 94; ++i) {
        const std::size_t offset = i * letter.size();
        bytes.push_back(static_cast<std::uint8_t>(offset & 0xFF));
        bytes.push_back(static_cast<std::uint8_t>(offset >> 8));
    }
    for (int i = 0; i < 94; ++i) {
        bytes.insert(bytes.end(), letter.begin(), letter.end());
    }
    bytes.push_back(0);
    Reading<std::vector<TheDrawFont>> read = read_thedraw_fonts(bytes);
    if (!read.succeeded()) {
        throw std::runtime_error(read.why_not());
    }
    return std::move(read).value().front();
}

void letter(benchmark::State& state, const LetteringFont& font) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(letter_text(font, twenty_characters, {}));
    }
}

void BM_letter_20_characters_thedraw(benchmark::State& state) { letter(state, block_font()); }
BENCHMARK(BM_letter_20_characters_thedraw)->Unit(benchmark::kMicrosecond);

void BM_letter_20_characters_pc_font(benchmark::State& state) { letter(state, PcFont{}); }
BENCHMARK(BM_letter_20_characters_pc_font)->Unit(benchmark::kMicrosecond);

void BM_letter_20_characters_figlet_standard(benchmark::State& state) {
    std::ifstream file("/usr/share/figlet/standard.flf", std::ios::binary);
    const std::string text(std::istreambuf_iterator<char>(file), {});
    Reading<FigletFont> font = read_figlet_font(text);
    if (!font.succeeded()) {
        state.SkipWithError("figlet's standard font is missing");
        return;
    }
    letter(state, std::move(font).value());
}
BENCHMARK(BM_letter_20_characters_figlet_standard)->Unit(benchmark::kMicrosecond);

// A keystroke in the text box of the window open over the whole-screen
// window, the built-in font chosen: a letter typed at the end of the text,
// then taken away, each lettered, placed, drawn and painted.
void BM_big_text_preview_keystroke(benchmark::State& state) {
    RedrawDriver driver(WholeScreen::open);
    WholeScreenForm& view = *driver.form().whole_screen();
    view.big_text_button->click();
    BigTextForm& window = *view.big_text();
    for (int round = 0; round < 10; ++round) {
        QCoreApplication::processEvents();
    }
    const QString text = QStringLiteral("CONGRATULATIONS");
    window.text_box->setText(text);
    bool longer = false;
    for (auto _ : state) {
        longer = !longer;
        window.text_box->setText(longer ? text + QLatin1Char('!') : text);
        QCoreApplication::sendPostedEvents();
    }
    state.counters["width"] = window.lettering().width();
}
BENCHMARK(BM_big_text_preview_keystroke)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace tilvern::bench
