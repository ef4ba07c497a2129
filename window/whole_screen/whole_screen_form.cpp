#include "window/whole_screen/whole_screen_form.h"

#include "document/viewport_cells.h"
#include "tools/pointing.h"
#include "window/big_text/big_text_form.h"
#include "window/charts/charts_form.h"
#include "window/controls/cell_words.h"
#include "window/controls/controls.h"
#include "window/controls/focus_order.h"
#include "window/controls/kept_place.h"
#include "window/controls/path_box.h"
#include "window/controls/window_placement.h"
#include "window/main_window/tool_panel_widgets.h"
#include "window/pictures/fonts.h"
#include "window/pictures/picture_file.h"
#include "window/whole_screen/art_commands.h"
#include "window/whole_screen/block_commands.h"
#include "window/whole_screen/whole_screen_grid.h"
#include "window/whole_screen/whole_screen_layout.h"

#include <algorithm>
#include <chrono>

#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QFileInfo>
#include <QHideEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>

namespace tilvern {
namespace {

constexpr QSize client_size(whole_screen_client_width, whole_screen_client_height);

// 16 frames of 70 Hz, 228.6 ms, to the nearest millisecond.
constexpr std::chrono::milliseconds blink_phase_time(
    (1000 * blink_phase_frames + display_frames_per_second / 2) / display_frames_per_second);

const QString picture_saved = QStringLiteral("Picture saved!");
const QString picture_not_saved = QStringLiteral("Couldn't save the picture!");
const QString status_hint = QStringLiteral("Point at a cell to name it.");
const QString paint_hint =
    QStringLiteral("a press paints the cell with chr and clr, a drag every cell it passes");
const QString select_hint = QStringLiteral("a drag selects a block");

QScrollArea* make_grid_area(QWidget* form, WholeScreenGrid* grid) {
    auto* area = new QScrollArea(form);
    area->setObjectName(QStringLiteral("whole_screen_grid_area"));
    area->setFrameShape(QFrame::NoFrame);
    area->setWidget(grid);
    return area;
}

QLabel* make_status_line(QWidget* form) {
    QLabel* line = make_label(form, whole_screen_control("status_line"));
    line->setText(status_hint);
    line->setAccessibleName(status_hint);
    return line;
}

// The control's place in a client area of that size: the rows below the
// grid keep their distance from the bottom, the controls right of the free
// room theirs from the right edge, and the grid and the status line take
// what is left.
QRect place_in(const ControlLayout& control, QSize client) {
    const int narrower = client_size.width() - client.width();
    const int shorter = client_size.height() - client.height();
    QRect place = place_of(control);
    if (control.kind == ControlKind::screen_grid) {
        return place.adjusted(0, 0, -narrower, -shorter);
    }
    place.translate(0, -shorter);
    if (control.name == "status_line") {
        return place.adjusted(0, 0, -narrower, 0);
    }
    return control.left >= whole_screen_right_group_left ? place.translated(-narrower, 0) : place;
}

} // namespace

WholeScreenForm::WholeScreenForm(QWidget* main_form, ScreenSession& session,
                                 ToolPanelWidgets& tool_panel, PickerWidgets& pickers,
                                 const PathBox& file_path, MessageSeam& messages,
                                 FileDialogSeam& file_dialogs, WindowSettings& settings)
    : QWidget(main_form, fixed_window_flags), grid_area(make_grid_area(this, new WholeScreenGrid)),
      grid(static_cast<WholeScreenGrid*>(grid_area->widget())),
      pc_text_check(make_check_box(this, whole_screen_control("pc_text_check"))),
      export_button(make_button(this, whole_screen_control("export_button"))),
      export_art_button(make_button(this, whole_screen_control("export_art_button"))),
      import_art_button(make_button(this, whole_screen_control("import_art_button"))),
      status_line(make_status_line(this)),
      blink_check(make_check_box(this, whole_screen_control("blink_check"))),
      charts_button(make_button(this, whole_screen_control("charts_button"))),
      nine_dot_check(make_check_box(this, whole_screen_control("nine_dot_check"))),
      aspect_check(make_check_box(this, whole_screen_control("aspect_check"))),
      big_text_button(make_button(this, whole_screen_control("big_text_button"))),
      point_mode_radio(make_radio_button(this, whole_screen_control("point_mode_radio"))),
      paint_mode_radio(make_radio_button(this, whole_screen_control("paint_mode_radio"))),
      select_mode_radio(make_radio_button(this, whole_screen_control("select_mode_radio"))),
      flip_left_right_button(make_button(this, whole_screen_control("flip_left_right_button"))),
      flip_top_bottom_button(make_button(this, whole_screen_control("flip_top_bottom_button"))),
      blocks(new BlockCommands(*grid, session, tool_panel, messages)), session_(session),
      tool_panel_(tool_panel), pickers_(pickers), file_path_(file_path), messages_(messages),
      file_dialogs_(file_dialogs), settings_(settings) {
    setObjectName(QStringLiteral("whole_screen_form"));
    setWindowTitle(QStringLiteral("Tilvern - whole screen"));
    setFont(dialog_font());
    setFixedSize(client_size);
    lay_out(client_size);
    export_button->setAccessibleName(QStringLiteral("Export PNG"));
    charts_button->setAccessibleName(QStringLiteral("Charts"));
    big_text_button->setAccessibleName(QStringLiteral("Big text"));
    set_focus_order(this, whole_screen_layout);
    point_mode_radio->setChecked(true);
    flip_left_right_button->setEnabled(false);
    flip_top_bottom_button->setEnabled(false);
    for (QCheckBox* pc_text_only : {blink_check, nine_dot_check, aspect_check}) {
        pc_text_only->setEnabled(false);
    }
    blink_timer_.setTimerType(Qt::PreciseTimer);
    blink_timer_.setInterval(blink_phase_time);

    connect(grid, &WholeScreenGrid::cell_clicked, this, &WholeScreenForm::move_viewport_to);
    connect(grid, &WholeScreenGrid::cell_pointed, this, &WholeScreenForm::describe);
    connect(grid, &WholeScreenGrid::dragged, this, &WholeScreenForm::show_drag);
    connect(grid, &WholeScreenGrid::drag_ended, this, &WholeScreenForm::end_drag);
    connect(grid, &WholeScreenGrid::drag_dropped, this, &WholeScreenForm::drop_drag);
    connect(grid, &WholeScreenGrid::cell_shift_clicked, this, &WholeScreenForm::set_first_corner);
    connect(grid, &WholeScreenGrid::press_started, this, &WholeScreenForm::start_press);
    connect(grid, &WholeScreenGrid::press_moved, this, &WholeScreenForm::move_press);
    connect(grid, &WholeScreenGrid::press_ended, this, &WholeScreenForm::end_press);
    for (QRadioButton* radio : {point_mode_radio, paint_mode_radio, select_mode_radio}) {
        connect(radio, &QRadioButton::toggled, this, [this](bool checked) {
            if (checked) {
                take_mode();
            }
        });
    }
    connect(flip_left_right_button, &QPushButton::clicked, blocks->flip_left_right_action,
            &QAction::trigger);
    connect(flip_top_bottom_button, &QPushButton::clicked, blocks->flip_top_bottom_action,
            &QAction::trigger);
    connect(blocks, &BlockCommands::selection_changed, this, [this] {
        flip_left_right_button->setEnabled(blocks->selection().has_value());
        flip_top_bottom_button->setEnabled(blocks->selection().has_value());
        describe(pointed_cell_);
    });
    connect(blocks, &BlockCommands::noticed, this, &WholeScreenForm::show_notice);
    connect(blocks, &BlockCommands::selecting_asked, select_mode_radio,
            [this] { select_mode_radio->setChecked(true); });
    connect(pc_text_check, &QCheckBox::toggled, this, &WholeScreenForm::show_look);
    connect(blink_check, &QCheckBox::toggled, this, &WholeScreenForm::show_blink);
    connect(nine_dot_check, &QCheckBox::toggled, this, &WholeScreenForm::show_pc_text_shape);
    connect(aspect_check, &QCheckBox::toggled, this, &WholeScreenForm::show_pc_text_shape);
    connect(&blink_timer_, &QTimer::timeout, this, &WholeScreenForm::next_blink_phase);
    connect(export_button, &QPushButton::clicked, this, &WholeScreenForm::export_picture);
    connect(charts_button, &QPushButton::clicked, this, &WholeScreenForm::show_charts);
    connect(big_text_button, &QPushButton::clicked, this, &WholeScreenForm::show_big_text);
    connect(export_art_button, &QPushButton::clicked, this, [this] {
        export_art_command(this, session_, messages_, file_dialogs_, file_path_.path(),
                           art_details_);
    });
    connect(import_art_button, &QPushButton::clicked, this, [this] {
        import_art_command(this, session_, messages_, file_dialogs_, file_path_.path(),
                           art_details_, settings_);
    });
    // The look first, as it sizes the window; a place kept lies within a
    // screen's work area, where the window fits as it is then.
    for (QCheckBox* look : {pc_text_check, blink_check, nine_dot_check, aspect_check}) {
        keep_check(look, QStringLiteral("whole_screen"), settings_);
    }
    keep_place(this, QStringLiteral("whole_screen"), settings_, [this] { fit_and_place(); });
}

void WholeScreenForm::lay_out(QSize client) {
    for (const ControlLayout& control : whole_screen_layout) {
        QWidget* widget =
            control.kind == ControlKind::screen_grid
                ? grid_area
                : findChild<QWidget*>(QString::fromLatin1(
                      control.name.data(), static_cast<qsizetype>(control.name.size())));
        if (widget != nullptr) {
            widget->setGeometry(place_in(control, client));
        }
    }
}

QSize WholeScreenForm::wanted_client_size() const {
    return client_size +
           (grid->size() - place_of(whole_screen_control("whole_screen_grid")).size());
}

// The window as large as the table and the grid ask, or as the screen lets
// it be with its frame.
// Grown while open, it is moved back as far as it reaches past the screen.
void WholeScreenForm::fit_to_screen() {
    QSize client = wanted_client_size();
    const QScreen* screen = parentWidget()->screen();
    if (screen != nullptr) {
        client = client.boundedTo(screen->availableGeometry().size().shrunkBy(frame_margins(this)));
    }
    setFixedSize(client);
    lay_out(client);
    if (screen != nullptr && isVisible()) {
        const QRect available = screen->availableGeometry();
        const QRect frame(frameGeometry().topLeft(), client.grownBy(frame_margins(this)));
        move(pos() - QPoint(std::max(0, frame.right() - available.right()),
                            std::max(0, frame.bottom() - available.bottom())));
    }
}

// ... and beside the main window.
void WholeScreenForm::fit_and_place() {
    if (parentWidget()->screen() == nullptr) {
        return;
    }
    fit_to_screen();
    open_beside(this, parentWidget());
}

// Only an open window follows the session: closed, it costs a change
// nothing. On opening it shows the screen as it is now.
void WholeScreenForm::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!screen_changes_) {
        screen_changes_ =
            connect(&session_, &ScreenSession::screen_changed, this, &WholeScreenForm::show_screen);
        origin_changes_ =
            connect(&session_, &ScreenSession::origin_changed, this, &WholeScreenForm::show_screen);
        show_blink();
    }
}

