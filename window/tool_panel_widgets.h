#pragma once
// The tool panel's controls: the six tool buttons, `tool_label`, the number
// boxes with their labels, `txt_box` and `do_button`.

#include <QObject>

#include <array>

class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace tilvern {

class ToolPanelWidgets : public QObject {
    Q_OBJECT

  public:
    // Creates the controls as children of form, at their places.
    explicit ToolPanelWidgets(QWidget* form);

    std::array<QPushButton*, 6> tool_button;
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
};

} // namespace tilvern
