// The main window: its layout, start-up with and without a setup file, and
// shut-down with the question about unsaved changes.

#include "files/setup_file.h"
#include "support/file_modes_bite.h"
#include "support/form_fixture.h"
#include "tools/tool_table.h"
#include "window/controls/controls.h"
#include "window/controls/outline_shape.h"
#include "window/main_window/main_form_layout.h"
#include "window/main_window/picker_widgets.h"
#include "window/main_window/tile_grid.h"
#include "window/main_window/tool_panel_widgets.h"
#include "window/main_window/viewport.h"

#include <algorithm>
#include <csignal>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

using namespace tilvern;

namespace {

// A process of its own for as long as it lives, or one that has ended
// already: its id then names no process.
class ChildProcess {
  public:
    // Since fork() runs in the initialiser, both processes enter this body: the child sees id_ 0
    // and never returns to the test, the parent sees the child's id.
    explicit ChildProcess(bool alive) : id_(::fork()) {
        if (id_ == 0) {
            // pause() comes back only once a signal handler has run. A child meant to be over
            // falls straight through to _exit, which skips the exit handlers and stream buffers
            // copied from the test process.
            if (alive) {
                ::pause();
            }
            ::_exit(0);
        }
        // Waiting here is what frees the id. A child that has ended but was not waited for stays
        // in the process table, so a look for its id would still find a process.
        if (!alive) {
            ::waitpid(id_, nullptr, 0);
        }
        // Only the parent gets this far; the flag tells the destructor whether a child remains to
        // be ended.
        alive_ = alive;
    }
    // A child that was waited for in the constructor is left alone, because its id may by now
    // belong to some other process. A live one is killed with a signal it cannot hold off, then
    // waited for so that no dead entry stays behind.
    ~ChildProcess() {
        if (alive_) {
            ::kill(id_, SIGKILL);
            ::waitpid(id_, nullptr, 0);
        }
    }
    // A copy would kill and wait for the same id a second time.
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    pid_t id() const { return id_; }

  private:
    pid_t id_;
    bool alive_ = false;
};

// The screen's size and its colours, as the game has them.
constexpr int screen_columns = 80;
// With 7 rows of tiles in view, the origin can go down to row 23 - 7 = 16.
constexpr int screen_rows = 23;
// Colours count from 0, so the highest is colours - 1 = 15.
constexpr int colours = 16;

// The search goes through children at every depth and gives null where no widget has the object
// name, so callers check the result before they use it.
QWidget* control(MainForm& form, const QString& name) { return form.findChild<QWidget*>(name); }

// The controls a user sees: the form's own children that it shows.
QList<QWidget*> shown_controls(MainForm& form) {
    // isVisibleTo(&form) asks whether a widget would show if the form did, so this works on a form
    // that has not been shown. Children that are windows of their own take no room in the form and
    // are left out.
    QList<QWidget*> shown;
    for (QWidget* widget : form.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!widget->isWindow() && widget->isVisibleTo(&form)) {
            shown.append(widget);
        }
    }
    return shown;
}

// An outline framing the control in its very place.
bool is_outline_over(const QWidget* outline, const QWidget* beneath) {
    // The order of the arguments matters: only the first may be the outline, so a caller with an
    // unordered pair asks both ways. An outline one pixel off its control doesn't count and is
    // then reported as an overlap.
    return dynamic_cast<const OutlineShape*>(outline) != nullptr &&
           outline->geometry() == beneath->geometry();
}

// The viewport's parts, the tiles and the bars that move them, meet on
// one-pixel edges: the tiles' last border column and row lie under the
// bars, as each tile's border lies under its neighbour's, and the bars
// share their corner pixel.
bool share_an_edge(MainForm& form, const QWidget* a, const QWidget* b) {
    // Only these three widgets may touch; any other pair is held to lie fully apart.
    const QList<const QWidget*> viewport = {form.viewport->place, form.viewport->v_scroll,
                                            form.viewport->h_scroll};
    // The intersection of two rectangles that don't meet is empty, with width and height 0, which
    // gives false. One 2 pixels wide and 2 high gives false as well, so a part that slips a pixel
    // too far is caught.
    const QRect shared = a->geometry() & b->geometry();
    return viewport.contains(a) && viewport.contains(b) &&
           (shared.width() == 1 || shared.height() == 1);
}

// The smallest rectangle holding every pixel in which two pictures of one
// size differ; empty where they are the same.
QRect differing_pixels(const QImage& a, const QImage& b) {
    // Starts empty and grows by one pixel rectangle at a time. If only (3, 4) and (10, 6) differ,
    // the result is at (3, 4), 8 wide and 3 high. The second picture is read at the first one's
    // coordinates, so the sizes must have been compared before.
    QRect differing;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            if (a.pixel(x, y) != b.pixel(x, y)) {
                differing |= QRect(x, y, 1, 1);
            }
        }
    }
    return differing;
}

// These labels are told apart by pointer. captions_fit_their_controls passes over them, and
// auto_sized_labels_fit_their_widest_texts holds their size against their size hint instead.
bool is_auto_sized(MainForm& form, const QLabel* label) {
    return label == form.tool_panel->tool_label || label == form.viewport->coords_label ||
           label == form.pickers->b_label || label == form.pickers->f_label;
}

// The widgets the Tab key visits from file_box, in order.
QStringList focus_chain(MainForm& form) {
    // The focus chain is a ring, so the walk begins at file_box and ends on coming back to it. The
    // test stands at the bottom of the loop because the start is also the end.
    QStringList names;
    QWidget* widget = form.file_box;
    do {
        // The ring also links the form itself, labels, hidden widgets and disabled ones. Tab
        // passes these by, so they are dropped here; a disabled Undo button, for one, would be
        // missing from the result.
        if ((widget->focusPolicy() & Qt::TabFocus) && widget->isVisibleTo(&form) &&
            widget->isEnabled() && widget != &form) {
            names.append(widget->objectName());
        }
        // The step is taken whether or not the widget was listed; otherwise the first one passed
        // over would hold the loop for good.
        widget = widget->nextInFocusChain();
    } while (widget != form.file_box);
    return names;
}

} // namespace

// Qt Test runs each private slot as a test, except that a slot ending in _data is run first to
// fill the table for the slot it is named after. Tests that need a window build their own
// FormFixture, so nothing one test does to a window or a setup file reaches the next. A failed
// QCOMPARE or QVERIFY returns from the slot at once, which is why later lines may lean on earlier
// checks.
class MainFormTest : public QObject {
    Q_OBJECT