// The window system hides a window it minimises, which still shows its
// picture in a task switcher; only a close stops the following.
void WholeScreenForm::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    if (!event->spontaneous()) {
        disconnect(screen_changes_);
        disconnect(origin_changes_);
        blink_timer_.stop();
    }
}

// The keys its controls leave, Escape among them, come here.
void WholeScreenForm::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Cancel)) {
        if (blocks->selection()) {
            blocks->clear_selection();
        } else {
            close();
        }
        return;
    }
    QWidget::keyPressEvent(event);
}

bool WholeScreenForm::blinking() const {
    return pc_text_check->isChecked() && blink_check->isChecked();
}

// Blinking, the picture is handed the colour plane of the phase, so that
// it repaints only the cells that blink.
void WholeScreenForm::show_screen() {
    const EditorState& state = session_.state();
    if (blinking()) {
        grid->show_screen(state.screen_chr, blink_plane(state.screen_clr, blink_phase_),
                          session_.origin());
    } else {
        grid->show_screen(state.screen_chr, state.screen_clr, session_.origin());
    }
    describe(pointed_cell_);
}

void WholeScreenForm::show_look() {
    for (QCheckBox* pc_text_only : {blink_check, nine_dot_check, aspect_check}) {
        pc_text_only->setEnabled(pc_text_check->isChecked());
    }
    grid->set_look(pc_text_check->isChecked() ? ScreenLook::pc_text : ScreenLook::tiles);
    if (big_text_ != nullptr) {
        big_text_->set_look(grid->look());
    }
    fit_to_screen();
    show_blink();
}

