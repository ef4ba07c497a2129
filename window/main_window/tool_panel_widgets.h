#pragma once
// The tool panel's controls: the six tool buttons, `tool_label`, the number
// boxes with their labels, `txt_box` and `do_button`. A tool button sets the
// panel up for its tool; Do, or Enter in any of the boxes, has the session
// draw with the tool and shows its warning, if any. The whole-screen window
// fills the coordinate boxes through fill(), as if typed.

#include "document/editor_state.h"
#include "session/screen_session.h"
#include "tools/pointing.h"
#include "tools/tool_box_texts.h"
#include "tools/tool_panel.h"
#include "tools/tool_table.h"
#include "window/controls/message_seam.h"

#include <array>

#include <QObject>
#include <QString>

class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace tilvern {

class ToolPanelWidgets : public QObject {
    Q_OBJECT

  public:
    // Creates the controls as children of form, at their places.
    ToolPanelWidgets(QWidget* form, ScreenSession& session, MessageSeam& messages);

    // Resets every box and sets the panel up for tool.
    void select_tool(Tool tool);

    // Writes each box that boxes fills; the others keep their texts.
    void fill(const PointedBoxes& boxes);
    // The boxes' texts, as Do takes them.
    ToolBoxTexts texts() const;

    // The pickers' copies: the value goes into `chr_box` or `clr_box` as if
    // typed, whatever the tool.
    void copy_to_chr_box(const QString& value);
    void copy_to_clr_box(const QString& value);

    // How many cells the text in `txt_box` takes on the screen: one a code
    // it stands for.
    int text_length() const;

    std::array<QPushButton*, tool_count> tool_button;
    QLabel* const tool_label;
    QLabel* const chr_label;
    QLineEdit* const chr_box;
    QLabel* const x1_label;
    QLineEdit* const x1_box;
    QLabel* const y1_label;
    QLineEdit* const y1_box;
    QLabel* const clr_label;
    QLineEdit* const clr_box;
    QLabel* const x2_label;
    QLineEdit* const x2_box;
    QLabel* const y2_label;
    QLineEdit* const y2_box;
    QLabel* const txt_label;
    QLineEdit* const txt_box;
    QPushButton* const do_button;

  private:
    void apply(const ToolPanelSetup& setup);
    void set_texts(const ToolBoxTexts& texts);
    void press_tool_button(int index);
    void run_do();

    ScreenSession& session_;
    MessageSeam& messages_;
};

} // namespace tilvern
