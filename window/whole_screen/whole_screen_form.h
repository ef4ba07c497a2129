#pragma once
// The whole-screen window, "Tilvern - whole screen", laid out from
// whole_screen_layout.h: the grid that shows all of the screen, the check
// box that picks its look, the PNG export, the status line that names the
// cell under the pointer, the blink check box, the charts, and the check
// boxes of PC text mode's nine-pixel cells and 4:3 aspect. Not modal;
// while it is open it follows every change of the screen and of the
// viewport's origin that the session tells of.
//
// Pointing: a plain click on a cell moves the viewport's origin there, which
// the viewport's scroll bars follow; a drag fills the selected tool's
// coordinate boxes, as if typed, and a Shift+click its x 1 and y 1
// (tools/pointing.h), or while the big text window is open where its
// lettering goes. Nothing is drawn until Do. That is the "Point" mode, the
// one it starts in; in "Paint" a press paints the cell with chr_box and
// clr_box, read as Do reads them, and a drag every cell it passes, one step
// a stroke; in "Select" a drag selects a block for the block commands
// (block_commands.h). Escape clears the selection, or without one closes the
// window, as it closes a dialog. Art is brought in and taken out here too
// (art_commands.h), and big text placed (big_text_form.h).
//
// It opens beside the main window, within the screen: where the screen is
// smaller than the window, the grid scrolls inside it. It keeps its place
// and its look between runs, and the place of the windows it opens.

#include "document/blinking.h"
#include "formats/sauce.h"
#include "session/screen_session.h"
#include "window/controls/file_dialog_seam.h"
#include "window/controls/message_seam.h"
#include "window/controls/window_settings.h"
#include "window/whole_screen/whole_screen_grid.h"

#include <optional>

#include <QMetaObject>
#include <QTimer>
#include <QWidget>

class QCheckBox;
class QLabel;
class QRadioButton;
class QPushButton;
class QScrollArea;

namespace tilvern {

class BigTextForm;
class BlockCommands;
class ChartsForm;
class PathBox;
class PickerWidgets;
class ToolPanelWidgets;
class WholeScreenGrid;

class WholeScreenForm : public QWidget {
    Q_OBJECT

  public:
    // A window of its own that main_form owns; file_path names the screen
    // file the exports suggest a name from and the import starts beside. A
    // pointing fills the boxes of tool_panel; the charts pick with pickers.
    // Places and the look are kept in settings.
    WholeScreenForm(QWidget* main_form, ScreenSession& session, ToolPanelWidgets& tool_panel,
                    PickerWidgets& pickers, const PathBox& file_path, MessageSeam& messages,
                    FileDialogSeam& file_dialogs, WindowSettings& settings);

    QScrollArea* const grid_area;
    WholeScreenGrid* const grid;
    QCheckBox* const pc_text_check;
    QPushButton* const export_button;
    QPushButton* const export_art_button;
    QPushButton* const import_art_button;
    QLabel* const status_line;
    QCheckBox* const blink_check;
    QPushButton* const charts_button;
    QCheckBox* const nine_dot_check;
    QCheckBox* const aspect_check;
    QPushButton* const big_text_button;
    QRadioButton* const point_mode_radio;
    QRadioButton* const paint_mode_radio;
    QRadioButton* const select_mode_radio;
    QPushButton* const flip_left_right_button;
    QPushButton* const flip_top_bottom_button;
    BlockCommands* const blocks;

    // The charts window, made when it is first opened (null before).
    ChartsForm* charts() const { return charts_; }
    // The big text window, made when it is first opened (null before).
    BigTextForm* big_text() const { return big_text_; }
    // Whether cells with the attribute's top bit blink now, and in which
    // phase they are.
    bool blinking() const;
    BlinkPhase blink_phase() const { return blink_phase_; }

  protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void lay_out(QSize client);
    // The client area the table and the grid's size ask for.
    QSize wanted_client_size() const;
    void fit_to_screen();
    void fit_and_place();
    void show_screen();
    void show_look();
    void show_pc_text_shape();
    void show_blink();
    void next_blink_phase();
    void move_viewport_to(int x, int y);
    void describe(std::optional<Cell> cell);
    void show_drag(Cell a, Cell b);
    void end_drag(Cell a, Cell b);
    void drop_drag();
    void set_first_corner(Cell cell);
    void take_mode();
    PointerMode mode() const;
    QString mode_hint() const;
    void start_press(Cell cell);
    void move_press(Cell cell);
    void end_press();
    void show_notice(const QString& notice);
    void set_status(const QString& text);
    void export_picture();
    void show_charts();
    void show_big_text();

    ScreenSession& session_;
    ToolPanelWidgets& tool_panel_;
    PickerWidgets& pickers_;
    const PathBox& file_path_;
    MessageSeam& messages_;
    FileDialogSeam& file_dialogs_;
    WindowSettings& settings_;
    QMetaObject::Connection screen_changes_;
    QMetaObject::Connection origin_changes_;
    QTimer blink_timer_;
    BlinkPhase blink_phase_ = BlinkPhase::shown;
    std::optional<Cell> pointed_cell_;
    // What the last block command did, said on the status line until the
    // next press or mode.
    QString notice_;
    ChartsForm* charts_ = nullptr;
    ArtDetails art_details_; // what the next art export offers
    BigTextForm* big_text_ = nullptr;
};

} // namespace tilvern