// The grid takes its new size, and the window grows or shrinks with it
// where it stands.
void WholeScreenForm::show_pc_text_shape() {
    grid->set_pc_text_shape(
        {.nine_dot = nine_dot_check->isChecked(), .aspect = aspect_check->isChecked()});
    fit_to_screen();
    describe(pointed_cell_);
}

// A blink starts in the shown phase, and the timer runs only while it is
// seen.
void WholeScreenForm::show_blink() {
    blink_phase_ = BlinkPhase::shown;
    if (blinking() && isVisible()) {
        blink_timer_.start();
    } else {
        blink_timer_.stop();
    }
    show_screen();
    if (charts_ != nullptr) {
        charts_->set_blinking(blinking());
    }
}

void WholeScreenForm::next_blink_phase() {
    blink_phase_ = blink_phase_ == BlinkPhase::shown ? BlinkPhase::hidden : BlinkPhase::shown;
    show_screen();
}

// One move of the origin, which the viewport's bars follow.
void WholeScreenForm::move_viewport_to(int x, int y) {
    drop_drag();
    session_.set_origin(origin_showing({x, y}));
}

void WholeScreenForm::describe(std::optional<Cell> cell) {
    pointed_cell_ = cell;
    blocks->set_pointed_cell(cell);
    const QString hint = notice_.isEmpty() ? mode_hint() : notice_;
    if (!cell) {
        set_status(mode() == PointerMode::point && notice_.isEmpty()
                       ? status_hint
                       : status_hint.chopped(1) + QStringLiteral("; ") + hint +
                             QStringLiteral("."));
        return;
    }
    const EditorState& state = session_.state();
    const QString words =
        cell_words(grid->look(), *cell, state.screen_chr, state.screen_clr, blinking());
    set_status(words + QStringLiteral("; ") + hint);
}

