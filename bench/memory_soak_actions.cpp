/*
 * Random clicks go into the main form while an application-wide event filter answers the dialogs
 * they raise. At each timeout of a zero-interval timer run() draws an action from kinds_, and
 * act() counts it and passes it to a method that sets boxes and clicks buttons. Both sides share
 * one temporary folder, which holds the setup file, the screen and art to read, and whatever is
 * saved. No action checks its outcome, so a refused load counts like any other. A caller must see
 * ready() return true before run(), since an empty kinds_ leaves nothing to draw from.
 */
#include "bench/memory_soak_actions.h"

#include "files/setup_file.h"
#include "session/screen_session.h"
#include "window/main_window/tile_grid.h"
#include "window/main_window/tool_panel_widgets.h"
#include "window/main_window/undo_controls.h"
#include "window/main_window/viewport.h"
#include "window/whole_screen/whole_screen_form.h"

#include <algorithm>
#include <sstream>
#include <stdexcept>

#include <QApplication>
#include <QCheckBox>
#include <QEventLoop>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>

namespace tilvern::bench {
namespace {

// Indexed by the value of Action, so the order must match the enum, and a new kind needs its name
// here at the same place.
constexpr std::array<const char*, action_count> action_names = {
    "warning", "cell_report", "load",    "save",      "credits",    "whole_screen",
    "pc_look", "export",      "drawing", "undo_redo", "import_art",
};

// One unknown name empties the whole list, which ready() then reports as false. A repeated name is
// kept and weighs more: "load,load,save" draws load two times in three.
std::vector<Action> actions_named(const std::string& kinds) {
    std::vector<Action> actions;
    std::istringstream list(kinds);
    for (std::string name; std::getline(list, name, ',');) {
        const auto* found = std::find(action_names.begin(), action_names.end(), name);
        if (found == action_names.end()) {
            return {};
        }
        actions.push_back(static_cast<Action>(found - action_names.begin()));
    }
    // Only an empty string selects every kind; a stray empty name, as in "load,,save", counts as
    // unknown.
    if (kinds.empty()) {
        for (std::size_t index = 0; index < action_count; ++index) {
            actions.push_back(static_cast<Action>(index));
        }
    }
    return actions;
}

// Called while form_ is being initialised, so folder_ must be declared before form_. The setup
// file names screen.bin before that file exists; the constructor's body writes it before the form
// is shown.
SetupFilePlace program_folder_of(const QTemporaryDir& folder) {
    if (!folder.isValid()) {
        throw std::runtime_error("cannot make a folder for the memory soak");
    }
    const std::string program_folder = QFile::encodeName(folder.path()).toStdString();
    const SetupFilePlace place{setup_file_path(program_folder), program_folder};
    if (!write_setup_file(
            place,
            QFile::encodeName(folder.filePath(QStringLiteral("screen.bin"))).toStdString())) {
        throw std::runtime_error("cannot write the memory soak's setup file");
    }
    return place;
}

void write_file(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
        throw std::runtime_error("cannot write the memory soak's files");
    }
}

// A few rows of ANSI art in colours, to import.
QByteArray ansi_art() {
    QByteArray art;
    for (int row = 0; row < 30; ++row) {
        // Colour codes run from 31 to 37 and start over at row 7, while the letters start over at
        // row 26.
        art += "\x1b[" + QByteArray::number(31 + row % 7) + "m" + QByteArray(60, 'a' + row % 26) +
               "\r\n";
    }
    return art;
}

// A left click, pressed and released at point of widget, as the window
// system delivers it.
void click_at(QWidget* widget, QPoint point) {
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        // The buttons argument is the state after the event: left is held once pressed, and
        // nothing is held once released.
        const Qt::MouseButtons held =
            type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
        QMouseEvent event(type, point, widget->mapToGlobal(point), Qt::LeftButton, held,
                          Qt::NoModifier);
        QApplication::sendEvent(widget, &event);
    }
}

// Yes is looked for before Ok, so a question is agreed to. A box with neither gets its first
// button, and one with no buttons gives null, on which answer() leaves it open.
QAbstractButton* answering_button(QMessageBox& box) {
    for (const QMessageBox::StandardButton wanted : {QMessageBox::Yes, QMessageBox::Ok}) {
        if (QAbstractButton* button = box.button(wanted)) {
            return button;
        }
    }
    return box.buttons().isEmpty() ? nullptr : box.buttons().constFirst();
}