  private slots:
    void window_is_fixed_and_titled() {
        FormFixture fixture;
        MainForm& form = fixture.start();
        QCOMPARE(form.windowTitle(), QStringLiteral("Tilvern"));
        QCOMPARE(form.size(), QSize(577, 377));
        // Equal limits are what keep the user from resizing the window; the size above alone would
        // not.
        QCOMPARE(form.minimumSize(), form.maximumSize());
        QVERIFY(!(form.windowFlags() & Qt::WindowMaximizeButtonHint));
        QVERIFY(form.windowFlags() & Qt::WindowMinimizeButtonHint);
        QVERIFY(form.windowFlags() & Qt::WindowCloseButtonHint);
        QVERIFY(!form.windowIcon().isNull());
    }

    // The window as the README shows it to users, pixel for pixel: every
    // control a user sees at its place and size, with its caption, the
    // lines, the tiles and the pickers as they start. A change to the window
    // that is meant is a new picture for the README (the one rendered is
    // left in the temporary folder).
    void looks_as_the_readme_shows_it() {
        FormFixture fixture;
        MainForm& form = fixture.start();
        // grab() paints the form without its being shown. Both pictures are brought to RGB32 so
        // that a difference in pixel format or alpha can't count as a difference in the window.
        const QImage shown = form.grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QImage documented = QImage(QStringLiteral(TILVERN_DOCS_FOLDER "/screenshot.png"))
                                      .convertToFormat(QImage::Format_RGB32);
        // A picture that could not be loaded has size 0 x 0 and fails here, instead of matching an
        // empty comparison.
        QCOMPARE(documented.size(), QSize(577, 377));
        // differing_pixels needs two pictures of one size, so this has to come before it.
        QCOMPARE(shown.size(), documented.size());
        const QRect differing = differing_pixels(shown, documented);
        // The message gives the bounding rectangle of the differences, which may span many equal
        // pixels when two far corners differ.
        if (!differing.isEmpty()) {
            const QString rendered = QDir::temp().filePath(QStringLiteral("screenshot.png"));
            shown.save(rendered);
            QFAIL(qPrintable(QStringLiteral("the window differs from docs/screenshot.png within "
                                            "%1 x %2 at (%3, %4); it looks as %5 shows")
                                 .arg(differing.width())
                                 .arg(differing.height())
                                 .arg(differing.x())
                                 .arg(differing.y())
                                 .arg(rendered)));
        }
    }

    // Each control the layout places, hidden or shown, stands where its
    // row says: no maker or widget group moves or resizes one afterwards.
    void controls_stand_where_the_layout_places_them() {
        FormFixture fixture;
        MainForm& form = fixture.start();
        // The test walks the layout table itself, so a row added there is checked with no change
        // here.
        for (const ControlLayout& row : main_form_layout) {
            if (row.kind == ControlKind::line) {
                continue; // drawn on the form, read back by lines_are_drawn_from_end_to_end
            }
            const QWidget* widget = control(form, text_of(row.name));
            QVERIFY2(widget != nullptr, row.name.data());
            // For these two kinds the width and height come from the widget and not from the row.
            // The row's own size is put into the compared rectangle below, so that only the
            // position can fail.
            const bool sized_by_itself =
                row.kind == ControlKind::auto_label || row.kind == ControlKind::tile_grid;
            QCOMPARE(sized_by_itself ? QRect(widget->pos(), QSize(row.width, row.height))
                                     : widget->geometry(),
                     place_of(row));
        }
    }

