#pragma once
// The art details window, "Tilvern - art details", laid out from
// art_details_layout.h: the title, author and group an export writes into
// the art's SAUCE record, in boxes that take as many characters as the
// record's fields hold. "Save" is refused, and the box says why beside it,
// while a box holds a character that code page 437 lacks. The window only
// asks; the export is the caller's.

#include "formats/sauce.h"

#include <optional>

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace tilvern {

class ArtDetailsForm : public QDialog {
    Q_OBJECT

  public:
    // The boxes filled with details.
    ArtDetailsForm(QWidget* parent, const ArtDetails& details);

    QLineEdit* const title_box;
    QLineEdit* const author_box;
    QLineEdit* const group_box;
    QLabel* const title_why;
    QLabel* const author_why;
    QLabel* const group_why;
    QPushButton* const save_button;
    QPushButton* const cancel_button;

    // What the boxes say; nothing while one of them is refused.
    std::optional<ArtDetails> details() const;

  private:
    void check_boxes();
};

} // namespace tilvern
