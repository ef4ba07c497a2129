// Paint and blocks in the whole-screen window: one pointer move of a paint
// stroke until its paint is done, and a paste of the whole screen, of the
// program's own cells and of another program's text, with and without the
// toolkit's paint.

#include "bench/grid_mouse.h"
#include "bench/redraw_driver.h"
#include "tools/block_bytes.h"
#include "tools/block_text.h"
#include "window/main_window/undo_controls.h"
#include "window/whole_screen/block_commands.h"
#include "window/whole_screen/whole_screen_form.h"
#include "window/whole_screen/whole_screen_grid.h"

#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>

namespace tilvern::bench {
namespace {

// A stroke pressed at (10, 5) whose pointer jumps between (70, 20) and
// (10, 5): each move paints the 61 cells of the line between in the other
// attribute, and the paint it asks for is done.
void BM_paint_stroke_move(benchmark::State& state) {
    RedrawDriver driver(WholeScreen::open);
    WholeScreenForm& view = *driver.form().whole_screen();
    view.paint_mode_radio->setChecked(true);
    WholeScreenGrid* grid = view.grid;
    const Cell ends[] = {{70, 20}, {10, 5}};
    send_mouse(grid, QEvent::MouseButtonPress, ends[1], Qt::LeftButton);
    std::size_t end = 0;
    for (auto _ : state) {
        send_mouse(grid, QEvent::MouseMove, ends[end], Qt::LeftButton);
        QApplication::processEvents();
        end = 1 - end;
    }
    send_mouse(grid, QEvent::MouseButtonRelease, ends[end], Qt::NoButton);
}
BENCHMARK(BM_paint_stroke_move)->Unit(benchmark::kMicrosecond);

// A whole screen of cells other than the driver's, as a copy leaves it on
// the clipboard: the program's own cells and their text, or (text) the
// text alone, as another program gives it.
QMimeData* whole_screen_clipboard(bool text_only) {
    CellBlock block(screen_width, screen_height);
    for (int y = 0; y < screen_height; ++y) {
        for (int x = 0; x < screen_width; ++x) {
            block(x, y) = {static_cast<std::uint8_t>(176 + (x + y) % 48),
                           static_cast<std::uint8_t>(x * 3 + y)};
        }
    }
    auto* data = new QMimeData;
    data->setText(QString::fromStdString(text_of_block(block)));
    if (!text_only) {
        const std::vector<std::uint8_t> bytes = bytes_of_block(block);
        data->setData(QString::fromLatin1(block_mime_type),
                      QByteArray(reinterpret_cast<const char*>(bytes.data()),
                                 static_cast<qsizetype>(bytes.size())));
    }
    return data;
}

// Ctrl+V with the whole screen selected: the program's own time, from the
// clipboard to the session's step and both windows' pictures drawn anew,
// and (paint) the toolkit's paint of the two windows after it. The undo
// that puts the screen back for the next one is not timed.
void BM_paste_whole_screen(benchmark::State& state) {
    RedrawDriver driver(WholeScreen::open);
    WholeScreenForm& view = *driver.form().whole_screen();
    QApplication::clipboard()->setMimeData(whole_screen_clipboard(state.range(0) != 0));
    view.blocks->select_all_action->trigger();
    const bool paint = state.range(1) != 0;
    QPushButton* undo = driver.form().undo_controls->undo_button;
    for (auto _ : state) {
        view.blocks->paste_action->trigger();
        if (paint) {
            QApplication::processEvents();
        }
        state.PauseTiming();
        QApplication::processEvents();
        undo->click();
        QApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_paste_whole_screen)
    ->ArgNames({"text", "paint"})
    ->ArgsProduct({{0, 1}, {0, 1}})
    ->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace tilvern::bench
