/*
 * Builds a window of fixed size from two ChartGrid charts and wires their signals. The zoom is
 * chosen first, from the owner's screen, and every place and size follows from it. Pointing at a
 * cell rewrites only the status line under that chart, while clicks and double-clicks go to the
 * pickers.
 */
#include "window/charts/charts_form.h"

#include "window/charts/chart_grid.h"
#include "window/controls/controls.h"
#include "window/controls/kept_place.h"
#include "window/main_window/picker_widgets.h"
#include "window/pictures/fonts.h"
#include "window/pictures/screen_picture.h"

#include <optional>

#include <QKeyEvent>
#include <QLabel>
#include <QScreen>

namespace tilvern {
namespace {

constexpr int margin = 8;
constexpr int status_height = 17;
constexpr int chart_width = ChartGrid::side * screen_cell_width;
constexpr int chart_height = ChartGrid::side * screen_cell_height;

// The client area with charts at the zoom: both side by side, a status
// line under each.
QSize client_size(int zoom) {
    // Across, the margins stand left of, between and right of the charts; down, above the chart,
    // above the status line and below it. Cells of 8 x 16 pixels make a chart 128 x 256, so zoom 1
    // gives 280 x 297 and zoom 2 gives 536 x 553.
    return {3 * margin + 2 * chart_width * zoom, 3 * margin + chart_height * zoom + status_height};
}

// Twice as large where the screen has room for it, with a title bar and
// frame of up to 64 and 16 pixels.
int zoom_for(const QWidget* owner) {
    const QScreen* screen = owner->screen();
    if (screen == nullptr) {
        return 1;
    }
    const QSize room = screen->availableGeometry().size() - QSize(16, 64);
    // Zoom 2 thus needs an available area of at least 552 x 617.
    const QSize large = client_size(2);
    return large.width() <= room.width() && large.height() <= room.height() ? 2 : 1;
}

const QString status_hint = QStringLiteral("Point at a cell to name it.");

QLabel* make_status(QWidget* form, const char* name, ChartGrid* chart) {
    // A QRect's bottom() is its last row, hence the + 1: a chart at y 8 and 256 high ends at 263,
    // and its status line starts at 272. The chart must already be placed and sized.
    const QRect below(chart->x(), chart->geometry().bottom() + 1 + margin, chart->width(),
                      status_height);
    QLabel* status = make_label(form, name, status_hint, below);
    status->setAccessibleName(status_hint);
    return status;
}

ChartGrid* make_chart(QWidget* form, ChartKind kind, int zoom, int left) {
    auto* chart = new ChartGrid(kind, zoom, form);
    chart->move(left, margin);
    return chart;
}

// The status line names the value pointed at, or asks for a pointing.
void follow_pointer(ChartGrid* chart, QLabel* status) {
    QObject::connect(chart, &ChartGrid::value_pointed, status,
                     [chart, status](std::optional<int> value) {
                         const QString text = value ? chart->value_words(*value) : status_hint;
                         status->setText(text);
                         status->setAccessibleName(text);
                     });
}

} // namespace

// Members are initialised in the header's order, and the initialisers lean on it: each status line
// reads its chart's place, and the attributes chart reads the characters chart's zoom and width.
ChartsForm::ChartsForm(QWidget* owner, PickerWidgets& pickers, WindowSettings& settings)
    : QWidget(owner, fixed_window_flags),
      character_chart(make_chart(this, ChartKind::characters, zoom_for(owner), margin)),
      character_status(make_status(this, "character_status", character_chart)),
      attribute_chart(make_chart(this, ChartKind::attributes, character_chart->zoom(),
                                 2 * margin + character_chart->width())),
      attribute_status(make_status(this, "attribute_status", attribute_chart)) {
    setObjectName(QStringLiteral("charts_form"));
    setWindowTitle(QStringLiteral("Tilvern - charts"));
    setFont(dialog_font());
    // Must come before any centring, which works from the window's geometry.
    setFixedSize(client_size(character_chart->zoom()));

    follow_pointer(character_chart, character_status);
    follow_pointer(attribute_chart, attribute_status);
    connect(character_chart, &ChartGrid::value_clicked, &pickers, &PickerWidgets::pick_code);
    connect(character_chart, &ChartGrid::value_double_clicked, &pickers, &PickerWidgets::copy_code);
    connect(attribute_chart, &ChartGrid::value_clicked, &pickers, &PickerWidgets::pick_attribute);
    connect(attribute_chart, &ChartGrid::value_double_clicked, &pickers,
            &PickerWidgets::copy_attribute);
    keep_place(this, QStringLiteral("charts"), settings, [this] { centre_on_screen(this); });
}

void ChartsForm::set_blinking(bool blinking) { attribute_chart->set_blinking(blinking); }

void ChartsForm::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Cancel)) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

} // namespace tilvern