QPushButton* default_button(QDialog& dialog) {
    for (QPushButton* button : dialog.findChildren<QPushButton*>()) {
        if (button->isDefault()) {
            return button;
        }
    }
    return nullptr;
}

} // namespace

DialogAnswerer::DialogAnswerer(QString picture_path, QString art_path)
    : picture_path_(std::move(picture_path)), art_path_(std::move(art_path)) {
    // Filtering on the application shows this object the events of every widget, so the
    // QApplication must exist before a MemorySoak is made.
    qApp->installEventFilter(this);
}

bool DialogAnswerer::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Show && watched->isWidgetType()) {
        auto* dialog = qobject_cast<QDialog*>(watched);
        // A dialog embedded in another widget is skipped. The timer has the dialog as its context,
        // so the answer is dropped if the dialog is destroyed first.
        if (dialog != nullptr && dialog->isWindow()) {
            // Once the dialog's own event loop runs, as a user's click comes.
            QTimer::singleShot(0, dialog, [this, dialog] { answer(dialog); });
        }
    }
    return QObject::eventFilter(watched, event);
}

void DialogAnswerer::answer(QWidget* widget) {
    // Message boxes and file dialogs are QDialogs too, so they must be picked out before the
    // general case at the end.
    if (auto* box = qobject_cast<QMessageBox*>(widget)) {
        if (QAbstractButton* button = answering_button(*box)) {
            button->click();
        }
        return;
    }
    if (auto* file_dialog = qobject_cast<QFileDialog*>(widget)) {
        if (file_dialog->acceptMode() == QFileDialog::AcceptOpen) {
            file_dialog->selectFile(art_path_);
            // QFileDialog makes accept() protected, hence the cast; the call is virtual, so
            // QFileDialog's version still runs.
            static_cast<QDialog*>(file_dialog)->accept();
            return;
        }
        // Flipped before it is read: from false, the first save dialog gets a name, the second is
        // cancelled, the third gets a name again.
        give_file_name_ = !give_file_name_;
        if (give_file_name_) {
            file_dialog->selectFile(picture_path_);
            // QDialog's accept is the Save button's, and QFileDialog's own.
            static_cast<QDialog*>(file_dialog)->accept();
        } else {
            file_dialog->reject();
        }
        return;
    }
    auto* dialog = static_cast<QDialog*>(widget);
    if (QPushButton* button = default_button(*dialog)) {
        button->click();
    } else {
        dialog->accept();
    }
}

MemorySoak::MemorySoak(unsigned long seed, const std::string& kinds)
    : answerer_(folder_.filePath(QStringLiteral("screen.png")),
                folder_.filePath(QStringLiteral("art.ans"))),
      messages_(nullptr), form_(session_, messages_, file_dialogs_, program_folder_of(folder_)),
      random_(static_cast<std::mt19937::result_type>(seed)), kinds_(actions_named(kinds)) {
    write_file(folder_.filePath(QStringLiteral("screen.bin")), QByteArray(3680, '\x41'));
    write_file(folder_.filePath(QStringLiteral("art.ans")), ansi_art());
    form_.show();
}

// Counts steps rather than drawings, so a drawing that adds no step only costs another turn.
void MemorySoak::fill_undo_history() {
    while (session_.step_count() < undo_limit) {
        draw();
    }
}

void MemorySoak::run(long count) {
    // Cleared on each run, so counts() after the measured run leaves out the warm-up.
    done_ = {};
    long left = count;
    // A loop of its own: the application's quit would close the windows.
    QEventLoop loop;
    QTimer next;
    next.setInterval(0);
    // The lambda holds left, loop and next by reference, so run() must not return before
    // loop.exec() does.
    QObject::connect(&next, &QTimer::timeout, [&] {
        // With count 2, left is 2, then 1, for two actions, and the third timeout finds 0 and ends
        // the loop. A zero or negative count ends at the first timeout.
        if (left-- <= 0) {
            next.stop();
            loop.quit();
            return;
        }
        act(kinds_[static_cast<std::size_t>(random_below(static_cast<int>(kinds_.size())))]);
    });
    next.start();
    loop.exec();
}

std::string MemorySoak::counts() const {
    std::ostringstream line;
    for (std::size_t index = 0; index < action_count; ++index) {
        line << (index == 0 ? "" : ", ") << done_[index] << ' ' << action_names[index];
    }
    return line.str();
}