PointerMode WholeScreenForm::mode() const { return grid->mode(); }

// What a press and a drag do in the mode, as the status line says it.
QString WholeScreenForm::mode_hint() const {
    switch (mode()) {
    case PointerMode::point:
        return QString::fromStdString(drag_hint(session_.state().tool));
    case PointerMode::paint:
        return paint_hint;
    case PointerMode::select:
        break;
    }
    const std::optional<CellArea> block = blocks->selection();
    if (!block) {
        return select_hint;
    }
    return QStringLiteral("%1 x %2 cells selected from (%3, %4)")
        .arg(block->last.x - block->first.x + 1)
        .arg(block->last.y - block->first.y + 1)
        .arg(block->first.x)
        .arg(block->first.y);
}

// A mode taken ends what a press of the last one was doing; the selection
// lives in Select mode only.
void WholeScreenForm::take_mode() {
    const PointerMode mode = paint_mode_radio->isChecked()    ? PointerMode::paint
                             : select_mode_radio->isChecked() ? PointerMode::select
                                                              : PointerMode::point;
    drop_drag();
    session_.end_stroke();
    grid->set_mode(mode);
    if (mode != PointerMode::select) {
        blocks->clear_selection();
    }
    notice_.clear();
    describe(pointed_cell_);
}

// A refused paint is warned of at once; the press then paints nothing.
void WholeScreenForm::start_press(Cell cell) {
    notice_.clear();
    if (mode() == PointerMode::select) {
        blocks->start_selecting(cell);
        return;
    }
    if (const std::optional<std::string> warning =
            session_.start_stroke(tool_panel_.texts(), cell)) {
        messages_.warn(QString::fromStdString(*warning));
    }
}