    // The places the picture cannot show: the pairs the Fill tool hides.
    void hidden_pairs_stand_at_their_places_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("place");
        // The object name serves as both the row's title and the value to look up.
        const auto row = [](const char* name, int left, int top, int width, int height) {
            QTest::newRow(name) << QString::fromLatin1(name) << QRect(left, top, width, height);
        };
        row("x1_label", 72, 128, 14, 13);
        row("x1_box", 88, 128, 33, 19);
        row("y1_label", 128, 128, 14, 13);
        row("y1_box", 144, 128, 33, 19);
        row("x2_label", 72, 152, 14, 13);
        row("x2_box", 88, 152, 33, 19);
        row("y2_label", 128, 152, 14, 13);
        row("y2_box", 144, 152, 33, 19);
        row("txt_label", 8, 176, 11, 13);
        // The box ends at pixel 32 + 145 - 1 = 176, the same column where y1_box and y2_box end
        // (144 + 33 - 1), short of the vertical line at 184.
        row("txt_box", 32, 176, 145, 19);
    }
    void hidden_pairs_stand_at_their_places() {
        QFETCH(QString, name);
        QFETCH(QRect, place);
        FormFixture fixture;
        MainForm& form = fixture.start();
        QWidget* widget = control(form, name);
        QVERIFY2(widget != nullptr, qPrintable(name));
        // The form itself is not shown here. Asking relative to the form proves that the widget is
        // hidden in its own right, and not merely because its window is.
        QVERIFY(!widget->isVisibleTo(&form));
        QCOMPARE(widget->geometry(), place);
    }

    // With each tool's boxes shown, every control a user sees lies inside
    // the window's client area and apart from every other, but for an
    // outline drawn over the control in its place and the viewport's parts
    // meeting on their edges; and the tool's caption is shown whole.
    void shown_controls_lie_apart_inside_the_window_data() {
        QTest::addColumn<int>("tool");
        // The rows come from the tool table, so each tool listed there gets its own run.
        for (const ToolRow& row : tool_table) {
            QTest::newRow(row.button_caption.data()) << tool_number(row.tool);
        }
    }
    void shown_controls_lie_apart_inside_the_window() {
        QFETCH(int, tool);
        FormFixture fixture;
        MainForm& form = fixture.start();
        // The click goes through the button's own handler, which shows the tool's boxes and sets
        // the caption; only then are the shown controls collected.
        QTest::mouseClick(form.tool_panel->tool_button[tool], Qt::LeftButton);
        const QLabel* caption = form.tool_panel->tool_label;
        // A label narrower or lower than its size hint would cut its text off, and a larger one
        // would take room it doesn't need.
        QCOMPARE(caption->size(), caption->sizeHint());
        const QList<QWidget*> shown = shown_controls(form);
        // Each pair comes up twice, once in either order. That costs little and lets the loops do
        // without indices.
        for (const QWidget* widget : shown) {
            QVERIFY2(form.rect().contains(widget->geometry()), qPrintable(widget->objectName()));
            for (const QWidget* other : shown) {
                // is_outline_over looks for the outline in its first argument only, so it is asked
                // both ways.
                if (other != widget && !is_outline_over(widget, other) &&
                    !is_outline_over(other, widget) && !share_an_edge(form, widget, other)) {
                    // Rectangles that merely adjoin pass: one whose last column is 85 doesn't
                    // intersect one that starts at 86.
                    QVERIFY2(!widget->geometry().intersects(other->geometry()),
                             qPrintable(widget->objectName() + QStringLiteral(" overlaps ") +
                                        other->objectName()));
                }
            }
        }
    }

    // "x 1" stands on x1_box's row, left of it with nothing between, and
    // names it: each box's label, whether the tool shows it or not.
    void each_label_stands_left_of_the_box_it_names() {
        FormFixture fixture;
        MainForm& form = fixture.start();
        // Counts the labels that found a box, so that a change of names can't empty the loop and
        // let the test pass.
        int pairs = 0;
        for (const QLabel* label : form.findChildren<QLabel*>()) {
            // The name of the box follows from the label's: "x1_label" gives "x1_box". A label
            // with no line edit of the resulting name is skipped below.
            const QString box_name =
                label->objectName().replace(QStringLiteral("_label"), QStringLiteral("_box"));
            const auto* box = form.findChild<QLineEdit*>(box_name);
            if (box == nullptr) {
                continue;
            }
            ++pairs;
            // Links the caption the user reads to the box: "x 1" loses its blank, gains "_box" and
            // must equal "x1_box".
            QCOMPARE(QString(label->text()).remove(QLatin1Char(' ')) + QStringLiteral("_box"),
                     box_name);
            QCOMPARE(label->y(), box->y());
            QVERIFY(label->geometry().right() < box->x());
            // The gap between the two, at the label's height. For x1_label, 14 wide at 72, the
            // last column is 85 and the box begins at 88, so the gap is columns 86 and 87, rows
            // 128 to 140.
            const QRect between(QPoint(label->geometry().right() + 1, label->y()),
                                QPoint(box->x() - 1, label->geometry().bottom()));
            // The search also finds widgets nested deeper, whose geometry is measured from their
            // own parent. Only the form's direct children share coordinates with the gap, so the
            // rest are let through. Hidden ones count too.
            for (const QWidget* other : form.findChildren<QWidget*>()) {
                QVERIFY2(other->parentWidget() != &form || !other->geometry().intersects(between),
                         qPrintable(other->objectName()));
            }
        }
        QCOMPARE(pairs, 7); // chr, clr, x 1, x 2, y 1, y 2 and txt
    }

    // The lines, read back from the painted window: each pixel from one end
    // to the other in the window's text colour, and none beside it.
    void lines_are_drawn_from_end_to_end_data() {
        QTest::addColumn<QPoint>("from");
        QTest::addColumn<QPoint>("to");
        QTest::addColumn<QPoint>("beside");
        // The last column is the offset to the side that must be free of ink. line2 and line3 both
        // start at (184, 104), so each looks away from the other: below line2's first pixel lies
        // line3, and to the right of line3's first pixel lies line2.
        QTest::newRow("line1") << QPoint(8, 64) << QPoint(568, 64) << QPoint(0, 1);
        QTest::newRow("line2") << QPoint(184, 104) << QPoint(568, 104) << QPoint(0, -1);
        QTest::newRow("line3") << QPoint(184, 104) << QPoint(184, 368) << QPoint(-1, 0);
    }
    void lines_are_drawn_from_end_to_end() {
        QFETCH(QPoint, from);
        QFETCH(QPoint, to);
        QFETCH(QPoint, beside);
        FormFixture fixture;
        MainForm& form = fixture.start();
        const QImage image = form.grab().toImage();
        const QColor ink = form.palette().color(QPalette::WindowText);
        // One pixel along the line: for line1 (560, 0) / 560 = (1, 0), for line3 (0, 264) / 264 =
        // (0, 1). This holds for lines that run straight right or straight down.
        const QPoint step = (to - from) / std::max(to.x() - from.x(), to.y() - from.y());
        // The loop ends one step past the end point, so both ends are checked.
        for (QPoint point = from; point != to + step; point += step) {
            QCOMPARE(image.pixelColor(point), ink);
            QVERIFY(image.pixelColor(point + beside) != ink);
        }
        // The pixels just before the start and just after the end must be clear, or a line drawn
        // too long would pass.
        QVERIFY(image.pixelColor(from - step) != ink);
        QVERIFY(image.pixelColor(to + step) != ink);
    }

    // The labels the program writes are sized to their widest texts too:
    // the origin and colours at their largest, the longest tool caption.
    void auto_sized_labels_fit_their_widest_texts() {
        FormFixture fixture;
        MainForm& form = fixture.start();
        // Setting the bars runs their change handlers, which write the labels; the texts are
        // widest when the numbers are at their largest.
        form.viewport->h_scroll->setValue(form.viewport->h_scroll->maximum());
        form.viewport->v_scroll->setValue(form.viewport->v_scroll->maximum());
        form.pickers->b_scroll->setValue(colours - 1);
        form.pickers->f_scroll->setValue(colours - 1);
        QTest::mouseClick(form.tool_panel->tool_button[tool_number(Tool::f_rectangle)],
                          Qt::LeftButton);
        // Proves that the handlers have run before the sizes are looked at: 80 - 15 = 65 and 23 -
        // 7 = 16.
        QCOMPARE(form.viewport->coords_label->text(),
                 QStringLiteral("screen x = 65, screen y = 16"));
        for (QLabel* label : {form.tool_panel->tool_label, form.viewport->coords_label,
                              form.pickers->b_label, form.pickers->f_label}) {
            // A label whose text changed without a new size would differ from its hint here.
            QCOMPARE(label->size(), label->sizeHint());
        }
    }

    void the_last_tile_is_at_528_320() {
        // Tile 104 is the last of 15 x 7, in column 14 of row 6. Less the offset (192, 128) it
        // lies at (336, 192), which is 14 steps of 24 and 6 steps of 32. The tiles are 25 x 33,
        // one more each way, so neighbours share a border line.
        QCOMPARE(TileGrid::tile_rect(104).translated(192, 128), QRect(528, 320, 25, 33));
    }

    // The texts the picture cannot show: tool tips, and the captions of the
    // labels the Fill tool hides.
    void tool_tips_and_hidden_captions_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("tool_tip");
        const auto row = [](const char* name, const char* caption, const char* tip) {
            QTest::newRow(name) << QString::fromLatin1(name) << QString::fromLatin1(caption)
                                << QString::fromLatin1(tip);
        };
        // An empty last column is checked too: such a control must have no tool tip.
        row("load_button", "Load screen", "");
        row("save_button", "Save screen", "");
        row("undo_button", "Undo", "Undo the last drawing or load. (Ctrl+Z)");
        row("redo_button", "Redo", "Redo what was undone. (Ctrl+Y)");
        row("whole_screen_button", "Whole screen", "Show the whole screen.");
        row("credits_button", "Credits", "");
        row("tool_button(0)", "Fill", "Select filling tool.");
        row("tool_button(1)", "H-line", "Select horizontal line tool.");
        row("tool_button(2)", "V-line", "Select vertical line tool.");
        row("tool_button(3)", "Rectangle", "Select rectangle tool.");
        row("tool_button(4)", "F-rectangle", "Select filled rectangle tool.");
        row("tool_button(5)", "Text", "Select text tool.");
        row("do_button", "Do", "");
        // Two buttons carry this same caption, so their tool tips are what tells them apart for
        // the user.
        row("dec_to_chr", "<---", "Get character.");
        row("chr_button", "chr", "Copy value to chr box.");
        row("dec_to_clr", "<---", "Split colour value.");
        row("clr_button", "clr", "Copy value to clr box.");
        row("chr_label", "chr", "");
        row("clr_label", "clr", "");
        row("x1_label", "x 1", "");
        row("x2_label", "x 2", "");
        row("y1_label", "y 1", "");
        row("y2_label", "y 2", "");
        row("txt_label", "txt", "");
    }
    void tool_tips_and_hidden_captions() {
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QFETCH(QString, tool_tip);
        FormFixture fixture;
        MainForm& form = fixture.start();
        QWidget* widget = control(form, name);
        QVERIFY(widget != nullptr);
        // Buttons and labels have no common text() in their base class, so the type is found out
        // first. What is not a button is taken for a label, so a row must name one or the other.
        if (auto* button = qobject_cast<QPushButton*>(widget)) {
            QCOMPARE(button->text(), caption);
        } else {
            QCOMPARE(qobject_cast<QLabel*>(widget)->text(), caption);
        }
        QCOMPARE(widget->toolTip(), tool_tip);
    }

    // Every button's and fixed label's caption fits it, in the window's font.
    void captions_fit_their_controls() {
        FormFixture fixture;
        MainForm& form = fixture.start();
        int captions = 0;
        for (QWidget* widget : form.findChildren<QWidget*>()) {
            QString caption;
            // Labels may use their full width. Buttons give up 4 pixels of it below.
            int room = widget->width();
            if (auto* button = qobject_cast<QPushButton*>(widget)) {
                caption = button->text();
                room -= 4;
            } else if (auto* label = qobject_cast<QLabel*>(widget);
                       label && !is_auto_sized(form, label)) {
                caption = label->text();
            }
            // Line edits, scroll bars, labels that size themselves and widgets with no text leave
            // the caption empty and are not measured.
            if (caption.isEmpty()) {
                continue;
            }
            ++captions;
            const int width = widget->fontMetrics().horizontalAdvance(caption);
            // One pixel of excess is let pass: a button 50 wide has 46 for its caption, and a
            // caption of 47 still fits while one of 48 fails.
            QVERIFY2(width <= room + 1,
                     qPrintable(QStringLiteral("%1 is %2 wide").arg(caption).arg(width)));
        }
        // A lower bound, so that the test can't pass because the loop found next to nothing to
        // measure.
        QVERIFY(captions >= 24);
    }

    // Each box takes as many characters as its largest value has digits,
    // and the text box a row of the screen.
    void boxes_take_at_most_their_length_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("max_length");
        // Gives 3 for 255 and 2 for both 79 and 22.
        const auto digits_of = [](int largest) {
            return int(QString::number(largest).size());
        };
        const int largest_byte = 255;
        const int last_column = screen_columns - 1;
        const int last_row = screen_rows - 1;
        QTest::newRow("chr_box") << "chr_box" << digits_of(largest_byte);
        QTest::newRow("clr_box") << "clr_box" << digits_of(largest_byte);
        QTest::newRow("x1_box") << "x1_box" << digits_of(last_column);
        QTest::newRow("x2_box") << "x2_box" << digits_of(last_column);
        QTest::newRow("y1_box") << "y1_box" << digits_of(last_row);
        QTest::newRow("y2_box") << "y2_box" << digits_of(last_row);
        // The text box holds text and not a number, so its limit is the row length of 80 itself
        // and not that number's digits.
        QTest::newRow("txt_box") << "txt_box" << screen_columns;
        QTest::newRow("character_box") << "character_box" << digits_of(largest_byte);
        QTest::newRow("colour_box") << "colour_box" << digits_of(largest_byte);
    }
    void boxes_take_at_most_their_length() {
        QFETCH(QString, name);
        QFETCH(int, max_length);
        FormFixture fixture;
        MainForm& form = fixture.start();
        auto* box = form.findChild<QLineEdit*>(name);
        QVERIFY(box != nullptr);
        QCOMPARE(box->maxLength(), max_length);
        // Text already in the box would count towards the limit and mix with what is typed.
        box->clear();
        // 100 keys are more than the longest limit, 80, so each box has to turn some away. Digits
        // suit the number boxes and the text box alike.
        QTest::keyClicks(box, QString(100, QLatin1Char('7')));
        // A byte box ends up with 777, which is above 255: the limit is on length, not on value.
        QCOMPARE(box->text().size(), max_length);
    }

    void file_box_takes_long_paths() {
        FormFixture fixture;
        MainForm& form = fixture.start();
        // The setup file is read no further than this.
        QCOMPARE(form.file_box->maxLength(), file_box_max_length);
        // setText cuts what goes beyond the maximum length, so 300 characters coming back whole
        // shows that the limit is no lower than that.
        const QString path = QString(300, QLatin1Char('p'));
        form.file_box->setText(path);
        QCOMPARE(form.file_box->text(), path);
    }

    // The viewport's bars go as far as the 15 x 7 tiles can move over the
    // screen, the colours' bars over the 16 colours.
    void scroll_bars_have_their_ranges_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<Qt::Orientation>("orientation");
        QTest::addColumn<int>("maximum");
        // The maximum is the last origin at which the tiles still lie on the screen: column 65
        // shows columns 65 to 79.
        QTest::newRow("h_scroll") << "h_scroll" << Qt::Horizontal << screen_columns - 15;
        QTest::newRow("v_scroll") << "v_scroll" << Qt::Vertical << screen_rows - 7;
        QTest::newRow("b_scroll") << "b_scroll" << Qt::Horizontal << colours - 1;
        QTest::newRow("f_scroll") << "f_scroll" << Qt::Horizontal << colours - 1;
    }
    void scroll_bars_have_their_ranges() {
        QFETCH(QString, name);
        QFETCH(Qt::Orientation, orientation);
        QFETCH(int, maximum);
        FormFixture fixture;
        MainForm& form = fixture.start();
        auto* bar = form.findChild<QScrollBar*>(name);
        QVERIFY(bar != nullptr);
        QCOMPARE(bar->orientation(), orientation);
        QCOMPARE(bar->minimum(), 0);
        QCOMPARE(bar->maximum(), maximum);
        QCOMPARE(bar->singleStep(), 1);
        // A click in the trough moves by the page step, so here it goes no further than a click on
        // an arrow.
        QCOMPARE(bar->pageStep(), 1);
        // Without tracking, dragging the slider reports its value only on release, so the change
        // handler does not run for each position on the way.
        QVERIFY(!bar->hasTracking());
    }

    void focus_runs_in_the_layout_order() {
        FormFixture fixture;
        MainForm& form = fixture.start();
        // Two steps, one undone: both Undo and Redo are enabled, so in the chain.
        QTest::mouseClick(form.findChild<QPushButton*>("do_button"), Qt::LeftButton);
        // The second drawing leaves one step to undo after the click on Undo below, while the
        // undone one can be redone. With a single drawing one of the two buttons would be disabled
        // and absent from the chain.
        QTest::mouseClick(form.findChild<QPushButton*>("do_button"), Qt::LeftButton);
        QTest::mouseClick(form.findChild<QPushButton*>("undo_button"), Qt::LeftButton);
        // The full order, with the boxes the starting tool hides included.
        const QStringList order = {
            "file_box",       "load_button",    "v_scroll",       "h_scroll",
            "save_button",    "undo_button",    "redo_button",    "whole_screen_button",
            "x1_box",         "y1_box",         "tool_button(0)", "tool_button(1)",
            "tool_button(2)", "x2_box",         "y2_box",         "chr_box",
            "clr_box",        "do_button",      "txt_box",        "b_scroll",
            "f_scroll",       "colour_box",     "tool_button(3)", "tool_button(4)",
            "tool_button(5)", "character_box",  "dec_to_chr",     "chr_button",
            "clr_button",     "credits_button", "dec_to_clr",
        };
        // Only visibility is filtered here, while focus_chain also drops disabled widgets. A
        // control in the list that is shown but disabled therefore makes the comparison fail.
        QStringList visible;
        std::copy_if(
            order.begin(), order.end(), std::back_inserter(visible),
            [&form](const QString& name) { return control(form, name)->isVisibleTo(&form); });
        QCOMPARE(focus_chain(form), visible);
    }

    void focus_starts_in_the_file_box() {
        FormFixture fixture;
        MainForm& form = fixture.start();
        form.show();
        // The application has no focus widget until one of its windows is active, so the check has
        // to wait for that.
        QVERIFY(QTest::qWaitForWindowActive(&form));
        QCOMPARE(QApplication::focusWidget(), form.file_box);
    }

    void opens_centred_on_the_screen() {
        FormFixture fixture;
        MainForm& form = fixture.start();
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        // The available area leaves out space the desktop keeps for itself, such as a task bar.
        const QPoint centre = form.screen()->availableGeometry().center();
        // The frame includes the title bar. Centres are whole pixels, so sizes that are odd or
        // even can shift them slightly; two pixels of difference are accepted.
        QVERIFY(qAbs(form.frameGeometry().center().x() - centre.x()) <= 2);
        QVERIFY(qAbs(form.frameGeometry().center().y() - centre.y()) <= 2);
    }

    // Start-up

    void start_up_lays_the_first_screen() {
        FormFixture fixture;
        fixture.start();
        const EditorState& state = fixture.state();
        // 111 is the character code of 'o', which start_up_shows_light_green_o_on_green finds on
        // the tiles.
        QVERIFY(std::all_of(state.screen_chr.bytes().begin(), state.screen_chr.bytes().end(),
                            [](std::uint8_t byte) { return byte == 111; }));
        QVERIFY(std::all_of(state.screen_clr.bytes().begin(), state.screen_clr.bytes().end(),
                            [](std::uint8_t byte) { return byte == 42; }));
        // Laying the first screen must not count as a change, or closing straight after the start
        // would ask about saving.
        QVERIFY(!fixture.session.changed());
        QCOMPARE(state.tool, Tool::fill);
        QCOMPARE(state.screen_x, std::int16_t{0});
        QCOMPARE(state.screen_y, std::int16_t{0});
        QVERIFY(fixture.messages.shown.isEmpty());
    }

    void start_up_shows_light_green_o_on_green() {
        FormFixture fixture;
        MainForm& form = fixture.start();
        // 105 tiles are 15 columns by 7 rows, so the whole viewport is checked.
        for (int tile = 0; tile < 105; ++tile) {
            const TileLook& look = form.viewport->place->tile(tile);
            QCOMPARE(look.background, qRgb(0, 128, 0));
            QCOMPARE(look.foreground, qRgb(0, 255, 0));
            QCOMPARE(look.character, U'o');
        }
        QCOMPARE(form.viewport->coords_label->text(), QStringLiteral("screen x = 0, screen y = 0"));
    }

    void setup_file_gives_the_file_box_its_first_line_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("file_box");
        QTest::newRow("one line") << QByteArray("screens/end.bin\r\n") << "screens/end.bin";
        // A file with just a line end has a first line, which is empty, and is read without a
        // message. A file of no bytes at all is reported, as
        // unreadable_setup_file_is_reported_before_the_window_shows checks.
        QTest::newRow("only CR LF") << QByteArray("\r\n") << "";
        QTest::newRow("several lines") << QByteArray("first\r\nsecond\r\n") << "first";
        QTest::newRow("no line end") << QByteArray("no end") << "no end";
        QTest::newRow("CR alone ends it") << QByteArray("a\rb") << "a";
        // Blanks may belong to a file name, so they must not be trimmed.
        QTest::newRow("blanks kept") << QByteArray("  spaced  \r\n") << "  spaced  ";
        QTest::newRow("UTF-8 path") << QString::fromUtf8("/tmp/ñandú/€.bin\r\n").toUtf8()
                                    << QString::fromUtf8("/tmp/ñandú/€.bin");
    }
    void setup_file_gives_the_file_box_its_first_line() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, file_box);
        FormFixture fixture(bytes);
        MainForm& form = fixture.start();
        QCOMPARE(form.file_box->text(), file_box);
        QVERIFY(fixture.messages.shown.isEmpty());
        QVERIFY(!fixture.session.changed());
    }

    void unreadable_setup_file_is_reported_before_the_window_shows_data() {
        QTest::addColumn<bool>("exists");
        QTest::newRow("missing") << false;
        QTest::newRow("empty") << true;
    }
    void unreadable_setup_file_is_reported_before_the_window_shows() {
        QFETCH(bool, exists);
        // std::nullopt leaves the setup file out; an empty array makes one of no bytes.
        FormFixture fixture(exists ? std::optional<QByteArray>(QByteArray()) : std::nullopt);
        bool any_window_visible = false;
        // Has to be set before start(), because the message comes while the window is being built.
        fixture.messages.on_show = [&](const RecordedMessage&) {
            // The list of top-level widgets also holds windows that exist but are not shown, so
            // each is asked whether it is visible.
            const auto windows = QApplication::topLevelWidgets();
            any_window_visible = std::any_of(windows.begin(), windows.end(),
                                             [](QWidget* w) { return w->isVisible(); });
        };
        MainForm& form = fixture.start();
        // Checked first because first() below needs a list that is not empty.
        QCOMPARE(fixture.messages.shown.size(), 1);
        QCOMPARE(fixture.messages.shown.first(),
                 (RecordedMessage{MessageIcon::error,
                                  QStringLiteral("Couldn't get the setup file loaded!"),
                                  MessageButtons::ok}));
        QVERIFY(!any_window_visible);
        // With no path to read, the box starts with the program's folder and a slash, ready for a
        // file name to be added.
        QCOMPARE(form.file_box->text(), fixture.folder() + QStringLiteral("/"));
        QVERIFY(!fixture.session.changed());
    }

    void setup_file_that_is_a_folder_is_reported() {
        FormFixture fixture(std::nullopt);
        // The name exists but can't be read as a file. The fixture makes no setup file, which
        // leaves the name free for the folder.
        QVERIFY(QDir(fixture.folder()).mkdir(QStringLiteral("tilvstup.txt")));
        MainForm& form = fixture.start();
        QCOMPARE(fixture.messages.texts(),
                 QStringList{QStringLiteral("Couldn't get the setup file loaded!")});
        QCOMPARE(form.file_box->text(), fixture.folder() + QStringLiteral("/"));
    }

    // Beside the program only where no one else may put a file there, as
    // in an installed program's folder or the user's own; a folder open to
    // others gets the user's configuration folder, whatever it holds.
    void the_setup_file_lives_beside_the_program_where_it_may_data() {
        QTest::addColumn<mode_t>("folder_mode");
        QTest::addColumn<bool>("users_own");
        QTest::addColumn<bool>("holds_one");
        QTest::addColumn<bool>("beside_the_program");
        QTest::newRow("the user's own folder") << mode_t{0755} << true << false << true;
        // Nobody may add a file here, so one that is present is taken, and it is also written back
        // in its place.
        QTest::newRow("read-only folder holding one") << mode_t{0555} << false << true << true;
        QTest::newRow("read-only folder holding none") << mode_t{0555} << false << false << false;
        QTest::newRow("a folder others may write to") << mode_t{0777} << false << false << false;
        QTest::newRow("a folder others may write to, holding one")
            << mode_t{0777} << false << true << false;
        // The sticky bit stops users from removing each other's files but not from adding new
        // ones, so the folder still counts as open to others.
        QTest::newRow("a sticky folder others may write to, holding one")
            << mode_t{01777} << false << true << false;
        // Owning the folder is not enough: write permission for the group, or for others as in the
        // next row, rules it out as well.
        QTest::newRow("the user's own folder its group may write to")
            << mode_t{0775} << true << false << false;
        QTest::newRow("the user's own folder others may write to")
            << mode_t{0757} << true << false << false;
    }
    void the_setup_file_lives_beside_the_program_where_it_may() {
        QFETCH(mode_t, folder_mode);
        QFETCH(bool, users_own);
        QFETCH(bool, holds_one);
        QFETCH(bool, beside_the_program);
        const QByteArray kept("kept.bin\r\n");
        FormFixture fixture(holds_one ? std::optional<QByteArray>(kept) : std::nullopt);
        if (holds_one) {
            // Makes the file itself open to all, so that the folder's mode and owner decide the
            // outcome. In the 0555 folder no new file can be made, so the close has to write into
            // this one.
            QCOMPARE(::chmod(fixture.setup_path().constData(), 0666), 0);
        }
        fixture.open_program_folder(folder_mode, users_own);
        const QString fallback = fixture.folder() + QStringLiteral("/");
        {
            // Root is not held back by file modes, so the rows would mean nothing if the window
            // ran with root's powers. The guard lasts for this block, which covers both starts and
            // the close; the files are read back after it.
            const FileModesBite modes_bite;
            if (!modes_bite.holds()) {
                QSKIP("root cannot act as the user nobody here");
            }
            MainForm& form = fixture.start();
            // A file in a folder that was ruled out counts as none: the start reports the missing
            // setup file and the box gets the folder's path.
            const bool read_one = holds_one && beside_the_program;
            QCOMPARE(fixture.messages.shown.size(), read_one ? 0 : 1);
            QCOMPARE(form.file_box->text(), read_one ? QStringLiteral("kept.bin") : fallback);
            form.file_box->setText(QStringLiteral("next.bin"));
            QVERIFY(form.close());
            // The next start finds what the close wrote, and says nothing.
            fixture.messages.shown.clear();
            QCOMPARE(fixture.start().file_box->text(), QStringLiteral("next.bin"));
            QVERIFY(fixture.messages.shown.isEmpty());
            // Destroys the second window while the guard still holds, so that none of it outlives
            // the block.
            fixture.form.reset();
        }
        const QByteArray written("next.bin\r\n");
        // Three outcomes: the new path where the folder may be used, the old bytes untouched where
        // the folder was ruled out but held a file, and nothing where it held none.
        QCOMPARE(fixture.setup_bytes(),
                 beside_the_program ? written : (holds_one ? kept : QByteArray()));
        QCOMPARE(file_bytes(fixture.config_setup_path()),
                 beside_the_program ? QByteArray() : written);
        // The configuration folder is made only when it is needed, so it must be absent when the
        // file lives beside the program.
        QCOMPARE(QFileInfo::exists(QFile::decodeName(fixture.config_folder())),
                 !beside_the_program);
    }

    // A close that was killed may leave its temporary setup file behind,
    // named after the setup file and the process: the next start removes
    // those of the user's whose process is gone, and nothing else.
    void a_start_removes_the_temporary_setup_files_of_killed_runs_data() {
        QTest::addColumn<QString>("name"); // %1 is the process's id
        QTest::addColumn<bool>("alive");
        QTest::addColumn<bool>("anothers");
        QTest::addColumn<bool>("removed");
        // With process id 1234 this becomes "tilvstup.txt.new-1234-0".
        const QString temporary = QStringLiteral("tilvstup.txt.new-%1-0");
        QTest::newRow("of a run that ended") << temporary << false << false << true;
        QTest::newRow("of a run still going") << temporary << true << false << false;
        QTest::newRow("of another user's run") << temporary << false << true << false;
        // Lacks the number after the process id, so it is not a name the program gives and must
        // stay, even though the process is gone.
        QTest::newRow("named otherwise")
            << QStringLiteral("tilvstup.txt.new-%1") << false << false << false;
        QTest::newRow("of another file")
            << QStringLiteral("screen.bin.new-%1-0") << false << false << false;
    }
    void a_start_removes_the_temporary_setup_files_of_killed_runs() {
        QFETCH(QString, name);
        QFETCH(bool, alive);
        QFETCH(bool, anothers);
        QFETCH(bool, removed);
        // Giving a file to another user takes root's powers, so this row is skipped for anyone
        // else.
        if (anothers && ::geteuid() != 0) {
            QSKIP("only root can leave a file of another user's here");
        }
        FormFixture fixture;
        // Made before the start and kept until the test returns, so a child meant to be alive is
        // still there while the window looks for leftovers.
        const ChildProcess run(alive);
        // Built from the folder's bytes rather than from a decoded name, so it also holds for a
        // folder whose name is not valid text.
        const QByteArray leftover = fixture.folder_bytes() + '/' + name.arg(run.id()).toUtf8();
        QVERIFY(write_file_bytes(leftover, "half a line"));
        if (anothers) {
            QCOMPARE(::chown(leftover.constData(), 4321, 4321), 0);
        }

        MainForm& form = fixture.start();

        QCOMPARE(QFile::exists(QFile::decodeName(leftover)), !removed);
        // The real setup file is still the one that is read; the half-written text of the leftover
        // must not reach the box.
        QCOMPARE(form.file_box->text(), QStringLiteral("screen.bin"));
        QVERIFY(fixture.messages.shown.isEmpty());
    }

    // Shut-down

    void closing_unchanged_asks_nothing_and_remembers_the_path() {
        FormFixture fixture(std::nullopt);
        MainForm& form = fixture.start();
        form.show();
        // With no setup file the start has already shown a message. It is cleared so that the next
        // check sees only what the close brings up.
        fixture.messages.shown.clear();
        QVERIFY(form.close());
        QVERIFY(fixture.messages.shown.isEmpty());
        QCOMPARE(fixture.setup_bytes(), (fixture.folder() + QStringLiteral("/\r\n")).toUtf8());
    }

    void next_start_reads_what_the_last_close_wrote() {
        FormFixture fixture(std::nullopt);
        // Blanks at both ends and characters beyond Latin-1 show at once if the path is trimmed or
        // put through a narrower encoding.
        const QString path = QStringLiteral(" screens/ünïcode €.bin ");
        {
            MainForm& form = fixture.start();
            form.file_box->setText(path);
            QVERIFY(form.close());
        }
        fixture.messages.shown.clear();
        MainForm& again = fixture.start();
        QVERIFY(fixture.messages.shown.isEmpty());
        QCOMPARE(again.file_box->text(), path);
    }

    void an_ascii_path_is_stored_byte_for_byte() {
        FormFixture fixture;
        MainForm& form = fixture.start();
        form.file_box->setText(QStringLiteral("C:/games/end 1.bin"));
        QVERIFY(form.close());
        QCOMPARE(fixture.setup_bytes(), QByteArray("C:/games/end 1.bin\r\n"));
    }

    void an_unchanged_path_goes_back_byte_for_byte_data() {
        QTest::addColumn<QByteArray>("line");
        // Neither byte forms valid UTF-8 with the letters around it, so decoding this line to text
        // and encoding it again need not give the same bytes.
        QTest::newRow("Latin-1, not UTF-8") << QByteArray("/home/j\xf6rg/caf\xe9.bin");
        QTest::newRow("byte-order mark") << QByteArray("\xef\xbb\xbfscreen.bin");
    }
    void an_unchanged_path_goes_back_byte_for_byte() {
        QFETCH(QByteArray, line);
        FormFixture fixture(line + "\r\n");
        MainForm& form = fixture.start();
        // The box shows the decoded name, which may have lost bytes that could not be decoded. The
        // file can only come back equal if the bytes read at the start are written for a path the
        // user left alone.
        QCOMPARE(form.file_box->text(), QFile::decodeName(line));
        QVERIFY(form.close());
        QCOMPARE(fixture.setup_bytes(), line + "\r\n");
    }

    void a_program_folder_named_in_another_encoding_keeps_its_setup_file() {
        // A byte that is not valid UTF-8 on its own, as a folder named under Latin-1 would have.
        const QByteArray name("caf\xe9");
        {
            FormFixture first_run(std::nullopt, name);
            MainForm& form = first_run.start();
            QCOMPARE(first_run.messages.texts(),
                     QStringList{QStringLiteral("Couldn't get the setup file loaded!")});
            QVERIFY(form.close());
            // The path written is the folder's own bytes and not a decoded form of them, so it
            // still names the folder.
            QCOMPARE(first_run.setup_bytes(), first_run.folder_bytes() + "/\r\n");
        }
        // The first fixture has gone with its block, and this one uses the same folder name with a
        // setup file already inside.
        FormFixture next_run(QByteArray("screen.bin\r\n"), name);
        MainForm& form = next_run.start();
        QVERIFY(next_run.messages.shown.isEmpty());
        QCOMPARE(form.file_box->text(), QStringLiteral("screen.bin"));
    }

    void a_setup_file_of_several_lines_is_left_with_one() {
        FormFixture fixture(QByteArray("first\r\nsecond\r\nthird"));
        MainForm& form = fixture.start();
        QVERIFY(form.close());
        // The path was not edited, yet the other lines go: the bytes kept for an unchanged path
        // are those of the first line alone.
        QCOMPARE(fixture.setup_bytes(), QByteArray("first\r\n"));
    }

    void closing_with_changes_asks_and_no_keeps_the_window() {
        FormFixture fixture;
        MainForm& form = fixture.start();
        form.show();
        fixture.make_unsaved();
        fixture.change_screen([&](ScreenSnapshot& screen) { screen.screen_chr(4, 4) = 7; });
        form.file_box->setText(QStringLiteral("later.bin"));

        // The answer has to be in place before close(), which asks and acts on the answer before
        // it returns.
        fixture.messages.answer_next(MessageAnswer::no);
        QVERIFY(!form.close());
        QVERIFY(form.isVisible());
        QCOMPARE(fixture.messages.shown.size(), 1);
        // Refers to an entry of the list, so it is read here, before the second close adds another
        // message.
        const RecordedMessage& question = fixture.messages.shown.first();
        QCOMPARE(question.icon, MessageIcon::question);
        // No is the default, so a hasty Enter doesn't lose the drawing.
        QCOMPARE(question.buttons, MessageButtons::yes_no_default_no);
        QCOMPARE(question.text,
                 QStringLiteral("Save changes?\r\nSelect 'Yes' if you want to quit, or 'No' to go "
                                "back and do saving or something."));
        QVERIFY(fixture.session.changed());
        QCOMPARE(fixture.state().screen_chr(4, 4), 7);
        // The path is remembered although the window stayed open, so the setup file is written
        // whatever the answer is.
        QCOMPARE(fixture.setup_bytes(), QByteArray("later.bin\r\n"));

        // It asks again on the next close, and Yes ends the program.
        fixture.messages.answer_next(MessageAnswer::yes);
        QVERIFY(form.close());
        QCOMPARE(fixture.messages.shown.size(), 2);
        QVERIFY(!form.isVisible());
    }

    // With the toolkit's own box: one Enter goes back to the drawing, and Yes
    // still quits.
    void enter_at_the_close_question_keeps_the_window() {
        FormFixture fixture;
        QtMessageBoxes messages;
        // Built by hand, because fixture.start() would give the form the recording messages and no
        // real box would open.
        MainForm form(fixture.session, messages, fixture.setup_file_place());
        form.show();
        fixture.change_screen([&](ScreenSnapshot& screen) { screen.screen_chr(4, 4) = 7; });
        QString asked;
        // The box holds close() until it is answered, so the answer has to be planned beforehand.
        // The timer fires once the box's own event loop is running.
        const auto answer_with = [&](auto press) {
            // press is copied because answer_with returns before the timer fires; asked is taken
            // by reference because it lives until the end of the test.
            QTimer::singleShot(0, [&, press] {
                auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                // A failure here leaves only the timer's function, not the test.
                QVERIFY(box != nullptr);
                asked = box->text();
                press(box);
            });
        };
        // Return presses the box's default button, so the checks below show that this is No.
        answer_with([](QMessageBox* box) { QTest::keyClick(box, Qt::Key_Return); });
        QVERIFY(!form.close());
        QVERIFY(asked.startsWith(QStringLiteral("Save changes?")));
        QVERIFY(form.isVisible());
        QCOMPARE(fixture.state().screen_chr(4, 4), 7);
        QVERIFY(fixture.session.changed());

        // Emptied so that the check after the second close can't pass on the text of the first
        // question.
        asked.clear();
        answer_with([](QMessageBox* box) { box->button(QMessageBox::Yes)->click(); });
        QVERIFY(form.close());
        QVERIFY(asked.startsWith(QStringLiteral("Save changes?")));
        QVERIFY(!form.isVisible());
    }

    void yes_remembers_the_path_too() {
        FormFixture fixture;
        MainForm& form = fixture.start();
        fixture.make_unsaved();
        form.file_box->setText(QStringLiteral("kept.bin"));
        fixture.messages.answer_next(MessageAnswer::yes);
        QVERIFY(form.close());
        QCOMPARE(fixture.setup_bytes(), QByteArray("kept.bin\r\n"));
    }

    void a_setup_file_that_cannot_be_written_does_not_hold_the_close() {
        FormFixture fixture(std::nullopt);
        MainForm& form = fixture.start();
        // The folder is made after the start, so that the start finds the name free and only the
        // close meets it. A folder can't be written as a file.
        QVERIFY(QDir(fixture.folder()).mkdir(QStringLiteral("tilvstup.txt")));
        QVERIFY(form.close());
    }

    // Only the user's configuration folder is made for the setup file.
    void a_program_folder_that_went_is_not_made_anew() {
        FormFixture fixture(QByteArray("screen.bin\r\n"), "program");
        MainForm& form = fixture.start();
        // The folder goes while the window is open, so the close has nowhere to write the setup
        // file.
        QVERIFY(QDir(fixture.folder()).removeRecursively());
        QVERIFY(form.close());
        // Fails if the close made the missing folders on the way to the setup file.
        QVERIFY(!QFileInfo::exists(fixture.folder()));
    }
};

// Provides main(), which creates the application object the widgets need and then runs the slots.
QTEST_MAIN(MainFormTest)
#include "main_form_test.moc"
