#pragma once
// The colour and character pickers: the two colour bars with their labels,
// `preview` in its frame, `colour_box`, `character_box` and the four buttons
// that split a colour, show a character and copy both into the tool panel.
// They work on controls only, never on the screen.

#include "window/controls/message_seam.h"

#include <cstdint>

#include <QObject>
#include <QString>

class QLabel;
class QLineEdit;
class QPushButton;
class QScrollBar;
class QWidget;

namespace tilvern {

class OutlineShape;
class ToolPanelWidgets;

class PickerWidgets : public QObject {
    Q_OBJECT

  public:
    // Creates the controls as children of form, at their places; the copy
    // buttons write into the tool panel's boxes.
    PickerWidgets(QWidget* form, MessageSeam& messages, ToolPanelWidgets& tool_panel);

    // Writes the attribute of the two bars into `colour_box`.
    void preview_clr();
    // Shows the character of code i in `preview`; `character_box` gets i
    // written as a number, or the text exactly as it came.
    void chr_preview(int i);
    void chr_preview(const QString& i);

    // What a chart's click picks: the code put into `character_box`, or the
    // attribute into `colour_box`, and its "<---" pressed; copied, the chr or
    // clr button pressed after it.
    void pick_code(int code);
    void pick_attribute(int attribute);
    void copy_code(int code);
    void copy_attribute(int attribute);

    QLabel* const preview;
    OutlineShape* const shape1;
    QPushButton* const dec_to_chr;
    QLineEdit* const character_box;
    QPushButton* const chr_button;
    QPushButton* const dec_to_clr;
    QLineEdit* const colour_box;
    QPushButton* const clr_button;
    QScrollBar* const b_scroll;
    QLabel* const b_label;
    QScrollBar* const f_scroll;
    QLabel* const f_label;

  private:
    void show_character(std::uint8_t code, const QString& box_text);
    void describe_preview_colours();
    void b_scroll_change(int value);
    void f_scroll_change(int value);
    void dec_to_chr_click();
    void dec_to_clr_click();
    void chr_button_click();
    void clr_button_click();

    MessageSeam& messages_;
    ToolPanelWidgets& tool_panel_;
};

} // namespace tilvern
