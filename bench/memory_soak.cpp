// The editor's memory over a long session: a main window made as app/ makes
// it, with the toolkit's own message boxes and file dialogs, driven through
// its widgets by random actions of every kind (warnings, cell reports, loads
// and saves, the credits window, the whole-screen window opened and closed,
// its look toggled, its PNG exported and art imported, drawings, undo and
// redo). Every box
// and dialog is answered as soon as it is shown, by clicking its button.
//
// After drawings that fill the undo history and a warm-up that brings the
// caches to their bounds, it prints the resident memory and the heap in use before and
// after the measured actions, and what they added.
//
// Usage: tilvern_memory_soak [ACTIONS [WARM_UP [SEED [KINDS]]]]
//   ACTIONS  measured actions (default 5000); WARM_UP  actions before them
//   (default 2000); SEED  of the random actions (default 1); KINDS  the
//   kinds of action to draw from, comma-separated (default: every kind).
// Runs on Qt's offscreen platform unless QT_QPA_PLATFORM or DISPLAY says
// otherwise.

#include "bench/memory_soak_actions.h"
#include "bench/memory_use.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include <QAccessible>
#include <QApplication>

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication application(argc, argv);
    QApplication::setStyle(QStringLiteral("Fusion"));
    QApplication::setQuitOnLastWindowClosed(false);

    const auto number = [&](int index, long fallback) {
        return argc > index ? std::strtol(argv[index], nullptr, 10) : fallback;
    };
    const long actions = number(1, 5000);
    const long warm_up = number(2, 2000);
    const auto seed = static_cast<unsigned long>(number(3, 1));
    const std::string kinds = argc > 4 ? argv[4] : std::string();

    tilvern::bench::MemorySoak soak(seed, kinds);
    if (!soak.ready()) {
        std::fputs("tilvern_memory_soak: unknown kind of action\n", stderr);
        return EXIT_FAILURE;
    }
    soak.fill_undo_history();
    soak.run(warm_up);
    if (!soak.window_open()) {
        std::fputs("tilvern_memory_soak: the main window closed\n", stderr);
        return EXIT_FAILURE;
    }
    const tilvern::bench::MemoryUse before = tilvern::bench::memory_use();
    const auto widgets_before = QApplication::allWidgets().size();
    soak.run(actions);
    const tilvern::bench::MemoryUse after = tilvern::bench::memory_use();
    const auto widgets_after = QApplication::allWidgets().size();
    std::printf("platform %s, accessibility %s, seed %lu, %ld actions after %ld of warm-up\n",
                qPrintable(QApplication::platformName()), QAccessible::isActive() ? "on" : "off",
                seed, actions, warm_up);
    std::printf("%s\n", soak.counts().c_str());
    tilvern::bench::print_growth(before, after, actions);
    std::printf("widgets       %8lld        -> %8lld\n", static_cast<long long>(widgets_before),
                static_cast<long long>(widgets_after));
    return EXIT_SUCCESS;
}
