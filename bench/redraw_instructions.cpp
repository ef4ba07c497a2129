// Run under callgrind with instrumentation off at start (bench/startup does
// this): counts only the redraws, not the start-up before them. Each kind
// of redraw is run `rounds` times between a zero and a dump of the
// counters, so each dump holds `rounds` redraws; outside valgrind the macros
// do nothing and the program only checks that the redraws paint.

#include "bench/redraw_driver.h"
#include "window/whole_screen/whole_screen_form.h"

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
// Without valgrind's headers the program still runs, counting nothing.
#define CALLGRIND_START_INSTRUMENTATION
#define CALLGRIND_STOP_INSTRUMENTATION
#define CALLGRIND_ZERO_STATS
#define CALLGRIND_DUMP_STATS_AT(name) static_cast<void>(name)
#endif

#include <cstdio>
#include <cstdlib>
#include <optional>

#include <QApplication>
#include <QCheckBox>

namespace {

constexpr int rounds = 10;

template <typename Redraw> void count_instructions(const char* name, Redraw redraw) {
    CALLGRIND_START_INSTRUMENTATION;
    CALLGRIND_ZERO_STATS;
    for (int round = 0; round < rounds; ++round) {
        redraw();
    }
    CALLGRIND_DUMP_STATS_AT(name);
    CALLGRIND_STOP_INSTRUMENTATION;
}

} // namespace

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication application(argc, argv);
    QApplication::setStyle(QStringLiteral("Fusion"));

    tilvern::bench::RedrawDriver driver;
    const long paints_before = driver.tile_paints();
    count_instructions("every tile changed", [&driver] { driver.redraw_every_tile_changed(); });
    const long paints_between = driver.tile_paints();
    count_instructions("nothing changed", [&driver] { driver.redraw_nothing_changed(); });
    const long paints_after = driver.tile_paints();

    const std::optional<bool> painted_right = driver.shows_what_a_full_paint_shows();

    // The same with the whole-screen window open beside the main window.
    tilvern::bench::RedrawDriver beside(tilvern::bench::WholeScreen::open);
    const long grid_paints_before = beside.whole_screen_paints();
    count_instructions("whole screen, every cell changed",
                       [&beside] { beside.redraw_every_tile_changed(); });
    const long grid_paints_between = beside.whole_screen_paints();
    count_instructions("whole screen, nothing changed",
                       [&beside] { beside.redraw_nothing_changed(); });
    const long grid_paints_after = beside.whole_screen_paints();

    // And in PC text mode, once both patterns' glyphs are made.
    beside.form().whole_screen()->pc_text_check->setChecked(true);
    beside.redraw_every_tile_changed();
    beside.redraw_every_tile_changed();
    const long pc_text_paints_before = beside.whole_screen_paints();
    count_instructions("whole screen in PC text mode, every cell changed",
                       [&beside] { beside.redraw_every_tile_changed(); });
    const long pc_text_paints = beside.whole_screen_paints() - pc_text_paints_before;

    // And in PC text mode's other shapes, wider cells, taller lines or both.
    struct Shape {
        const char* name;
        bool nine_dot;
        bool aspect;
    };
    const Shape shapes[] = {
        {"whole screen in PC text mode, nine-pixel cells, every cell changed", true, false},
        {"whole screen in PC text mode, aspect of a 4:3 screen, every cell changed", false, true},
        {"whole screen in PC text mode, nine-pixel cells and aspect, every cell changed", true,
         true},
    };
    bool shapes_painted_once = true;
    for (const Shape& shape : shapes) {
        beside.form().whole_screen()->nine_dot_check->setChecked(shape.nine_dot);
        beside.form().whole_screen()->aspect_check->setChecked(shape.aspect);
        beside.redraw_every_tile_changed();
        beside.redraw_every_tile_changed();
        const long paints_before = beside.whole_screen_paints();
        count_instructions(shape.name, [&beside] { beside.redraw_every_tile_changed(); });
        const long paints = beside.whole_screen_paints() - paints_before;
        std::printf("whole-screen paints in \"%s\" %ld\n", shape.name, paints);
        shapes_painted_once = shapes_painted_once && paints == rounds;
    }

    std::printf("rounds %d\npaints every tile changed %ld\npaints nothing changed %ld\n"
                "whole-screen paints every cell changed %ld\n"
                "whole-screen paints nothing changed %ld\n"
                "whole-screen paints in PC text mode %ld\n"
                "window as a full paint shows it %s\n",
                rounds, paints_between - paints_before, paints_after - paints_between,
                grid_paints_between - grid_paints_before, grid_paints_after - grid_paints_between,
                pc_text_paints, painted_right ? (*painted_right ? "yes" : "no") : "cannot tell");
    const bool painted_as_asked =
        paints_between - paints_before == rounds && paints_after == paints_between &&
        grid_paints_between - grid_paints_before == rounds &&
        grid_paints_after == grid_paints_between && pc_text_paints == rounds && shapes_painted_once;
    return painted_as_asked && painted_right.value_or(true) ? EXIT_SUCCESS : EXIT_FAILURE;
}
