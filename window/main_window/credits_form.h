#pragma once
// The credits window: four lines about the program and an Ok button. It keeps
// no state; each showing builds it afresh.

#include <QDialog>

class QLabel;
class QPushButton;

namespace tilvern {

class CreditsForm : public QDialog {
    Q_OBJECT

  public:
    explicit CreditsForm(QWidget* parent = nullptr);

    QLabel* const label1;
    QLabel* const label2;
    QLabel* const label3;
    QLabel* const label4;
    QPushButton* const ok_button;
};

} // namespace tilvern