void WholeScreenForm::move_press(Cell cell) {
    if (mode() == PointerMode::select) {
        blocks->select_to(cell);
    } else {
        session_.continue_stroke(cell);
    }
}

void WholeScreenForm::end_press() { session_.end_stroke(); }

void WholeScreenForm::show_notice(const QString& notice) {
    notice_ = notice;
    describe(pointed_cell_);
}

void WholeScreenForm::show_drag(Cell a, Cell b) {
    const EditorState& state = session_.state();
    grid->set_tool_area(area_for_drag(state.tool, a, b, tool_panel_.text_length()));
    set_status(cell_words(grid->look(), b, state.screen_chr, state.screen_clr, blinking()) +
               QStringLiteral("; ") +
               QString::fromStdString(pointed_text(boxes_for_drag(state.tool, a, b))));
}

void WholeScreenForm::end_drag(Cell a, Cell b) {
    tool_panel_.fill(boxes_for_drag(session_.state().tool, a, b));
    drop_drag();
}

void WholeScreenForm::drop_drag() {
    grid->set_tool_area(std::nullopt);
    describe(pointed_cell_);
}

// While the big text window is open, a Shift+click says where its lettering
// goes instead.
void WholeScreenForm::set_first_corner(Cell cell) {
    if (big_text_ != nullptr && big_text_->isVisible()) {
        big_text_->set_place(cell);
        return;
    }
    tool_panel_.fill(boxes_for_click(session_.state().tool, cell));
}

// The line is read as a label, by its words.
void WholeScreenForm::set_status(const QString& text) {
    if (status_line->text() != text) {
        status_line->setText(text);
        status_line->setAccessibleName(text);
    }
}

// The picture exported is the blink's shown phase, which the timer cannot
// leave between its showing and the saving.
void WholeScreenForm::export_picture() {
    const std::optional<QString> path = file_dialogs_.ask_save_path(
        this, QStringLiteral("Export PNG"), picture_path_for(QFile::decodeName(file_path_.path())),
        QStringLiteral("PNG pictures (*.png)"));
    if (!path) {
        return;
    }
    if (blink_phase_ != BlinkPhase::shown) {
        next_blink_phase();
    }
    if (grid->export_png(*path)) {
        messages_.inform(picture_saved);
    } else {
        messages_.report_error(picture_not_saved);
    }
}

// Made on first use, so that the window costs nothing until then.
void WholeScreenForm::show_charts() {
    if (charts_ == nullptr) {
        charts_ = new ChartsForm(this, pickers_, settings_);
        charts_->set_blinking(blinking());
    }
    charts_->setWindowState(charts_->windowState() & ~Qt::WindowMinimized);
    charts_->show();
    charts_->raise();
    charts_->activateWindow();
}

// Made on first use; kept, with its font and text, for the next one.
void WholeScreenForm::show_big_text() {
    if (big_text_ == nullptr) {
        big_text_ = new BigTextForm(this, session_, messages_, file_dialogs_, grid->look(),
                                    QFileInfo(QFile::decodeName(file_path_.path())).absolutePath());
        keep_place(big_text_, QStringLiteral("big_text"), settings_,
                   [this] { centre_on_screen(big_text_); });
    }
    big_text_->show();
    big_text_->raise();
    big_text_->activateWindow();
}

} // namespace tilvern