void MemorySoak::act(Action action) {
    ++done_[static_cast<std::size_t>(action)];
    switch (action) {
    case Action::warning:
        return give_warning();
    case Action::cell_report:
        return click_tile();
    case Action::load:
        return load_screen();
    case Action::save:
        return save_screen();
    case Action::credits:
        return form_.credits_button->click();
    case Action::whole_screen:
        return open_and_close_whole_screen();
    case Action::pc_look:
        return toggle_pc_look();
    case Action::export_png:
        return export_picture();
    case Action::drawing:
        return draw();
    case Action::undo_redo:
        return undo_or_redo();
    case Action::import_art:
        return import_art();
    }
}

// A box left empty or holding what no box takes, so that Do warns.
void MemorySoak::give_warning() {
    ToolPanelWidgets& tools = *form_.tool_panel;
    // Draws from 0 to tool_count - 2, so the last tool is not picked here.
    tools.tool_button[static_cast<std::size_t>(random_below(tool_count - 1))]->click();
    QLineEdit* const boxes[] = {tools.chr_box, tools.clr_box, tools.x1_box,
                                tools.y1_box,  tools.x2_box,  tools.y2_box};
    const QString wrong[] = {QString(), QStringLiteral("x"), QStringLiteral("999"),
                             QStringLiteral("-1")};
    boxes[random_below(static_cast<int>(std::size(boxes)))]->setText(
        wrong[random_below(static_cast<int>(std::size(wrong)))]);
    tools.do_button->click();
}

void MemorySoak::click_tile() {
    TileGrid* const tiles = form_.viewport->place;
    click_at(tiles, TileGrid::tile_rect(random_below(tile_count)).center());
}

void MemorySoak::load_screen() {
    // About half the loads name a file that is not there, to take the failing path as well.
    const bool there = random_below(2) == 0;
    form_.file_box->setText(
        folder_.filePath(there ? QStringLiteral("screen.bin") : QStringLiteral("missing.bin")));
    form_.load_button->click();
}

void MemorySoak::save_screen() {
    const bool possible = random_below(2) == 0;
    // Nothing here makes the folder "missing", so that save has nowhere to go. The other writes
    // saved.bin and leaves screen.bin as it was for later loads.
    form_.file_box->setText(folder_.filePath(possible ? QStringLiteral("saved.bin")
                                                      : QStringLiteral("missing/saved.bin")));
    form_.save_button->click();
}

void MemorySoak::open_and_close_whole_screen() {
    open_whole_screen();
    form_.whole_screen()->close();
}

// Leaves the window open, so a later export or import uses it again; open_and_close_whole_screen()
// is what closes it.
void MemorySoak::toggle_pc_look() {
    open_whole_screen();
    form_.whole_screen()->pc_text_check->click();
}

void MemorySoak::export_picture() {
    open_whole_screen();
    form_.whole_screen()->export_button->click();
}

void MemorySoak::draw() {
    ToolPanelWidgets& tools = *form_.tool_panel;
    tools.tool_button[tool_number(Tool::fill)]->click();
    // Both boxes are written anew, so wrong text left in them by give_warning() does not reach Do.
    tools.chr_box->setText(QString::number(random_below(256)));
    tools.clr_box->setText(QString::number(random_below(256)));
    tools.do_button->click();
}

// A click on a disabled button does nothing in Qt, yet the action has already been counted.
void MemorySoak::undo_or_redo() {
    UndoControls& controls = *form_.undo_controls;
    (random_below(2) == 0 ? controls.undo_button : controls.redo_button)->click();
}

void MemorySoak::import_art() {
    open_whole_screen();
    form_.whole_screen()->import_art_button->click();
}

void MemorySoak::open_whole_screen() {
    // The pointer is tested first because isVisible() needs a window; one that exists but is
    // hidden is opened again through the button.
    if (form_.whole_screen() == nullptr || !form_.whole_screen()->isVisible()) {
        form_.whole_screen_button->click();
    }
}

// The distribution includes both ends, hence bound - 1: a bound of 7 gives 0 to 6. The bound must
// be at least 1.
int MemorySoak::random_below(int bound) {
    return std::uniform_int_distribution<int>(0, bound - 1)(random_);
}

} // namespace tilvern::bench
