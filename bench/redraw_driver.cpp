#include "bench/redraw_driver.h"

#include "document/attribute.h"
#include "files/setup_file.h"
#include "window/main_window/tile_grid.h"
#include "window/main_window/viewport.h"
#include "window/whole_screen/whole_screen_form.h"
#include "window/whole_screen/whole_screen_grid.h"

#include <stdexcept>

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QImage>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>

namespace tilvern::bench {
namespace {

SetupFilePlace program_folder_with_setup_file(const QTemporaryDir& folder) {
    const std::string program_folder = QFile::encodeName(folder.path()).toStdString();
    const SetupFilePlace place{setup_file_path(program_folder), program_folder};
    if (!folder.isValid() || !write_setup_file(place, "screen.bin")) {
        throw std::runtime_error("cannot make a program folder for the redraw benchmark");
    }
    return place;
}

// Printable characters and every colour pair, varied from cell to cell;
// shift 1 moves each of the three by one step, so no cell stays the same.
EditorState pattern(int shift) {
    EditorState screen;
    for (int y = 0; y < screen_height; ++y) {
        for (int x = 0; x < screen_width; ++x) {
            const int background = (x + y + shift) % colour_count;
            const int foreground = (x + 2 * y + 7 + shift) % colour_count;
            screen.screen_chr(x, y) = static_cast<std::uint8_t>(33 + (x + 7 * y + shift) % 94);
            screen.screen_clr(x, y) = attribute_of(background, foreground);
        }
    }
    return screen;
}

} // namespace

PaintCounter::PaintCounter(QObject* widget) { widget->installEventFilter(this); }

bool PaintCounter::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Paint) {
        ++paints_;
    }
    return QObject::eventFilter(watched, event);
}

RedrawDriver::RedrawDriver(WholeScreen whole_screen)
    : form_(session_, messages_, program_folder_with_setup_file(program_folder_)),
      counter_(form_.viewport->place) {
    // Steps of screens that differ in every cell, between two of which undo
    // and redo take turns; with steps left on either side, neither undo
    // button changes, so that only the redraw is measured.
    for (int step = 0; step < 4; ++step) {
        session_.replace_screen(snapshot_of(pattern(step % 2)));
    }
    session_.undo();
    form_.show();
    for (int round = 0; round < 10 && tile_paints() == 0; ++round) {
        QCoreApplication::processEvents();
    }
    if (tile_paints() == 0) {
        throw std::runtime_error("the main window was never painted");
    }
    if (whole_screen == WholeScreen::open) {
        form_.whole_screen_button->click();
        whole_screen_counter_.emplace(form_.whole_screen()->grid);
        for (int round = 0; round < 10 && whole_screen_paints() == 0; ++round) {
            QCoreApplication::processEvents();
        }
        if (whole_screen_paints() == 0) {
            throw std::runtime_error("the whole-screen window was never painted");
        }
    }
    // Render both patterns' glyphs once, as a session would by the time the
    // user redraws the same screen.
    redraw_every_tile_changed();
    redraw_every_tile_changed();
}

// The session's undo or redo, whose announcement redraws.
void RedrawDriver::redraw_every_tile_changed() {
    undone_ = !undone_;
    if (undone_) {
        session_.undo();
    } else {
        session_.redo();
    }
    paint();
}

void RedrawDriver::redraw_nothing_changed() {
    form_.viewport->draw_screen();
    paint();
}

std::optional<bool> RedrawDriver::shows_what_a_full_paint_shows() {
    const QImage on_screen = form_.screen()->grabWindow(form_.winId()).toImage();
    const QImage afresh = form_.grab().toImage();
    if (on_screen.size() != afresh.size()) {
        return std::nullopt;
    }
    return on_screen.convertToFormat(QImage::Format_RGB32) ==
           afresh.convertToFormat(QImage::Format_RGB32);
}

void RedrawDriver::paint() {
    // The grid asks for its paint with a posted update request; sending the
    // posted events runs that paint and flushes it, and costs next to
    // nothing when the redraw asked for none.
    QCoreApplication::sendPostedEvents();
}

} // namespace tilvern::bench
