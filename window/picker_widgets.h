#pragma once
// The colour and character pickers' controls: the two colour bars with their
// labels, `preview` in its frame, `colour_box`, `character_box` and the four
// buttons.

#include <QObject>

class QLabel;
class QLineEdit;
class QPushButton;
class QScrollBar;
class QWidget;

namespace tilvern {

class OutlineShape;

class PickerWidgets : public QObject {
    Q_OBJECT

  public:
    // Creates the controls as children of form, at their places.
    explicit PickerWidgets(QWidget* form);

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
};

} // namespace tilvern
